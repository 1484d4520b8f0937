#pragma once

#include "scripts/InstructionImage.h"
#include "scripts/IntermediateCode.h"
#include "scripts/NameTable.h"
#include "scripts/TextBuffer.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

// An instruction of the intermediate code whose operands are still being read.
struct InstructionInfo {
    InstructionInfo(IntermediateCode::Op instruction, int needed) : operandsNeeded(needed), op(instruction) {}
    int operandsSeen = 0;
    int operandsNeeded = 0;
    IntermediateCode::Op op;  // the intermediate-code keyword
};

// The back end: reads the intermediate code (one keyword or operand an item, in
// prefix order) and writes the text assembly, one panel instruction a line of
// four fields "f0:code:f2:f3", plus the line "endif" after each if. Arithmetic
// runs through the accumulator var11 and keeps results in temporaries from
// var45 on; gotos become jumps to the label's instruction index.
//
// Use: construct, assemble(), optionally read assemblyText, encode(), read
// outOfBounds. The generator trusts the semantic check and reports nothing.
class CodeGenerator {
public:
    // Works on `code`, which must outlive the generator.
    explicit CodeGenerator(const IntermediateCode& code);
    // Reads the intermediate code from its text first.
    explicit CodeGenerator(std::string_view intermediateCode);

    // Builds `assemblyText` from the intermediate code and resolves the gotos.
    void assemble();

    // The same in steps, for a compile that generates a statement at a time:
    // assembleItems() reads the items from `first` on (the caller may then
    // clear them and append the next statement's), finish() resolves the
    // gotos. `expectedBytes` sizes the assembly's buffer up front.
    void reserve(std::size_t expectedBytes) { out.reserve(expectedBytes); }
    void assembleItems(std::size_t first);
    void finish() { resolveLabels(); }

    // Encodes the text assembly into the instruction image; sets outOfBounds when
    // the program needs more than the image's 1024 slots.
    const InstructionImage::Bytes& encode();

    std::string assemblyText;           // the text assembly, each line ended by "\n"
    // Whether assemblyText is filled: a caller that wants the image alone
    // clears it before assembling, and the assembly is then not copied.
    bool keepAssemblyText = true;
    bool outOfBounds = false;           // set by encode()
    bool temporariesExhausted = false;  // a statement needed more temporaries than exist

private:
    // A label name as the generator follows it: the parser's number for it
    // (IntermediateCode::Item::symbol) from 0 up, or, for a name that came
    // without one, a number of the generator's own from -1 down.
    using LabelKey = int;

    // A goto whose label's instruction index is known only at the end.
    struct GotoPlaceholder {
        std::size_t offset;        // where its line belongs in `out`
        LabelKey label;
        std::size_t nameOffset;    // where the name stands in the intermediate text (a parser's number)
        std::size_t nameLength;
    };

    void step(std::size_t index);  // reads code.items[index]
    void emitInstruction();
    void emitStatement(const InstructionInfo& instruction, const std::string_view* operands, std::size_t count);
    void emitSwitchOrWait(int constantCode, std::string_view value);
    void emitTelegram(const std::string_view* operands);
    void emitArithmetic(const InstructionInfo& instruction);
    void operandArrived();
    bool awaitsLabelName() const;
    LabelKey labelKey(std::string_view name);
    int& labelLine(LabelKey key);
    std::string_view labelName(const GotoPlaceholder& placeholder) const;
    void resolveLabels();
    void endLine();

    IntermediateCode ownCode;  // when built from text
    TextBuffer out;            // the assembly as written, gotos left out until resolveLabels()
    const IntermediateCode& code;
    int tempCount = 0;
    int lineCount = 0;  // lines of the assembly so far, gotos and "endif" included
    // Operands and keywords read but not yet used; their texts live in the
    // intermediate code or in the fixed table of variable names.
    std::vector<std::string_view> pending;
    std::vector<InstructionInfo> instructionStack;
    // The label operand being read, when it came straight from its item: its
    // number and place in the intermediate text (offsets stay valid as the
    // text grows, where views would not).
    struct LabelOperand {
        bool valid = false;
        int symbol = -1;
        std::size_t offset = 0;
        std::size_t length = 0;
    } labelOperand;
    // The instruction index of every label, by number; -1 where none is defined.
    std::vector<int> labelLines;
    // Names without a parser's number: copied (a deque never moves what it
    // holds) and numbered here, with their instruction indexes.
    std::deque<std::string> ownLabelNames;
    NameTable<int> ownLabelNumbers;
    std::vector<int> ownLabelLines;
    std::vector<GotoPlaceholder> gotos;
    InstructionImage image;
};

// The pieces of `text` between delimiters, in order: an empty piece between two
// delimiters counts, a delimiter at the very end gives no empty last piece, and
// an empty text gives no pieces.
std::vector<std::string> split(std::string_view text, char delimiter);
