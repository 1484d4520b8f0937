#include "scripts/InstructionImage.h"

#include "scripts/CodeGenerator.h"
#include "scripts/ScriptNumbers.h"

#include <string>
#include <vector>

namespace {

using scriptnumbers::leadingNumber;

// n(f): the number at the start of a field, its low 8 bits.
std::uint8_t n(std::string_view field)
{
    return static_cast<std::uint8_t>(leadingNumber(field) & 0xFF);
}

// v(f): the variable index, the number after "var" minus 1.
std::uint8_t v(std::string_view field)
{
    const std::string_view number = field.size() > 3 ? field.substr(3) : std::string_view();
    return static_cast<std::uint8_t>((leadingNumber(number) - 1) & 0xFF);
}

// v*(f): v(f), with a field that reads as no number (255) taken as "param".
std::uint8_t vStar(std::string_view field)
{
    const std::uint8_t index = v(field);
    return index == 255 ? 11 : index;
}

bool isComparison(int code)
{
    return code >= 60 && code <= 71;
}

struct Output {
    std::uint8_t group;
    std::uint8_t bit;
};

// "oN": outputs are addressed in groups of eight.
Output output(std::string_view name)
{
    const int number = leadingNumber(name.size() > 1 ? name.substr(1) : std::string_view());
    return {static_cast<std::uint8_t>(((number - 1) / 8 + 1) & 0xFF), static_cast<std::uint8_t>((number - 1) % 8 & 0xFF)};
}

struct Fields {
    std::string_view f0, f1, f2, f3;
};

Fields fields(std::string_view line)
{
    Fields result;
    std::string_view* parts[] = {&result.f0, &result.f1, &result.f2, &result.f3};
    std::size_t start = 0;
    for (std::string_view* part : parts) {
        if (start > line.size())
            break;
        std::size_t end = line.find(':', start);
        if (end == std::string_view::npos)
            end = line.size();
        *part = line.substr(start, end - start);
        start = end + 1;
    }
    return result;
}

// Slots every line takes, and for each comparison the slot its jump lands on:
// the slot after its if's statement, found at the first "endif" after it.
std::vector<int> jumpTargets(const std::vector<std::string>& lines, const std::vector<int>& codes)
{
    std::vector<int> targets(lines.size(), 0);
    int slotsAfter = 0;  // slot index reached at the end of the text
    for (std::size_t i = 0; i < lines.size(); ++i)
        slotsAfter += lines[i] == "endif" ? 0 : (isComparison(codes[i]) ? 2 : 1);
    // Walk backwards remembering the slot at which the next "endif" stands.
    int slot = slotsAfter;
    int nextEndifSlot = slotsAfter;
    for (std::size_t i = lines.size(); i-- > 0;) {
        if (lines[i] == "endif") {
            nextEndifSlot = slot;
            continue;
        }
        slot -= isComparison(codes[i]) ? 2 : 1;
        if (isComparison(codes[i]))
            targets[i] = nextEndifSlot;
    }
    return targets;
}

}  // namespace

bool InstructionImage::encode(std::string_view assemblyText)
{
    image_.fill(0xFF);
    const std::vector<std::string> lines = split(assemblyText, '\n');
    std::vector<int> codes(lines.size(), 0);
    for (std::size_t i = 0; i < lines.size(); ++i)
        codes[i] = lines[i] == "endif" ? -1 : leadingNumber(fields(lines[i]).f1);
    const std::vector<int> targets = jumpTargets(lines, codes);

    int slot = 0;
    bool secondTelegramSlot = false;
    const auto put = [this, &slot](std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
        std::uint8_t* at = &image_[static_cast<std::size_t>(slot) * 4];
        at[0] = b0;
        at[1] = b1;
        at[2] = b2;
        at[3] = b3;
    };

    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "endif")
            continue;
        const int code = codes[i];
        // Every slot is checked before it is written, the comparison's jump included.
        if (slot + (isComparison(code) ? 2 : 1) > kSlots)
            return false;
        const Fields f = fields(lines[i]);
        const std::uint8_t c = static_cast<std::uint8_t>(code & 0xFF);
        switch (code) {
        case 30:
            put(vStar(f.f0), 30, 0, vStar(f.f3));
            break;
        case 31:
            put(vStar(f.f0), 31, n(f.f2), n(f.f3));
            break;
        case 35:
            put(0, 35, n(f.f2), n(f.f3));
            break;
        case 36:
        case 38:
            if (!f.f3.empty() && f.f3[0] == 'o') {
                const Output o = output(f.f3);
                put(o.group, 4, 2, static_cast<std::uint8_t>(o.bit + (code == 38 ? 8 : 0)));
            } else {
                put(0, c, 2, vStar(f.f3));
            }
            break;
        case 41: {
            const Output o = output(f.f0);
            put(o.group, 4, static_cast<std::uint8_t>(4 + o.bit / 2), n(f.f3));
            break;
        }
        case 42:
            if (secondTelegramSlot)
                put(n(f.f0), 42, 0, vStar(f.f3));
            else
                put(n(f.f0), 42, n(f.f2), n(f.f3));
            secondTelegramSlot = !secondTelegramSlot;
            break;
        case 43:
            put(n(f.f0), 43, n(f.f2), n(f.f3));
            break;
        case 44:
            put(0, 44, 0, vStar(f.f3));
            break;
        case 45:
            put(0, 200, n(f.f2), n(f.f3));
            break;
        case 46:
        case 50:
        case 52:
        case 54:
        case 58:
        case 60:
        case 62:
        case 64:
        case 66:
        case 68:
        case 70:
            put(v(f.f0), c, v(f.f2), vStar(f.f3));
            break;
        case 47:
        case 51:
        case 53:
        case 55:
        case 59:
        case 61:
        case 63:
        case 65:
        case 67:
        case 69:
        case 71:
            put(v(f.f0), c, n(f.f2), n(f.f3));
            break;
        default:
            break;  // no encoding: the slot stays FF FF FF FF but is counted
        }
        ++slot;
        if (isComparison(code)) {
            const int target = targets[i];
            put(0, 35, static_cast<std::uint8_t>((target >> 8) & 0xFF), static_cast<std::uint8_t>(target & 0xFF));
            ++slot;
        }
    }
    return true;
}
