#pragma once

#include "core/RuleOutcome.h"

#include <QString>
#include <QStringList>

struct ProjectState;

// Rules of the presence-simulation window over `presenceSimulationAddresses`:
// adding an address (once: addresses are compared by value), removing one, and
// what the list shows. Each add or remove marks the project modified.
class PresenceSimulationController {
public:
    explicit PresenceSimulationController(ProjectState& state);

    static QString addressCaptionKey() { return QStringLiteral("Dirección Grupo"); }

    // Showing: the address is "0/0/0", the list is current, nothing selected.
    void show();

    QString addressText() const { return addressText_; }
    // One line per address, "a/b/c".
    QStringList lines() const;
    int selection() const { return selection_; }
    void select(int line) { selection_ = line; }

    void editAddress(const QString& text) { addressText_ = text; }
    // Adds the address at the end and selects it; refuses a text that is not a
    // real address, and an address already listed (however it was written).
    RuleOutcome add();
    // Removes the selected address; the selection moves to the line before it.
    RuleOutcome remove();

private:
    ProjectState& state_;
    QString addressText_;
    int selection_ = -1;
};
