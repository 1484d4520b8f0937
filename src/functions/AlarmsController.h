#pragma once

#include "core/RuleOutcome.h"
#include "functions/ProjectAddressListRules.h"

#include <QString>
#include <QStringList>

struct ProjectState;

// Rules of the technical-alarms window over `technicalAlarms`: adding a named
// alarm, removing one, and what the list shows. Each add or remove changes the
// project at once and marks it modified; a refused add changes nothing.
class AlarmsController : public ProjectAddressListRules {
public:
    explicit AlarmsController(ProjectState& state);

    // The caption of the address field while its address has no imported name.
    static QString addressCaptionKey() { return QStringLiteral("Dirección Grupo"); }

    // Showing: the name is emptied, the address is "0/0/0", the list is current.
    void show() override;

    QString name() const { return name_; }
    QString addressText() const override { return addressText_; }
    // One line per alarm: "name (a/b/c)".
    QStringList lines() const override;
    // The selected line, -1 for none.
    int selection() const override { return selection_; }
    void select(int line) override { selection_ = line; }

    // The user changed the name: every ":" goes, typed or pasted, since the
    // panel's file splits each line at it. Returns the name kept.
    QString editName(const QString& text);
    void editAddress(const QString& text) override { addressText_ = text; }

    // Adds (name, address) at the end and selects it; refuses an empty name or
    // an address that is not a real one, naming the field.
    RuleOutcome add() override;
    // Removes the selected alarm; the selection moves to the line before it.
    RuleOutcome remove() override;

private:
    ProjectState& state_;
    QString name_;
    QString addressText_;
    int selection_ = -1;
};
