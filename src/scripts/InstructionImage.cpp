#include "scripts/InstructionImage.h"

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

// The lines of a text, as split() cuts them at '\n' (an empty line counts, a
// final line feed gives no empty last line), one at a time and without copies.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}
    bool next(std::string_view* line)
    {
        if (start_ >= text_.size())
            return false;
        std::size_t end = text_.find('\n', start_);
        if (end == std::string_view::npos)
            end = text_.size();
        *line = text_.substr(start_, end - start_);
        start_ = end + 1;
        return true;
    }

private:
    std::string_view text_;
    std::size_t start_ = 0;
};

// The operation code of a line; -1 for "endif", which takes no slot.
int lineCode(std::string_view line)
{
    return line == "endif" ? -1 : leadingNumber(fields(line).f1);
}

int slotsOf(int code)
{
    return code < 0 ? 0 : (isComparison(code) ? 2 : 1);
}

// The slot at which the next "endif" of `lines` stands, counting from `slot`;
// the slot after the last line when no "endif" follows.
int nextEndifSlot(Lines lines, int slot)
{
    std::string_view line;
    while (lines.next(&line)) {
        const int code = lineCode(line);
        if (code < 0)
            break;
        slot += slotsOf(code);
    }
    return slot;
}

}  // namespace

bool InstructionImage::encode(std::string_view assemblyText)
{
    image_.fill(0xFF);
    int slot = 0;
    bool secondTelegramSlot = false;
    // A comparison jumps to the slot after its if's statement, where the first
    // "endif" after it stands; its jump slots wait here for that "endif".
    std::vector<int> openJumps;
    const auto put = [this](int at, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
        std::uint8_t* bytes = &image_[static_cast<std::size_t>(at) * 4];
        bytes[0] = b0;
        bytes[1] = b1;
        bytes[2] = b2;
        bytes[3] = b3;
    };
    const auto closeJumps = [this, &openJumps](int target) {
        for (const int jump : openJumps) {
            image_[static_cast<std::size_t>(jump) * 4 + 2] = static_cast<std::uint8_t>((target >> 8) & 0xFF);
            image_[static_cast<std::size_t>(jump) * 4 + 3] = static_cast<std::uint8_t>(target & 0xFF);
        }
        openJumps.clear();
    };

    Lines lines(assemblyText);
    std::string_view line;
    while (lines.next(&line)) {
        const int code = lineCode(line);
        if (code < 0) {
            closeJumps(slot);
            continue;
        }
        // Every slot is checked before it is written, the comparison's jump included.
        if (slot + slotsOf(code) > kSlots) {
            // The jumps written so far still land where the rest of the text puts their "endif".
            if (!openJumps.empty())
                closeJumps(nextEndifSlot(lines, slot + slotsOf(code)));
            return false;
        }
        const Fields f = fields(line);
        const std::uint8_t c = static_cast<std::uint8_t>(code & 0xFF);
        switch (code) {
        case 30:
            put(slot, vStar(f.f0), 30, 0, vStar(f.f3));
            break;
        case 31:
            put(slot, vStar(f.f0), 31, n(f.f2), n(f.f3));
            break;
        case 35:
            put(slot, 0, 35, n(f.f2), n(f.f3));
            break;
        case 36:
        case 38:
            if (!f.f3.empty() && f.f3[0] == 'o') {
                const Output o = output(f.f3);
                put(slot, o.group, 4, 2, static_cast<std::uint8_t>(o.bit + (code == 38 ? 8 : 0)));
            } else {
                put(slot, 0, c, 2, vStar(f.f3));
            }
            break;
        case 41: {
            const Output o = output(f.f0);
            put(slot, o.group, 4, static_cast<std::uint8_t>(4 + o.bit / 2), n(f.f3));
            break;
        }
        case 42:
            if (secondTelegramSlot)
                put(slot, n(f.f0), 42, 0, vStar(f.f3));
            else
                put(slot, n(f.f0), 42, n(f.f2), n(f.f3));
            secondTelegramSlot = !secondTelegramSlot;
            break;
        case 43:
            put(slot, n(f.f0), 43, n(f.f2), n(f.f3));
            break;
        case 44:
            put(slot, 0, 44, 0, vStar(f.f3));
            break;
        case 45:
            put(slot, 0, 200, n(f.f2), n(f.f3));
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
            put(slot, v(f.f0), c, v(f.f2), vStar(f.f3));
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
            put(slot, v(f.f0), c, n(f.f2), n(f.f3));
            break;
        default:
            break;  // no encoding: the slot stays FF FF FF FF but is counted
        }
        ++slot;
        if (isComparison(code)) {
            put(slot, 0, 35, 0, 0);  // the target is written at the "endif"
            openJumps.push_back(slot);
            ++slot;
        }
    }
    closeJumps(slot);
    return true;
}
