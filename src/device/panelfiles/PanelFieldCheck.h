#pragma once

#include <QString>
#include <QtGlobal>

class PlanObject;

// Values that no window makes but a crafted project file can hold, refused
// before they reach the panel: a group address outside the 16 bits of the
// address field, and a position outside any plan. Opening keeps such values
// as the file says; only the transfer refuses them, naming object and field.
class PanelFieldCheck {
public:
    // A group address as the panel's files carry it: 0 to 65535, or -2, which
    // the address field stores for a text with a part that is not a number.
    static bool isGroupAddress(qint64 value);

    // The first group address or position of the object (a custom panel's
    // elements included) that cannot reach the panel, as a message naming the
    // object and the field; empty when all fit.
    static QString problem(const PlanObject& object);
};
