#pragma once

#include <optional>
#include <string_view>

// How the back end reads the numbers of the intermediate code and the text
// assembly. Everything is C locale; nothing here throws.
namespace scriptnumbers {

// Stream-extraction reading: leading white space, optional sign, decimal digits,
// into a signed 32-bit integer. Empty when no digit follows or the value overflows.
std::optional<int> readInteger(std::string_view text);

// A 1-bit value from a constant of any size: whether the integer at the start of
// the text (after blanks and a sign) has a non-zero digit. Empty when no digit
// follows, so a variable's name is no constant.
std::optional<bool> readSwitchValue(std::string_view text);

// Lenient reading of a field: leading white space, optional sign, digits; no
// digits gives 0; the value wraps to its low 32 bits.
int leadingNumber(std::string_view text);

// The real number at the start of the text (C locale); 0 when there is none.
float readReal(std::string_view text);

// KNX 2-octet float (DPT 9) of a non-negative value, truncating the fraction:
// m = x * 100, halved (truncating) while above 2047; result exponent * 2048 + m.
// Values whose exponent would pass 15 (or that are not finite) give a result
// above 0x7FFF, which dpt9Fits() refuses.
int dpt9FromReal(float value);
bool dpt9Fits(float value);

}  // namespace scriptnumbers
