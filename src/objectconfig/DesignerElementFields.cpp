#include "objectconfig/DesignerElementFields.h"

#include "core/ObjetoButton.h"
#include "core/ObjetoLabel.h"
#include "core/ObjetoSlider.h"
#include "core/ObjetoStepper.h"

AddressList* notificationList(Objeto& element)
{
    if (auto* e = dynamic_cast<ObjetoLabel*>(&element)) return &e->DN;
    if (auto* e = dynamic_cast<ObjetoButton*>(&element)) return &e->DN;
    if (auto* e = dynamic_cast<ObjetoSlider*>(&element)) return &e->DN;
    if (auto* e = dynamic_cast<ObjetoStepper*>(&element)) return &e->DN;
    return nullptr;
}

int* actuationAddress(Objeto& element)
{
    if (auto* e = dynamic_cast<ObjetoButton*>(&element)) return &e->DA;
    if (auto* e = dynamic_cast<ObjetoSlider*>(&element)) return &e->DA;
    if (auto* e = dynamic_cast<ObjetoStepper*>(&element)) return &e->DA;
    return nullptr;
}

int firstEntry(const AddressList* list)
{
    return list && !list->empty() ? list->front() : 0;
}

void setFirstEntry(AddressList& list, int address)
{
    if (list.empty())
        list.push_back(address);
    else
        list.front() = address;
}
