#pragma once

#include "core/RuleOutcome.h"
#include "functions/ProjectAddressListRules.h"

#include <QString>
#include <QStringList>

struct ProjectState;

// Rules of the presence-simulation window over `presenceSimulationAddresses`:
// adding an address (once: addresses are compared by value), removing one, and
// what the list shows. Each add or remove marks the project modified.
class PresenceSimulationController : public ProjectAddressListRules {
public:
    explicit PresenceSimulationController(ProjectState& state);

    static QString addressCaptionKey() { return QStringLiteral("Dirección Grupo"); }

    // Showing: the address is "0/0/0", the list is current, nothing selected.
    void show() override;

    QString addressText() const override { return addressText_; }
    // One line per address, "a/b/c".
    QStringList lines() const override;
    int selection() const override { return selection_; }
    void select(int line) override { selection_ = line; }

    void editAddress(const QString& text) override { addressText_ = text; }
    // Adds the address at the end and selects it; refuses a text that is not a
    // real address, and an address already listed (however it was written).
    RuleOutcome add() override;
    // Removes the selected address; the selection moves to the line before it.
    RuleOutcome remove() override;

private:
    ProjectState& state_;
    QString addressText_;
    int selection_ = -1;
};
