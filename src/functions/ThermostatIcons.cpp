/*
 * Holds the thermostat icon picker's entries in one constant table, in picker order. The table can
 * be read as a whole span or one entry at a time, with a bounds check on the index.
 */
#include "functions/ThermostatIcons.h"

#include <iterator>

namespace {

// Icon numbers 81 and 91 belong to no thermostat button.
constexpr ThermostatIcon kIcons[] = {
    {"button_1_1_off", 75}, {"button_1_2_off", 76}, {"button_1_3_off", 77}, {"button_1_4_off", 78},
    {"button_1_5_off", 79}, {"button_2_1_off", 80}, {"button_2_2_off", 82}, {"button_2_3_off", 83},
    {"button_2_4_off", 84}, {"button_2_6_off", 85},
    {"button_2_7_off", 86}, {"button_2_5_off", 87}, {"button_3_3_off", 88}, {"button_3_4_off", 89},
    {"button_3_5_off", 90}, {"confort_off", 92},    {"protection_off", 94}, {"standby_off", 93},
    {"economy_off", 95},
};

}  // namespace

namespace ThermostatIcons {

std::span<const ThermostatIcon> all()
{
    // The array converts to a span over all 19 entries, so callers never see a copy or a size
    // apart from the table.
    return kIcons;
}

const ThermostatIcon* at(int index)
{
    // Any index outside 0..18 gives nullptr, so a picker position beyond the table never reads
    // past it.
    if (index < 0 || index >= int(std::size(kIcons)))
        return nullptr;
    return &kIcons[index];
}

}  // namespace ThermostatIcons
