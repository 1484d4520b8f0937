#include "functions/PidPresets.h"

namespace {

// Entry 0's numbers are never used: it stands for the thermostat's own values.
constexpr PidPreset kPresets[] = {
    {"Personalizado", 0, 0, 0},
    {"Suelo radiante: 5K/240min", 10, 1, 120},
    {"Radiadores agua: 5K/150min", 20, 1, 30},
    {"Radiadores eléctricos: 4K/140min", 20, 1, 30},
    {"Ventilación por convección: 4K/90min", 10, 3, 30},
    {"Unidad de split: 4K/90min", 10, 3, 30},
    {"PID deshabilitado: 2 puntos con histéresis", 255, 0, 10},
};

}  // namespace

namespace PidPresets {

std::span<const PidPreset> all()
{
    return kPresets;
}

}  // namespace PidPresets
