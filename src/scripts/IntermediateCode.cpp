#include "scripts/IntermediateCode.h"

#include <array>

namespace {

struct KeywordInfo {
    std::string_view text;
    int operands;
};

// Index = Op; the operand entry has no text of its own.
constexpr std::array<KeywordInfo, 20> kKeywords = {{
    {"", 0},       {"ENCIENDE", 1}, {"APAGA", 1}, {"ESPERA", 1}, {"LABEL", 1},
    {"GOTO", 1},   {"REGULA", 2},   {"ASIGNA", 2}, {"ADD", 2},   {"SUB", 2},
    {"MULT", 2},   {"DIV", 2},      {"ET", 2},    {"NET", 2},    {"LT", 2},
    {"LET", 2},    {"GT", 2},       {"GET", 2},   {"ENVIA_TELEGRAMA", 4}, {"ENDIF", 0},
}};

// The keyword a whole line spells, or Operand. Operands are never upper case
// (the scanner lower-cases the source), so they never read as a keyword.
IntermediateCode::Op keywordOf(std::string_view line)
{
    if (line.empty() || line[0] < 'A' || line[0] > 'Z')
        return IntermediateCode::Operand;
    for (std::size_t op = 1; op < kKeywords.size(); ++op) {
        if (kKeywords[op].text == line)
            return static_cast<IntermediateCode::Op>(op);
    }
    return IntermediateCode::Operand;
}

}  // namespace

std::string_view IntermediateCode::keywordText(Op op)
{
    return kKeywords[op].text;
}

int IntermediateCode::operandCount(Op op)
{
    return kKeywords[op].operands;
}

void IntermediateCode::keyword(Op op)
{
    const std::string_view word = kKeywords[op].text;
    items.push_back({op, static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(word.size())});
    text += word;
    text += '\n';
}

void IntermediateCode::operand(std::string_view value)
{
    items.push_back({Operand, static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(value.size())});
    text += value;
    text += '\n';
}

IntermediateCode IntermediateCode::fromText(std::string_view source)
{
    IntermediateCode code;
    code.text = std::string(source);
    std::size_t start = 0;
    while (start < source.size()) {
        std::size_t end = source.find('\n', start);
        if (end == std::string_view::npos)
            end = source.size();
        const std::string_view line = source.substr(start, end - start);
        // Empty lines carry nothing.
        if (!line.empty())
            code.items.push_back({keywordOf(line), static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(line.size())});
        start = end + 1;
    }
    return code;
}
