#pragma once

#include <QString>
#include <optional>

// Readers of the numbers a user types into a field. Each takes the whole text:
// anything but the number and the blanks allowed around it is refused (no
// value), so a caller can mark the field instead of guessing.
namespace TypedNumber {

// Which blanks may stand before and after a typed whole number.
enum class Blanks {
    CLibrary,  // space, tab and line ends, as the C library's isspace()
    Unicode,   // every Unicode space as well (no-break, em space, ...)
};

// Decimal digits with one optional sign, between blanks; refused when it is
// anything else or beyond what an int holds.
std::optional<int> wholeNumber(const QString& text, Blanks blanks = Blanks::Unicode);

// The same, refused outside [minimum, maximum] too.
std::optional<int> wholeNumber(const QString& text, int minimum, int maximum);

// What a typed decimal may hold, always between Unicode blanks, with "," or
// "." as the separator.
enum class DecimalForm {
    // An optional sign and digits with at most one separator. Beyond what a
    // double holds the value reads as infinity, or as 0 when too small.
    Plain,
    // The same, but refused beyond what a double holds.
    PlainInRange,
    // Any decimal the C locale reads, an exponent included ("1e3"); refused
    // beyond what a double holds and when not finite.
    Scientific,
};

std::optional<double> decimalNumber(const QString& text, DecimalForm form);

}  // namespace TypedNumber
