#pragma once

#include <QChar>
#include <QString>
#include <optional>

// The datapoint types a value can be sent as, by the code the objects store
// (the index of the data-type lists): 0 DPT 1, 1 DPT 5, 2 DPT 6, 3 DPT 7,
// 4 DPT 8, 5 DPT 9.
struct DataTypeRange {
    int minimum;
    int maximum;
};

// The value rules of the property panel: ranges by data type, the repairs made
// while a value is typed, and how a value text becomes the stored integer and
// back. Decimal values (DPT 9) are read with "," or "." as the separator.
class DataTypeRules {
public:
    static constexpr int kDpt9 = 5;
    static constexpr int kCodeCount = 6;

    // The accepted values of a code; codes outside 0..5 accept any int.
    static DataTypeRange range(int code);

    // The repair made on every change of a value edit: a last character that is
    // not a digit, ",", "." or "-" is removed; a value above the range becomes
    // the upper bound, one below it the lower bound (DPT 1: anything but 0
    // becomes 1). A text that is not a number yet ("-", "1,") is left alone, and
    // so is a DPT 9 text that storedValue() accepts (the extremes it shows).
    static QString checkValueText(const QString& text, int code);

    // The repair made when the data type of a value is changed: the text read as
    // a whole number is brought into the new type's range; a text that is not a
    // whole number is left for the commit to refuse.
    static QString valueTextForType(const QString& text, int code);

    // The stored value of a value text under `code`: a whole number in range, or
    // for DPT 9 a decimal number in range encoded as the KNX 2-octet float.
    // None when the text is not such a number or is out of range. Whatever
    // valueText() shows for a stored value is accepted back as that value, the
    // extremes of the 2-octet float beyond the DPT 9 range included.
    static std::optional<int> storedValue(const QString& text, int code);

    // The text of a stored value: DPT 9 decoded with two decimals and
    // `decimalSeparator`, any other code the integer.
    static QString valueText(int stored, int code, QChar decimalSeparator);

    // The scene number while it is typed: non-digits at the end vanish, the
    // number is kept within 1..64.
    static QString checkSceneNumberText(const QString& text);
    static constexpr int kFirstScene = 1;
    static constexpr int kLastScene = 64;

    // The administrator code while it is typed: a non-digit at the end vanishes,
    // and the code keeps at most four characters.
    static QString checkAdminCodeText(const QString& text);
};
