#pragma once

#include "core/tables/MacroStep.h"

#include <QString>
#include <cstdint>
#include <optional>

// The seven types a telegram step can be offered in (the macro editor's and the
// swipe default actions' type lists): the six datapoint types of the property
// panel in its order, then a pause in milliseconds. A list index is turned into
// the device type code that steps and the panel's files use, where DPT 7 comes
// before DPT 6:
//   index  0 DPT 1, 1 DPT 5, 2 DPT 6, 3 DPT 7, 4 DPT 8, 5 DPT 9, 6 pause
//   code   0        1        3        2        4        5        6
// Ranges, number reading (DPT 9 with "," or ".") and the DPT 9 encoding are the
// property panel's DataTypeRules; what differs for steps is given here.
class OfferedTypeValues {
public:
    static constexpr int kCount = 7;
    static constexpr int kDpt9 = 5;
    static constexpr int kPause = 6;
    static constexpr int kPauseMaximum = 65535;  // ms, two unsigned bytes

    // Which characters a value edit accepts as they are typed.
    enum class Keys {
        // Digits, "," and "-" whatever the type; DPT 9 also takes "." (macro editor).
        Numeric,
        // Digits only for DPT 1, 5 and 7; a leading "-" too for DPT 6 and 8;
        // digits, ",", "-" (and "." for DPT 9) for DPT 9 and the pause (swipe actions).
        ByType,
    };

    // The device type code of list index `index`; -1 outside 0..6.
    static int deviceType(int index);
    // The list index of device type code `type`; -1 for an unknown code.
    static int indexOfDeviceType(int type);

    // The panel's command code of list index `index`: 33 one bit, 34 one byte,
    // 35 two bytes, 200 a pause; 0 outside 0..6.
    static int commandCode(int index);

    // The lowest and highest value of list index `index`.
    static int minimum(int index);
    static int maximum(int index);

    // The check run on every change of a value edit: a last character the keys
    // do not allow is removed (and nothing else is done); then a whole number
    // above the type's range becomes the upper bound and one below it the lower
    // bound (DPT 1: anything but 0 becomes "1"; DPT 9 reads the number that starts
    // the text). A text that is not a number yet ("-", "1,") is left as it is.
    static QString checkValueText(const QString& text, int index, Keys keys = Keys::Numeric);

    // The two value bytes of a step (most significant first, as one 16-bit number)
    // for a value text: one-byte types hold 0 then the value's low byte (DPT 6 -5
    // is 0x00FB), two-byte types the low 16 bits (DPT 8 -300 is 0xFED4), DPT 9 its
    // KNX 2-octet float, a pause its milliseconds. None when the text is not a
    // number of the type's range (DPT 9 read with "," or ".").
    static std::optional<std::uint16_t> stepValue(const QString& text, int index);

    // The line of a step in the macro editor's step list: "1/2/3 -> DPT 5.* (200)",
    // a DPT 9 value with two decimals and ".", a pause as "sleep(500) ms." without
    // its address; the empty text for an empty step or an unknown type.
    static QString stepText(const ConstMacroStep& step);

    // "DPT 1.*" ... "DPT 9.*" for device type codes 0..5, "sleep" for 6.
    static QString deviceTypeName(int type);

    // Why no step or line is made while the type list shows no type.
    static QString typeNeeded();

    // The entry of list index `index` in the current language: "DPT 1.*  " and the
    // translated description, or "sleep (ms.)" in every language.
    static QString itemText(int index);
};
