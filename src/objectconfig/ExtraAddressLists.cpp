#include "objectconfig/ExtraAddressLists.h"

#include "core/ObjectFields.h"

AddressList* extraAddressList(PlanObject& object, int listNumber)
{
    // The class decides, not the kind code, so an object whose code does not
    // match its class never yields a list it does not have.
    const ObjectKindFields* kind = ObjectFields::kindOf(object);
    if (!kind)
        return nullptr;
    for (const ObjectField& f : kind->fields) {
        // A list on no numbered row is the kind's only one: every button opens it.
        if (ObjectFields::isExtraList(f, object) && (f.panelRow == 0 || f.panelRow == listNumber))
            return &f.get<AddressList>(object);
    }
    return nullptr;
}

const AddressList* extraAddressList(const PlanObject& object, int listNumber)
{
    return extraAddressList(const_cast<PlanObject&>(object), listNumber);
}
