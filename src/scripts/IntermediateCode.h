#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The intermediate code of one script in two forms kept side by side: the text
// the debug listing shows (one keyword or operand a line, prefix order, each
// line ended by "\n") and the same items as codes, so that the code generator
// reads them without splitting and comparing the text again.
class IntermediateCode {
public:
    // What an item is: an operand, or one of the keywords of the text.
    enum Op : std::uint8_t {
        Operand,
        Enciende,
        Apaga,
        Espera,
        Label,
        Goto,
        Regula,
        Asigna,
        Add,
        Sub,
        Mult,
        Div,
        Et,
        Net,
        Lt,
        Let,
        Gt,
        Get,
        EnviaTelegrama,
        EndIf,
    };

    // One line of the text: its code and where its line starts in `text`. A
    // line ends where the next item's starts (its line feed just before), the
    // last one at the end of the text.
    // A label's or a goto's operand from the statement tree also carries the
    // label's number, the same for every line of the same name, so that the
    // generator matches gotos with labels without comparing their texts
    // (-1: the generator numbers the name itself).
    struct Item {
        std::size_t offset;
        Op op;
        int symbol = -1;
    };

    // Appends a keyword line.
    void keyword(Op op);
    // Appends an operand line (a name, a constant, a group address); `symbol`
    // is a label name's number.
    void operand(std::string_view value, int symbol = -1);
    // Reads a text of the same form back into items (keywords by their exact
    // text, names without numbers); empty lines carry nothing and are left out.
    static IntermediateCode fromText(std::string_view text);

    // The text of items[index], without its line feed.
    std::string_view textOf(std::size_t index) const
    {
        const std::size_t end = index + 1 < items.size() ? items[index + 1].offset : text.size();
        return std::string_view(text).substr(items[index].offset, end - 1 - items[index].offset);
    }

    // The keyword's text ("ENCIENDE", "ADD", ...), and how many operands it takes.
    static std::string_view keywordText(Op op);
    static int operandCount(Op op);
    // A comparison or an arithmetic operation: the generator computes it through the accumulator.
    static bool isOperation(Op op) { return op >= Add && op <= Get; }

    std::string text;
    std::vector<Item> items;
};
