#pragma once

#include "core/PlanObject.h"

// The address fields of the custom-panel elements that the designer's property
// column shows and saves: the actuation address of a button, slider or stepper
// and the notification list of every element kind.

// The element's notification list, or null for a kind without one.
AddressList* notificationList(PlanObject& element);
// The element's actuation address, or null for a kind without one (a label).
int* actuationAddress(PlanObject& element);
// The first entry of a notification list, 0 for none or an empty list.
int firstEntry(const AddressList* list);
// Sets the first entry of a notification list, adding it to an empty list.
void setFirstEntry(AddressList& list, int address);
