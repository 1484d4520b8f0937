#include "scripts/CodeGenerator.h"

#include "scripts/ScriptNumbers.h"
#include "scripts/SemanticCheck.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

using Op = IntermediateCode::Op;
using scriptnumbers::readInteger;

// Operation codes of arithmetic and comparisons, index = Op - Add: two
// variables, or the accumulator and a constant.
struct Operation {
    int withVariable;
    int withConstant;
};

constexpr std::array<Operation, 10> kOperations = {{
    {46, 47}, {50, 51}, {54, 55}, {58, 59}, {60, 61}, {62, 63}, {64, 65}, {66, 67}, {68, 69}, {70, 71},
}};

constexpr int kSubtractFromConstant = 53;

// "var0".."var255": every variable the generator names itself (the accumulator,
// the parameter, renamed globals, temporaries), laid end to end at compile
// time, so that operands on the stack are views and never copies.
struct VariableNameTable {
    std::array<char, 256 * 6> chars{};
    std::array<std::uint16_t, 257> starts{};  // name n is chars[starts[n], starts[n + 1])
};

constexpr VariableNameTable kVariableNames = [] {
    VariableNameTable table;
    std::size_t at = 0;
    for (int n = 0; n < 256; ++n) {
        table.starts[static_cast<std::size_t>(n)] = static_cast<std::uint16_t>(at);
        for (const char c : {'v', 'a', 'r'})
            table.chars[at++] = c;
        if (n >= 100)
            table.chars[at++] = static_cast<char>('0' + n / 100);
        if (n >= 10)
            table.chars[at++] = static_cast<char>('0' + n / 10 % 10);
        table.chars[at++] = static_cast<char>('0' + n % 10);
    }
    table.starts[256] = static_cast<std::uint16_t>(at);
    return table;
}();

std::string_view variable(int number)
{
    const auto n = static_cast<std::size_t>(number);
    return {kVariableNames.chars.data() + kVariableNames.starts[n],
            static_cast<std::size_t>(kVariableNames.starts[n + 1] - kVariableNames.starts[n])};
}

constexpr int kAccumulatorNumber = 11;
constexpr int kParameterNumber = 12;

// "high:low" of a 16-bit value.
void appendHiLo(TextBuffer& out, int value)
{
    out.appendInt(value >> 8);
    out += ':';
    out.appendInt(value & 255);
}

// The value a telegram sends for a constant operand; empty for a variable. A
// 1-bit telegram sends 1 for any non-zero constant, however large.
std::optional<int> constantToSend(std::string_view dpt, std::string_view value)
{
    if (dpt == "dpt1") {
        const auto on = scriptnumbers::readSwitchValue(value);
        return on ? std::optional<int>(*on ? 1 : 0) : std::nullopt;
    }
    const auto v = readInteger(value);
    if (!v)
        return std::nullopt;
    if (dpt == "dpt5")
        return *v & 255;
    if (dpt == "dpt7")
        return *v;
    return scriptnumbers::dpt9FromReal(scriptnumbers::readReal(value));
}

std::string_view withParameter(std::string_view operand)
{
    return operand == "param" ? variable(kParameterNumber) : operand;
}

bool allDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "g_var1".."g_var32" are the globals var13..var44 of the text assembly. Only
// those exact names are renamed, so a label that merely contains "g_var" keeps
// its own name and cannot merge with another.
std::string_view renameGlobal(std::string_view line)
{
    constexpr std::string_view prefix = "g_var";
    if (line.size() > prefix.size() && line.substr(0, prefix.size()) == prefix) {
        const std::string_view digits = line.substr(prefix.size());
        if (allDigits(digits) && digits[0] != '0' && digits.size() <= 2) {
            const int number = scriptnumbers::leadingNumber(digits);
            if (number >= 1 && number <= 32)
                return variable(number + 12);
        }
    }
    return line;
}

// Whether a name is "var" and digits that number a temporary (the digits read
// as scriptnumbers::leadingNumber reads them), in one pass: every operand of
// an operation is asked.
bool isTemporary(std::string_view name)
{
    if (name.size() <= 3 || name[0] != 'v' || name[1] != 'a' || name[2] != 'r')
        return false;
    std::uint32_t number = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return false;
        number = number * 10u + static_cast<std::uint32_t>(name[i] - '0');
    }
    return static_cast<int>(number) >= SemanticCheck::kFirstTemporary;
}

// The constant an operand reads as (readInteger); a name, which starts with a
// letter, fails at once without the general reading.
std::optional<int> integerOperand(std::string_view text)
{
    if (!text.empty() && ((text[0] >= 'a' && text[0] <= 'z') || text[0] == '_'))
        return std::nullopt;
    return readInteger(text);
}

bool isLabelInstruction(Op op)
{
    return op == IntermediateCode::Label || op == IntermediateCode::Goto;
}

// A piece of a group address as scriptnumbers::leadingNumber reads it; the
// usual piece, digits alone, is read here in one pass.
int addressPartNumber(std::string_view piece)
{
    if (piece.empty() || piece[0] < '0' || piece[0] > '9')
        return scriptnumbers::leadingNumber(piece);
    std::uint32_t number = 0;
    for (const char c : piece) {
        if (c < '0' || c > '9')
            break;
        number = number * 10u + static_cast<std::uint32_t>(c - '0');
    }
    return static_cast<int>(number);
}

// The numbers of the first three pieces of a group address between '/' (0
// where there is no such piece), pieces counted as split() counts them, read
// in one pass over the text.
std::array<int, 3> addressParts(std::string_view text)
{
    std::array<int, 3> parts = {0, 0, 0};
    std::size_t start = 0;
    for (std::size_t piece = 0; piece < parts.size() && start < text.size(); ++piece) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '/')
            ++end;
        parts[piece] = addressPartNumber(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char delimiter)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(delimiter, start);
        if (end == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            break;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

CodeGenerator::CodeGenerator(const IntermediateCode& intermediate) : code(intermediate) {}

CodeGenerator::CodeGenerator(std::string_view intermediateCode)
    : ownCode(IntermediateCode::fromText(intermediateCode)), code(ownCode)
{
}

void CodeGenerator::endLine()
{
    out += '\n';
    ++lineCount;
}

void CodeGenerator::assemble()
{
    tempCount = 0;
    // About 16 bytes of assembly per item, a guess that saves most regrowth.
    out.reserve(code.items.size() * 16);
    assembleItems(0);
    resolveLabels();
}

void CodeGenerator::assembleItems(std::size_t first)
{
    for (std::size_t index = first; index < code.items.size(); ++index)
        step(index);
}

void CodeGenerator::step(std::size_t index)
{
    const IntermediateCode::Item& item = code.items[index];
    const std::string_view line = code.textOf(index);
    // A label's or a goto's operand is a label name: it keeps its own text, so
    // that labels such as "g_var5" and "var17", or "param" and "var12", stay apart.
    if (item.op == IntermediateCode::Operand) {
        if (awaitsLabelName()) {
            labelOperand = {item.symbol >= 0, item.symbol, item.offset, line.size()};
            pending.push_back(line);
        } else {
            pending.push_back(renameGlobal(line));
        }
        operandArrived();
        return;
    }
    pending.push_back(line);  // keywords are upper case: never a global's name
    const int operands = IntermediateCode::operandCount(item.op);
    instructionStack.emplace_back(item.op, operands);
    if (operands == 0)
        emitInstruction();
}

bool CodeGenerator::awaitsLabelName() const
{
    return !instructionStack.empty() && isLabelInstruction(instructionStack.back().op);
}

void CodeGenerator::operandArrived()
{
    if (instructionStack.empty())
        return;  // nothing waits for it; cannot happen after the semantic check
    InstructionInfo& top = instructionStack.back();
    if (++top.operandsSeen == top.operandsNeeded)
        emitInstruction();
}

void CodeGenerator::emitInstruction()
{
    const InstructionInfo instruction = instructionStack.back();
    instructionStack.pop_back();
    if (IntermediateCode::isOperation(instruction.op)) {
        emitArithmetic(instruction);
    } else {
        // Operands come off the back of `pending`, the last one first.
        const auto needed = static_cast<std::size_t>(instruction.operandsNeeded);
        const std::size_t count = std::min(needed, pending.size());
        std::array<std::string_view, 4> operands;
        const bool labelName = isLabelInstruction(instruction.op);
        for (std::size_t i = count; i-- > 0;) {
            operands[i] = labelName ? pending.back() : withParameter(pending.back());
            pending.pop_back();
        }
        if (!pending.empty())
            pending.pop_back();  // the instruction's own keyword line
        emitStatement(instruction, operands.data(), count);
        labelOperand.valid = false;  // used, or not this instruction's
    }
    // A statement frees its temporaries when it ends: nothing waits any more,
    // so no line in `pending` is anybody's operand (an if leaves its
    // condition's line behind); dropping them keeps `pending` from growing
    // with the script.
    if (instructionStack.empty()) {
        tempCount = 0;
        pending.clear();
    }
}

// Switch on 37/36, off 39/38, wait 45/44: the constant form and the variable form.
void CodeGenerator::emitSwitchOrWait(int constantCode, std::string_view value)
{
    out += "0:";
    if (const auto v = integerOperand(value)) {
        out.appendInt(constantCode);
        out += ':';
        appendHiLo(out, *v);
    } else {
        out.appendInt(constantCode - 1);
        out += ":0:";
        out += value;
    }
    endLine();
}

void CodeGenerator::emitStatement(const InstructionInfo& instruction, const std::string_view* operands,
                                  std::size_t count)
{
    if (instruction.op == IntermediateCode::EndIf) {
        out += "endif";
        endLine();
        return;
    }
    if (count < static_cast<std::size_t>(instruction.operandsNeeded))
        return;
    switch (instruction.op) {
    case IntermediateCode::Enciende:
        emitSwitchOrWait(37, operands[0]);
        break;
    case IntermediateCode::Apaga:
        emitSwitchOrWait(39, operands[0]);
        break;
    case IntermediateCode::Espera:
        emitSwitchOrWait(45, operands[0]);
        break;
    case IntermediateCode::Regula:
    case IntermediateCode::Asigna: {
        // Regulate 41/40 and assign 31/30: the constant form and the variable form.
        const bool regulate = instruction.op == IntermediateCode::Regula;
        out += operands[0];
        if (const auto v = integerOperand(operands[1])) {
            out += regulate ? ":41:" : ":31:";
            appendHiLo(out, *v);
        } else {
            out += regulate ? ":40:0:" : ":30:0:";
            out += operands[1];
        }
        endLine();
        break;
    }
    case IntermediateCode::EnviaTelegrama:
        emitTelegram(operands);
        break;
    case IntermediateCode::Goto: {
        // Its line is written once every label is known.
        const LabelKey key = labelOperand.valid ? labelOperand.symbol : labelKey(operands[0]);
        gotos.push_back({out.size(), key, labelOperand.offset, labelOperand.length});
        ++lineCount;
        break;
    }
    case IntermediateCode::Label: {
        const LabelKey key = labelOperand.valid ? labelOperand.symbol : labelKey(operands[0]);
        labelLine(key) = lineCount;  // a repeated label: the last one counts
        break;
    }
    default:
        break;
    }
}

void CodeGenerator::emitTelegram(const std::string_view* operands)
{
    const std::string_view addressText = operands[0];
    const std::string_view dpt = operands[1];
    const std::string_view value = operands[2];
    const std::string_view option = operands[3];

    const std::array<int, 3> parts = addressParts(addressText);
    const int address = ((parts[0] & 31) << 11) + ((parts[1] & 7) << 8) + parts[2];
    const int readWrite = (option == "read" || option == "leer") ? 0 : 2;
    const int dptClass = dpt == "dpt1" ? 1 : dpt == "dpt5" ? 2 : 3;

    const auto sent = constantToSend(dpt, value);
    const char* code = sent ? ":43:" : ":42:";
    out.appendInt(readWrite);
    out += code;
    appendHiLo(out, address);
    endLine();
    out.appendInt(dptClass);
    out += code;
    if (sent) {
        appendHiLo(out, *sent);
    } else {
        out += "0:";
        out += value;
    }
    endLine();
}

void CodeGenerator::emitArithmetic(const InstructionInfo& instruction)
{
    const Operation& op = kOperations[static_cast<std::size_t>(instruction.op - IntermediateCode::Add)];
    if (pending.size() < 3)
        return;  // cannot happen after the semantic check
    std::string_view right = pending.back();
    pending.pop_back();
    std::string_view left = pending.back();
    pending.pop_back();

    if (isTemporary(left))
        --tempCount;
    if (isTemporary(right))
        --tempCount;
    std::optional<int> leftValue = integerOperand(left);
    const std::optional<int> rightValue = integerOperand(right);
    left = withParameter(left);
    right = withParameter(right);

    int resultNumber = SemanticCheck::kFirstTemporary + tempCount;
    if (resultNumber > SemanticCheck::kLastTemporary) {
        temporariesExhausted = true;
        resultNumber = SemanticCheck::kLastTemporary;
    }
    const std::string_view result = variable(resultNumber);
    const std::string_view accumulator = variable(kAccumulatorNumber);

    if (left != accumulator && right != accumulator) {
        out += accumulator;
        if (leftValue) {
            out += ":31:";
            appendHiLo(out, *leftValue);
        } else {
            out += ":30:0:";
            out += left;
        }
        endLine();
        left = accumulator;
        leftValue.reset();
    }
    if (!leftValue && !rightValue) {
        out += result;
        out += ':';
        out.appendInt(op.withVariable);
        out += ':';
        out += left;
        out += ':';
        out += right;
        endLine();
    } else {
        const int constant = rightValue ? *rightValue : *leftValue;
        int operationCode = op.withConstant;
        if (instruction.op == IntermediateCode::Sub && left != accumulator)
            operationCode = kSubtractFromConstant;
        out += accumulator;
        out += ':';
        out.appendInt(operationCode);
        out += ':';
        appendHiLo(out, constant);
        endLine();
        out += result;
        out += ":30:0:";
        out += accumulator;
        endLine();
    }

    pending.pop_back();  // the keyword line
    pending.push_back(result);
    ++tempCount;
    // A finished sub-expression may complete the expression or statement holding it.
    operandArrived();
}

CodeGenerator::LabelKey CodeGenerator::labelKey(std::string_view name)
{
    if (const int* number = ownLabelNumbers.find(name))
        return -1 - *number;
    // The table's key views the copy, which stays where it is.
    const int number = static_cast<int>(ownLabelNames.size());
    ownLabelNumbers.tryEmplace(ownLabelNames.emplace_back(name), number);
    ownLabelLines.push_back(-1);
    return -1 - number;
}

int& CodeGenerator::labelLine(LabelKey key)
{
    if (key < 0)
        return ownLabelLines[static_cast<std::size_t>(-1 - key)];
    const auto number = static_cast<std::size_t>(key);
    if (number >= labelLines.size())
        labelLines.resize(std::max(number + 1, labelLines.size() * 2), -1);
    return labelLines[number];
}

std::string_view CodeGenerator::labelName(const GotoPlaceholder& placeholder) const
{
    if (placeholder.label < 0)
        return ownLabelNames[static_cast<std::size_t>(-1 - placeholder.label)];
    // A caller that drops each statement's text after assembling it has
    // checked that every goto has its label: no name is looked up then.
    const std::string_view text = code.text;
    return text.substr(std::min(placeholder.nameOffset, text.size()), placeholder.nameLength);
}

// Writes each goto's line where it belongs: a jump to its label's instruction
// index, or the label's name when no label has it (the semantic check prevents
// that). The lines are made first, so that each piece of the assembly moves
// once, straight into its place.
void CodeGenerator::resolveLabels()
{
    TextBuffer lines;
    std::vector<std::size_t> lineEnds;
    lineEnds.reserve(gotos.size());
    for (const GotoPlaceholder& placeholder : gotos) {
        const int index = labelLine(placeholder.label);
        if (index >= 0) {
            lines += "0:35:";
            appendHiLo(lines, index);
        } else {
            lines += labelName(placeholder);
        }
        lines += '\n';
        lineEnds.push_back(lines.size());
    }
    const std::string_view gotoLines = lines.view();
    // The goto lines go into the assembly in place, from the back: each piece
    // of text after a goto moves once, by the length of the lines before it,
    // and no second copy of a large assembly is made.
    const std::size_t written = out.size();
    out.resizeForOverwrite(written + gotoLines.size());
    char* text = out.data();
    std::size_t end = written;     // the original text not yet moved ends here
    std::size_t to = out.size();   // and goes to end here
    std::size_t lineEnd = gotoLines.size();
    for (std::size_t i = gotos.size(); i-- > 0;) {
        const std::size_t at = gotos[i].offset;
        to -= end - at;
        if (end > at)
            std::memmove(text + to, text + at, end - at);
        const std::size_t lineStart = i > 0 ? lineEnds[i - 1] : 0;
        to -= lineEnd - lineStart;
        std::memcpy(text + to, gotoLines.data() + lineStart, lineEnd - lineStart);
        lineEnd = lineStart;
        end = at;
    }
    if (keepAssemblyText)
        assemblyText = out.take();
}

const InstructionImage::Bytes& CodeGenerator::encode()
{
    outOfBounds = !image.encode(keepAssemblyText ? std::string_view(assemblyText) : out.view());
    return image.bytes();
}
