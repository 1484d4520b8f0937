#include "scripts/CodeGenerator.h"

#include "scripts/ScriptNumbers.h"
#include "scripts/SemanticCheck.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

using scriptnumbers::readInteger;

struct Keyword {
    std::string_view name;
    int operands;
};

constexpr std::array<Keyword, 19> kKeywords = {{
    {"ENCIENDE", 1}, {"APAGA", 1}, {"ESPERA", 1}, {"LABEL", 1}, {"GOTO", 1},
    {"REGULA", 2},   {"ASIGNA", 2}, {"ADD", 2},   {"SUB", 2},   {"MULT", 2},
    {"DIV", 2},      {"ET", 2},     {"NET", 2},   {"LT", 2},    {"LET", 2},
    {"GT", 2},       {"GET", 2},    {"ENVIA_TELEGRAMA", 4}, {"ENDIF", 0},
}};

// Operation codes of arithmetic and comparisons: two variables, or the
// accumulator and a constant.
struct Operation {
    std::string_view name;
    int withVariable;
    int withConstant;
};

constexpr std::array<Operation, 10> kOperations = {{
    {"ADD", 46, 47}, {"SUB", 50, 51}, {"MULT", 54, 55}, {"DIV", 58, 59}, {"ET", 60, 61},
    {"NET", 62, 63}, {"LT", 64, 65},  {"LET", 66, 67},  {"GT", 68, 69},  {"GET", 70, 71},
}};

constexpr int kSubtractFromConstant = 53;
const std::string kAccumulator = "var11";

// The value a telegram sends for a constant operand; empty for a variable. A
// 1-bit telegram sends 1 for any non-zero constant, however large.
std::optional<int> constantToSend(const std::string& dpt, const std::string& value)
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

const std::string kParameter = "var12";

const Operation* findOperation(std::string_view name)
{
    for (const Operation& op : kOperations) {
        if (op.name == name)
            return &op;
    }
    return nullptr;
}

std::string hiLo(int value)
{
    return std::to_string(value >> 8) + ":" + std::to_string(value & 255);
}

std::string withParameter(std::string operand)
{
    return operand == "param" ? kParameter : operand;
}

bool allDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "g_var1".."g_var32" are the globals var13..var44 of the text assembly. Only
// those exact names are renamed, so a label that merely contains "g_var" keeps
// its own name and cannot merge with another.
std::string renameGlobal(std::string line)
{
    constexpr std::string_view prefix = "g_var";
    if (line.size() > prefix.size() && line.compare(0, prefix.size(), prefix) == 0) {
        const std::string_view digits = std::string_view(line).substr(prefix.size());
        if (allDigits(digits) && digits[0] != '0' && digits.size() <= 2) {
            const int number = std::stoi(std::string(digits));
            if (number >= 1 && number <= 32)
                return "var" + std::to_string(number + 12);
        }
    }
    return line;
}

bool isTemporary(std::string_view name)
{
    if (name.size() <= 3 || name.substr(0, 3) != "var" || !allDigits(name.substr(3)))
        return false;
    return scriptnumbers::leadingNumber(name.substr(3)) >= SemanticCheck::kFirstTemporary;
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

CodeGenerator::CodeGenerator(std::string_view intermediateCode)
{
    // Globals are renamed as operands arrive (assemble), not here.
    for (std::string& line : split(intermediateCode, '\n')) {
        if (!line.empty())
            lines.push_back(std::move(line));
    }
}

void CodeGenerator::write(std::string line)
{
    assembly.push_back({AssemblyLine::Instruction, std::move(line)});
}

void CodeGenerator::assemble()
{
    tempCount = 0;
    for (const std::string& line : lines) {
        // A label's or a goto's operand is a label name: it keeps its own text, so
        // that labels such as "g_var5" and "var17", or "param" and "var12", stay apart.
        pending.push_back(awaitsLabelName() ? line : renameGlobal(line));
        const auto keyword = std::find_if(kKeywords.begin(), kKeywords.end(),
                                          [&line](const Keyword& k) { return k.name == line; });
        if (keyword == kKeywords.end()) {
            operandArrived();
            continue;
        }
        instructionStack.emplace_back(line, keyword->operands);
        if (keyword->operands == 0)
            emitInstruction();
    }
    resolveLabels();
}

bool CodeGenerator::awaitsLabelName() const
{
    if (instructionStack.empty())
        return false;
    const std::string& top = instructionStack.back().name;
    return top == "LABEL" || top == "GOTO";
}

void CodeGenerator::operandArrived()
{
    if (instructionStack.empty())
        return;  // nothing waits for it; cannot happen after the semantic check
    info_instruccion& top = instructionStack.back();
    if (++top.operandsSeen == top.operandsNeeded)
        emitInstruction();
}

void CodeGenerator::emitInstruction()
{
    const info_instruccion instruction = instructionStack.back();
    instructionStack.pop_back();
    if (findOperation(instruction.name)) {
        emitArithmetic(instruction);
    } else {
        // Operands come off the back of `pending`, the last one first.
        const auto count = static_cast<std::size_t>(std::min<std::size_t>(instruction.operandsNeeded, pending.size()));
        std::vector<std::string> operands(count);
        const bool labelName = instruction.name == "LABEL" || instruction.name == "GOTO";
        for (std::size_t i = count; i-- > 0;) {
            operands[i] = labelName ? std::move(pending.back()) : withParameter(std::move(pending.back()));
            pending.pop_back();
        }
        if (!pending.empty())
            pending.pop_back();  // the instruction's own keyword line
        emitStatement(instruction, operands);
    }
    // A statement frees its temporaries when it ends: nothing waits any more.
    if (instructionStack.empty())
        tempCount = 0;
}

void CodeGenerator::emitStatement(const info_instruccion& instruction, std::vector<std::string>& operands)
{
    const std::string& name = instruction.name;
    if (name == "ENDIF") {
        assembly.push_back({AssemblyLine::EndIf, "endif"});
        return;
    }
    if (operands.size() < static_cast<std::size_t>(instruction.operandsNeeded))
        return;
    if (name == "ENCIENDE" || name == "APAGA" || name == "ESPERA") {
        // Constant and variable forms: switch on 37/36, off 39/38, wait 45/44.
        const int constantCode = name == "ENCIENDE" ? 37 : name == "APAGA" ? 39 : 45;
        const std::string& value = operands[0];
        if (const auto v = readInteger(value))
            write("0:" + std::to_string(constantCode) + ":" + hiLo(*v));
        else
            write("0:" + std::to_string(constantCode - 1) + ":0:" + value);
    } else if (name == "REGULA") {
        if (const auto v = readInteger(operands[1]))
            write(operands[0] + ":41:" + hiLo(*v));
        else
            write(operands[0] + ":40:0:" + operands[1]);
    } else if (name == "ASIGNA") {
        if (const auto v = readInteger(operands[1]))
            write(operands[0] + ":31:" + hiLo(*v));
        else
            write(operands[0] + ":30:0:" + operands[1]);
    } else if (name == "ENVIA_TELEGRAMA") {
        emitTelegram(operands);
    } else if (name == "GOTO") {
        assembly.push_back({AssemblyLine::GotoPlaceholder, operands[0]});
    } else if (name == "LABEL") {
        labelIndex[operands[0]] = static_cast<int>(assembly.size());
    }
}

void CodeGenerator::emitTelegram(const std::vector<std::string>& operands)
{
    const std::string& addressText = operands[0];
    const std::string& dpt = operands[1];
    const std::string& value = operands[2];
    const std::string& option = operands[3];

    const std::vector<std::string> parts = split(addressText, '/');
    const auto part = [&parts](std::size_t i) {
        return i < parts.size() ? scriptnumbers::leadingNumber(parts[i]) : 0;
    };
    const int address = ((part(0) & 31) << 11) + ((part(1) & 7) << 8) + part(2);
    const int readWrite = (option == "read" || option == "leer") ? 0 : 2;
    const int dptClass = dpt == "dpt1" ? 1 : dpt == "dpt5" ? 2 : 3;

    if (const auto sent = constantToSend(dpt, value)) {
        write(std::to_string(readWrite) + ":43:" + hiLo(address));
        write(std::to_string(dptClass) + ":43:" + hiLo(*sent));
    } else {
        write(std::to_string(readWrite) + ":42:" + hiLo(address));
        write(std::to_string(dptClass) + ":42:0:" + value);
    }
}

void CodeGenerator::emitArithmetic(const info_instruccion& instruction)
{
    const Operation& op = *findOperation(instruction.name);
    if (pending.size() < 3)
        return;  // cannot happen after the semantic check
    std::string right = std::move(pending.back());
    pending.pop_back();
    std::string left = std::move(pending.back());
    pending.pop_back();

    for (const std::string* operand : {&left, &right}) {
        if (isTemporary(*operand))
            --tempCount;
    }
    std::optional<int> leftValue = readInteger(left);
    const std::optional<int> rightValue = readInteger(right);
    left = withParameter(std::move(left));
    right = withParameter(std::move(right));

    int resultNumber = SemanticCheck::kFirstTemporary + tempCount;
    if (resultNumber > SemanticCheck::kLastTemporary) {
        temporariesExhausted = true;
        resultNumber = SemanticCheck::kLastTemporary;
    }
    const std::string result = "var" + std::to_string(resultNumber);

    if (left != kAccumulator && right != kAccumulator) {
        if (leftValue)
            write(kAccumulator + ":31:" + hiLo(*leftValue));
        else
            write(kAccumulator + ":30:0:" + left);
        left = kAccumulator;
        leftValue.reset();
    }
    if (!leftValue && !rightValue) {
        write(result + ":" + std::to_string(op.withVariable) + ":" + left + ":" + right);
    } else {
        const int constant = rightValue ? *rightValue : *leftValue;
        int code = op.withConstant;
        if (op.name == "SUB" && left != kAccumulator)
            code = kSubtractFromConstant;
        write(kAccumulator + ":" + std::to_string(code) + ":" + hiLo(constant));
        write(result + ":30:0:" + kAccumulator);
    }

    pending.pop_back();  // the keyword line
    pending.push_back(result);
    ++tempCount;
    // A finished sub-expression may complete the expression or statement holding it.
    operandArrived();
}

void CodeGenerator::resolveLabels()
{
    assemblyText.clear();
    for (AssemblyLine& line : assembly) {
        if (line.kind == AssemblyLine::GotoPlaceholder) {
            const auto found = labelIndex.find(line.text);
            if (found != labelIndex.end()) {
                line.text = "0:35:" + hiLo(found->second);
                line.kind = AssemblyLine::Instruction;
            }
        }
        assemblyText += line.text;
        assemblyText += '\n';
    }
}

const InstructionImage::Bytes& CodeGenerator::encode()
{
    outOfBounds = !image.encode(assemblyText);
    return image.bytes();
}
