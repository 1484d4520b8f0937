#include "objectconfig/ExtraAddressLists.h"

#include "core/ObjetoColorPicker.h"
#include "core/ObjetoDimmer.h"
#include "core/ObjetoOnOff.h"
#include "core/ObjetoPersiana.h"
#include "core/ObjetoPulsador.h"
#include "core/ObjetoSonido.h"
#include "core/ObjetoTermostato.h"

#include <initializer_list>
#include <utility>

namespace {

// The list of `numbered` whose number is `listNumber`, or null.
AddressList* pick(int listNumber, std::initializer_list<std::pair<int, AddressList*>> numbered)
{
    for (const auto& [number, list] : numbered) {
        if (number == listNumber)
            return list;
    }
    return nullptr;
}

}  // namespace

AddressList* extraAddressList(Objeto& object, int listNumber)
{
    // Classes are checked by type, not by the kind code, so an object whose code
    // does not match its class never yields a list it does not have.
    if (auto* o = dynamic_cast<ObjetoOnOff*>(&object))
        return &o->DN;
    if (auto* o = dynamic_cast<ObjetoPulsador*>(&object))
        return &o->DN;
    if (auto* o = dynamic_cast<ObjetoDimmer*>(&object))
        return pick(listNumber, {{2, &o->DN}, {4, &o->DNNivel}});
    if (auto* o = dynamic_cast<ObjetoTermostato*>(&object)) {
        if (o->Interno)
            return pick(listNumber, {{1, &o->DA}, {3, &o->DAConsigna}, {5, &o->DAAmbiente}});
        return pick(listNumber, {{2, &o->DN}, {4, &o->DNConsigna}, {6, &o->DNAmbiente}});
    }
    if (auto* o = dynamic_cast<ObjetoSonido*>(&object))
        return pick(listNumber, {{2, &o->DN}, {4, &o->DNVolumen}, {6, &o->DNCanal}});
    if (auto* o = dynamic_cast<ObjetoPersiana*>(&object))
        return pick(listNumber, {{2, &o->DNNivel}, {4, &o->DNLama}});
    if (auto* o = dynamic_cast<ObjetoColorPicker*>(&object))
        return pick(listNumber, {{2, &o->DNR}, {4, &o->DNG}, {6, &o->DNB}, {8, &o->DNO}});
    return nullptr;
}

const AddressList* extraAddressList(const Objeto& object, int listNumber)
{
    return extraAddressList(const_cast<Objeto&>(object), listNumber);
}
