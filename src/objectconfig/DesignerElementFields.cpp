/*
 * Reaches a designer element's address fields by testing its class with dynamic_cast and returning
 * pointers into the element, so callers edit it in place; null marks a kind without the field.
 */
#include "objectconfig/DesignerElementFields.h"

#include "core/PanelButton.h"
#include "core/PanelLabel.h"
#include "core/PanelSlider.h"
#include "core/PanelStepper.h"

AddressList* notificationList(PlanObject& element)
{
    if (auto* e = dynamic_cast<PanelLabel*>(&element)) return &e->DN;
    if (auto* e = dynamic_cast<PanelButton*>(&element)) return &e->DN;
    if (auto* e = dynamic_cast<PanelSlider*>(&element)) return &e->DN;
    if (auto* e = dynamic_cast<PanelStepper*>(&element)) return &e->DN;
    return nullptr;
}

int* actuationAddress(PlanObject& element)
{
    if (auto* e = dynamic_cast<PanelButton*>(&element)) return &e->DA;
    if (auto* e = dynamic_cast<PanelSlider*>(&element)) return &e->DA;
    if (auto* e = dynamic_cast<PanelStepper*>(&element)) return &e->DA;
    return nullptr;
}

int firstEntry(const AddressList* list)
{
    return list && !list->empty() ? list->front() : 0;
}

void setFirstEntry(AddressList& list, int address)
{
    // An empty list grows to one entry; otherwise only the first entry changes and the rest of the
    // list stays.
    if (list.empty())
        list.push_back(address);
    else
        list.front() = address;
}
