#pragma once

#include "core/PlanObject.h"

// The status lists that the list buttons of the property panel open, by the
// object's kind and the button's list number (11 for the button panel's
// notification pair, 2, 4, 6 and 8 for the rows of that number; an internal
// thermostat's lists answer to 1, 3 and 5). Null for a combination without a
// list.
AddressList* extraAddressList(PlanObject& object, int listNumber);
const AddressList* extraAddressList(const PlanObject& object, int listNumber);

// The most addresses a status list holds.
inline constexpr int kMaxExtraAddresses = 8;
