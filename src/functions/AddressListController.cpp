/*
 * Applies the list window's rules to one extra address list of whichever object is selected,
 * looking up the selection and the list afresh on every call, so nothing is held between calls.
 * Reads give empty results without a selection or a list. add() and remove() edit the list in
 * place and mark the project modified only when they change it.
 */
#include "functions/AddressListController.h"

#include "core/KnxAddress.h"
#include "core/ProjectState.h"
#include "functions/AddressListWindowNames.h"
#include "i18n/Translation.h"
#include "objectconfig/ExtraAddressLists.h"
#include "objectconfig/GroupAddressEntry.h"

AddressListController::AddressListController(ProjectState& state, int listNumber)
    : state_(state), listNumber_(listNumber)
{
}

PlanObject* AddressListController::selectedObject() const
{
    const int selected = state_.selectedObject;
    // A negative or out-of-range selection index counts as no selected object.
    if (selected < 0 || std::size_t(selected) >= state_.objects.size())
        return nullptr;
    return state_.objects[std::size_t(selected)].get();
}

bool AddressListController::hasList() const
{
    PlanObject* object = selectedObject();
    return object && extraAddressList(*object, listNumber_);
}

QStringList AddressListController::lines() const
{
    QStringList out;
    if (PlanObject* object = selectedObject())
        if (const AddressList* list = extraAddressList(*object, listNumber_))
            for (const int address : *list)
                out << formatGroupAddress(address);
    return out;
}

int AddressListController::firstAddress() const
{
    if (PlanObject* object = selectedObject())
        if (const AddressList* list = extraAddressList(*object, listNumber_); list && !list->empty())
            return list->front();
    return 0;
}

RuleOutcome AddressListController::add(const QString& text, const QString& fieldCaption)
{
    PlanObject* object = selectedObject();
    AddressList* list = object ? extraAddressList(*object, listNumber_) : nullptr;
    // Without a selected object or a list the command neither changes nor refuses anything.
    if (!list)
        return {};
    const AddressReading reading = GroupAddressEntry::read(text, fieldCaption);
    if (!reading.ok())
        return RuleOutcome::refusal(reading.refusal, QLatin1String(AddressListWindowNames::kAddressEdit));
    // The address 0 is 0/0/0, which reads as complete but is refused here.
    if (*reading.address == 0)
        return RuleOutcome::refusal(translate("Escriba una dirección de grupo para añadirla a la lista."),
                                    QLatin1String(AddressListWindowNames::kAddressEdit));
    // The size limit is checked only after the text reads, so a bad text is named even when the
    // list is full.
    if (int(list->size()) >= kMaxExtraAddresses)
        return RuleOutcome::refusal(
            translate("La lista ya tiene el máximo de %1 direcciones.").arg(kMaxExtraAddresses),
            QLatin1String(AddressListWindowNames::kAddressEdit));
    list->push_back(*reading.address);
    state_.markModified();
    return RuleOutcome::done();
}

RuleOutcome AddressListController::remove(int line)
{
    PlanObject* object = selectedObject();
    AddressList* list = object ? extraAddressList(*object, listNumber_) : nullptr;
    if (!list || list->size() < 2 || line < 0 || line >= int(list->size()))
        return {};
    list->erase(list->begin() + line);
    state_.markModified();
    return RuleOutcome::done();
}
