#pragma once

#include "core/RuleOutcome.h"

#include <QString>
#include <QStringList>

// What a window over one of the project's lists of group addresses (the
// technical alarms, the presence-simulation addresses) asks of its rules: the
// address typed in the entry, the list's lines and selection, adding the entry
// and removing the selected line.
class ProjectAddressListRules {
public:
    virtual ~ProjectAddressListRules() = default;

    // Showing: the entry is emptied, the list is current, nothing selected.
    virtual void show() = 0;

    virtual QString addressText() const = 0;
    virtual void editAddress(const QString& text) = 0;

    // The list's lines, and the selected one (-1 for none).
    virtual QStringList lines() const = 0;
    virtual int selection() const = 0;
    virtual void select(int line) = 0;

    // Adds the entry at the end of the list and selects it, or refuses it
    // naming the field to blame.
    virtual RuleOutcome add() = 0;
    // Removes the selected line; the selection moves to the line before it.
    virtual RuleOutcome remove() = 0;

protected:
    ProjectAddressListRules() = default;
    ProjectAddressListRules(const ProjectAddressListRules&) = default;
    ProjectAddressListRules& operator=(const ProjectAddressListRules&) = default;
};
