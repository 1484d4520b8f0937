/*
 * Converts windows-1252 bytes to UTF-8 one byte at a time. Each byte becomes one UTF-16 code unit,
 * which is taken from kHighControls for 0x80-0x9F and equals the byte otherwise. appendUtf8 then
 * writes that unit as one to three UTF-8 bytes.
 */
#include "scripts/SourceText.h"

#include <array>
#include <cstdint>

namespace {

// The characters of the bytes 0x80-0x9F; every other byte is the character of its own number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A char16_t is at most 0xFFFF, so three bytes are the longest form needed; for 0xE9 the two-byte
// branch writes 0xC3, then 0xA9.
void appendUtf8(std::string& out, char16_t character)
{
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

}  // namespace

std::string SourceText::toUtf8(std::string_view bytes)
{
    std::string out;
    // Each input byte yields at least one output byte, so the input size is a lower bound.
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        appendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte));
    }
    return out;
}
