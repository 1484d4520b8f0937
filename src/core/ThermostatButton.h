#pragma once

#include "core/CachedPicture.h"

#include <QString>

// One button of a thermostat object's rows; a plain record copied by value.
// `button` holds the button's icon bitmap as the thermostat editor draws it,
// loaded from `IconName`.
struct ThermostatButton {
    static constexpr int kUnsetIcon = 0;  // icon number of a slot whose creator set none

    bool Exist = false;
    int Icon = kUnsetIcon;
    QString Label;
    QString IconName;  // file stem of the icon in "Iconos bmp"
    int DA = 0;        // sending group address
    int DN = 0;        // status group address
    int Value = 0;
    CachedPicture button;  // the icon bitmap (implicitly shared between copies)

    // Every stored field; the bitmap is left out.
    bool operator==(const ThermostatButton&) const = default;
};
