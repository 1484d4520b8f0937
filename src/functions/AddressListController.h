#pragma once

#include "core/RuleOutcome.h"

#include <QStringList>

class PlanObject;
struct ProjectState;

// The list window's rules: one extra address list of the selected object
// (see extraAddressList()), its lines, and adding and removing addresses. Every
// change marks the project modified; refused and empty commands do not.
class AddressListController {
public:
    AddressListController(ProjectState& state, int listNumber);

    int listNumber() const { return listNumber_; }
    // True when the selected object has a list for this number.
    bool hasList() const;
    // The list's addresses as "a/b/c", in order.
    QStringList lines() const;
    // The list's first address (what the property panel's row shows), 0 without a list.
    int firstAddress() const;

    // Appends the address typed in the entry (`text`, read the address field's
    // way). A full list (8 addresses), a text that is not a complete address and
    // the empty address 0/0/0 are refused with a message naming `fieldCaption`.
    RuleOutcome add(const QString& text, const QString& fieldCaption);
    // Removes the address on line `line` (the first one too) when the list holds
    // two or more; otherwise nothing.
    RuleOutcome remove(int line);

private:
    PlanObject* selectedObject() const;

    ProjectState& state_;
    int listNumber_;
};
