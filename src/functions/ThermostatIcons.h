#pragma once

#include <QString>
#include <span>

// One icon a thermostat button row can show: its picture "Iconos bmp/<stem>.bmp"
// and the icon number the panel receives for it.
struct ThermostatIcon {
    const char* stem;
    int number;
};

// The icons of the thermostat editor's icon picker, in picker order: two lines,
// ten icons on the first and nine on the second.
namespace ThermostatIcons {

inline constexpr int kFirstLine = 10;
inline constexpr int kSize = 40;     // pictures are 40 x 40
inline constexpr int kPitch = 48;    // distance between picker buttons

std::span<const ThermostatIcon> all();

// The icon at `index` of the picker; nullptr outside 0..18.
const ThermostatIcon* at(int index);

// Line (0 or 1) and column of picker entry `index`.
inline int lineOf(int index) { return index < kFirstLine ? 0 : 1; }
inline int columnOf(int index) { return index < kFirstLine ? index : index - kFirstLine; }

}  // namespace ThermostatIcons
