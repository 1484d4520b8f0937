#pragma once

#include <span>

// One entry of the PID controller's preset list: its Spanish caption and the
// parameters choosing it writes. Entry 0 ("Personalizado") writes the object's own values.
struct PidPreset {
    const char* caption;
    int Kp;
    int Ki;
    int T;
};

namespace PidPresets {

// The seven presets in list order.
std::span<const PidPreset> all();

}  // namespace PidPresets
