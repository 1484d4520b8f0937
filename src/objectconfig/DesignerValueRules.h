#pragma once

#include <QChar>
#include <QString>
#include <optional>

// The value rules of the custom-panel designer: the range of the value a push
// button sends, by data type code, and the texts of a label's factor and offset.
// Its DPT 8 range reaches -32768, one more than the property panel's.
class DesignerValueRules {
public:
    struct Range {
        int minimum;
        int maximum;
    };

    // The accepted whole values of a data type code 0..5; codes outside that
    // range accept any int.
    static Range range(int code);

    // True for the types whose values can be negative (DPT 6, DPT 8, DPT 9).
    static bool isSigned(int code);

    // The repair made on every change of the value edit: a last character that
    // is not a digit is removed, except a lone leading "-" under a signed type;
    // a whole number out of range becomes the bound it passed (DPT 1: anything
    // but 0 becomes "1"). Any other text is left for the save to refuse.
    static QString checkValueText(const QString& text, int code);

    // The repair made when the data type changes: the text, read as a whole
    // number, is brought into the new type's range.
    static QString valueTextForType(const QString& text, int code);

    // The value a text stores under `code`: a whole number within the range.
    static std::optional<int> storedValue(const QString& text, int code);

    // The shortest decimal text that reads back as the same 4-byte float, with
    // `separator` as its decimal point ("1", "0,1", "-2,5").
    static QString floatText(float value, QChar separator);

    // A factor or offset typed with "," or "." as the decimal point.
    static std::optional<float> readFloat(const QString& text);

private:
    static QString clamped(const QString& text, int code);
};
