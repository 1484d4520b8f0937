/*
 * Hand-written readers over string views for the back end's numbers. They share the blank-and-sign
 * skipping, then differ on overflow and missing digits: refuse, reduce to a bit, wrap, or fall
 * back to zero. The DPT 9 encoder signals an unencodable value by exceeding 0x7FFF.
 */
#include "scripts/ScriptNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace scriptnumbers {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Where a number in `text` begins: past leading blanks and one optional sign.
// `negative` tells whether that sign was '-'.
std::size_t skipSpaceAndSign(std::string_view text, bool* negative)
{
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    *negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        *negative = text[i++] == '-';
    return i;
}

}  // namespace

std::optional<int> readInteger(std::string_view text)
{
    bool negative = false;
    std::size_t i = skipSpaceAndSign(text, &negative);
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // The cap is one past INT32_MAX so "-2147483648" still reads, while "2147483648" gets
        // through here and is refused after the sign. The cap also keeps the 64-bit sum from
        // overflowing on long digit runs.
        if (value > std::int64_t{INT32_MAX} + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<bool> readSwitchValue(std::string_view text)
{
    bool negative = false;
    std::size_t i = skipSpaceAndSign(text, &negative);
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return std::nullopt;
    bool nonZero = false;
    // Only a non-zero digit matters, so "-0000" gives false and a 40-digit literal gives true
    // without overflowing anything.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        nonZero = nonZero || text[i] != '0';
    return nonZero;
}

int leadingNumber(std::string_view text)
{
    bool negative = false;
    std::size_t i = skipSpaceAndSign(text, &negative);
    std::uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    // Unsigned arithmetic wraps: "4294967297" gives 1, and "-1" gives 0xFFFFFFFF, which the cast
    // returns as -1.
    if (negative)
        value = 0u - value;
    return static_cast<int>(value);
}

float readReal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    float value = 0.0f;
    // from_chars ignores the process locale and accepts no '+', so "+2.5" gives 0, as does a value
    // outside float range.
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (result.ec != std::errc())
        return 0.0f;
    return value;
}

int dpt9FromReal(float value)
{
    if (!std::isfinite(value) || value < 0.0f)
        return 0x10000;
    // Widened before scaling, so 0.29 (0.28999999... in single precision) gives 28.
    double mantissa = std::trunc(static_cast<double>(value) * 100.0);
    int exponent = 0;
    // Example: 30.0 gives 3000, halved once to 1500, so exponent 1 and result 2048 + 1500 = 3548.
    // Capping the exponent at 15 keeps every result at most 15 * 2048 + 2047 = 0x7FFF.
    while (mantissa > 2047.0) {
        mantissa = std::trunc(mantissa / 2.0);
        ++exponent;
    }
    if (exponent > 15)
        return 0x10000;
    return exponent * 2048 + static_cast<int>(mantissa);
}

bool dpt9Fits(float value)
{
    return dpt9FromReal(value) <= 0x7FFF;
}

}  // namespace scriptnumbers
