#pragma once

#include <string>
#include <vector>

class SyntaxAnalysis;
class Script;
class Statement;

// The checks between parsing and code generation. First the names: every
// identifier is a label of the script or a reserved name, labels are unique and
// every goto names a label. Then, for a script whose names are right, the
// operands: each must have an encoding in the panel's instruction image
// (an output where an output is switched, a variable or a constant that fits
// its field elsewhere, a group address within range), and no statement may need
// more temporary variables than the image has.
class SemanticCheck {
public:
    // Variable numbers of the text assembly: var13..var44 are the globals, so the
    // temporaries start above them and end where a one-byte index still reads
    // as a variable (index 255 is taken for "param" by the encoder).
    static constexpr int kFirstTemporary = 45;
    static constexpr int kLastTemporary = 255;
    static constexpr int kTemporaries = kLastTemporary - kFirstTemporary + 1;
    // More repeated-label lines than this say nothing new.
    static constexpr int kMaxRepeatedLabelLines = 1000;

    // Runs every check on a parsed script; appends one line per problem to
    // `errors` and returns whether there was none.
    static bool run(const SyntaxAnalysis& parsed, const Script& tree, std::vector<std::string>& errors);

    // The two halves of run(), for a compile that checks each statement's
    // operands as it is parsed: the names checks over the whole script, and the
    // operand checks of one statement. Each appends its lines to `errors` and
    // returns whether there was none.
    static bool checkNames(const SyntaxAnalysis& parsed, std::vector<std::string>& errors);
    static bool checkOperands(const Statement& statement, std::vector<std::string>& errors);
};
