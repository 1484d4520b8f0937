#pragma once

#include "scripts/InstructionImage.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// An instruction of the intermediate code whose operands are still being read.
struct info_instruccion {
    info_instruccion(std::string instruction, int needed) : operandsNeeded(needed), name(std::move(instruction)) {}
    int operandsSeen = 0;
    int operandsNeeded = 0;
    std::string name;  // the intermediate-code keyword
};

// The back end: reads the intermediate code (one keyword or operand a line, in
// prefix order) and writes the text assembly, one panel instruction a line of
// four fields "f0:code:f2:f3", plus the line "endif" after each if. Arithmetic
// runs through the accumulator var11 and keeps results in temporaries from
// var45 on; gotos become jumps to the label's instruction index.
//
// Use: construct, assemble(), optionally read assemblyText, encode(), read
// outOfBounds. The generator trusts the semantic check and reports nothing.
class CodeGenerator {
public:
    // Loads the lines of `intermediateCode`.
    explicit CodeGenerator(std::string_view intermediateCode);

    // Builds `assemblyText` from the intermediate code and resolves the gotos.
    void assemble();

    // Encodes the text assembly into the instruction image; sets outOfBounds when
    // the program needs more than the image's 1024 slots.
    const InstructionImage::Bytes& encode();

    std::string assemblyText;           // the text assembly, each line ended by "\n"
    bool outOfBounds = false;           // set by encode()
    bool temporariesExhausted = false;  // a statement needed more temporaries than exist

private:
    // A line of the text assembly; gotos stay place-holders until every label is known.
    struct AssemblyLine {
        enum Kind { Instruction, EndIf, GotoPlaceholder } kind;
        std::string text;
    };

    void emitInstruction();
    void emitStatement(const info_instruccion& instruction, std::vector<std::string>& operands);
    void emitTelegram(const std::vector<std::string>& operands);
    void emitArithmetic(const info_instruccion& instruction);
    void operandArrived();
    bool awaitsLabelName() const;
    void resolveLabels();
    void write(std::string line);

    int tempCount = 0;
    std::deque<std::string> pending;
    std::deque<info_instruccion> instructionStack;
    std::vector<std::string> lines;
    std::map<std::string, int> labelIndex;
    std::vector<AssemblyLine> assembly;
    InstructionImage image;
};

// The pieces of `text` between delimiters, in order: an empty piece between two
// delimiters counts, a delimiter at the very end gives no empty last piece, and
// an empty text gives no pieces.
std::vector<std::string> split(std::string_view text, char delimiter);
