#include "scripts/IntermediateCode.h"

#include <array>

namespace {

struct KeywordInfo {
    std::string_view text;
    int operands;
};

// Index = Op; the operand entry has no text of its own. Each text is stored
// with its line feed, so that writing a keyword line is one append.
constexpr std::array<KeywordInfo, 20> kKeywords = {{
    {"\n", 0},       {"ENCIENDE\n", 1}, {"APAGA\n", 1}, {"ESPERA\n", 1}, {"LABEL\n", 1},
    {"GOTO\n", 1},   {"REGULA\n", 2},   {"ASIGNA\n", 2}, {"ADD\n", 2},   {"SUB\n", 2},
    {"MULT\n", 2},   {"DIV\n", 2},      {"ET\n", 2},    {"NET\n", 2},    {"LT\n", 2},
    {"LET\n", 2},    {"GT\n", 2},       {"GET\n", 2},   {"ENVIA_TELEGRAMA\n", 4}, {"ENDIF\n", 0},
}};

// The keyword's text without its line feed.
std::string_view wordOf(std::size_t op)
{
    const std::string_view line = kKeywords[op].text;
    return line.substr(0, line.size() - 1);
}

// The keyword a whole line spells, or Operand. Operands are never upper case
// (the scanner lower-cases the source), so they never read as a keyword.
IntermediateCode::Op keywordOf(std::string_view line)
{
    if (line.empty() || line[0] < 'A' || line[0] > 'Z')
        return IntermediateCode::Operand;
    for (std::size_t op = 1; op < kKeywords.size(); ++op) {
        if (wordOf(op) == line)
            return static_cast<IntermediateCode::Op>(op);
    }
    return IntermediateCode::Operand;
}

}  // namespace

std::string_view IntermediateCode::keywordText(Op op)
{
    return wordOf(op);
}

int IntermediateCode::operandCount(Op op)
{
    return kKeywords[op].operands;
}

void IntermediateCode::keyword(Op op)
{
    items.push_back({text.size(), op});
    text += kKeywords[op].text;
}

void IntermediateCode::operand(std::string_view value, int symbol)
{
    items.push_back({text.size(), Operand, symbol});
    text += value;
    text += '\n';
}

IntermediateCode IntermediateCode::fromText(std::string_view source)
{
    IntermediateCode code;
    std::size_t start = 0;
    while (start < source.size()) {
        std::size_t end = source.find('\n', start);
        if (end == std::string_view::npos)
            end = source.size();
        const std::string_view line = source.substr(start, end - start);
        if (!line.empty()) {
            const Op op = keywordOf(line);
            if (op == Operand)
                code.operand(line);
            else
                code.keyword(op);
        }
        start = end + 1;
    }
    return code;
}
