/*
 * Maps between the property panel's list positions and kind codes through one fixed table. A
 * position indexes the table directly, and a kind is found by a linear scan. Both directions
 * return -1 when the position is out of range or the kind is absent.
 */
#include "objectconfig/ObjectKindList.h"

#include "core/PlanObject.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<int, kObjectKindListSize> kObjectKindList{
    KindOnOff, KindDimmer, KindBlind, KindThermostat, KindSound,
    KindCustomPanel, KindScene, KindCamera, KindColorPicker, KindChart,
};

bool inList(int position)
{
    return position >= 0 && position < kObjectKindListSize;
}

}  // namespace

int objectKindAtListPosition(int position)
{
    return inList(position) ? kObjectKindList[std::size_t(position)] : -1;
}

int listPositionOfObjectKind(int kind)
{
    // The first matching position is returned, so a kind listed twice reports its earlier
    // position.
    for (int position = 0; position < kObjectKindListSize; ++position)
        if (kObjectKindList[std::size_t(position)] == kind)
            return position;
    return -1;
}
