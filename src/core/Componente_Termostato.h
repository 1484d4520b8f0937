#pragma once

#include <QImage>
#include <QString>

// One button of a thermostat object's rows; a plain record copied by value.
// `button` holds the button's icon bitmap as the thermostat editor draws it.
struct Componente_Termostato {
    static constexpr int kUnsetIcon = 0;  // icon number of a slot whose creator set none

    bool Exist = false;
    int Icon = kUnsetIcon;
    QString Label;
    QString IconName;  // file stem of the icon in "Iconos bmp"
    int DA = 0;        // sending group address
    int DN = 0;        // status group address
    int Value = 0;
    QImage button;     // the icon bitmap (implicitly shared between copies)

    bool sameData(const Componente_Termostato& o) const
    {
        return Exist == o.Exist && Icon == o.Icon && Label == o.Label && IconName == o.IconName &&
               DA == o.DA && DN == o.DN && Value == o.Value;
    }
};
