#pragma once

#include "scripts/IntermediateCode.h"
#include "scripts/ListingSink.h"

#include <string>
#include <string_view>

// Operands of the statement tree. Every node has two walks: print (the indented
// debug listing, into the compile listing) and generate (the intermediate code: one
// item per line, prefix order, each line ended by "\n").
//
// Nodes live in their tree's arena (Script::make) and are never deleted one by
// one: they hold only views into the tree's source text, numbers and pointers
// to other nodes of the same arena, so dropping the arena frees them all.
class Expression {
public:
    // What a node is, so that the checks tell nodes apart without a cast per test.
    enum class Kind { Ident, Dpt, GroupAddressLiteral, Arithmetic, IntConstant, RealConstant };

    // Writes the node's listing at `depth` tabs into `log`.
    virtual void print(int depth, const ListingSink& log) const = 0;
    // Appends the node's intermediate-code items to `code`.
    virtual void generate(IntermediateCode& code) const = 0;

    const Kind kind;
    float value = 0.0f;  // constant value, or the folded value shown by print
    int line = 0;        // source line of the node's first token
    int height = 1;      // levels of the subtree, for the nesting limit

protected:
    explicit Expression(Kind k) : kind(k) {}
    ~Expression() = default;
};

// A name: variable, parameter, output, label or read/write option word.
class Ident final : public Expression {
public:
    explicit Ident(std::string_view name);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    std::string_view name;
    // A label's or a goto target's number among the script's names
    // (SyntaxAnalysis::names); -1 for every other use.
    int symbol = -1;
};

// A datapoint type word: "dpt1", "dpt5", "dpt7" or "dpt9".
class Dpt final : public Expression {
public:
    explicit Dpt(std::string_view name);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    std::string_view name;
};

// A group-address literal of three parts, as written ("1/2/3").
class GroupAddressLiteral final : public Expression {
public:
    explicit GroupAddressLiteral(std::string_view name);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    std::string_view name;
};

// left op right, op one of "+", "-", "*", "/".
class Arithmetic final : public Expression {
public:
    Arithmetic(Expression* left, std::string_view op, Expression* right);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    Expression* left;
    std::string_view op;
    Expression* right;
};

// An integer literal; `text` is the literal as written, for diagnostics.
class IntConstant final : public Expression {
public:
    explicit IntConstant(std::string_view text);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    std::string_view text;
};

// A real literal ("2.5", "5."); `text` as written.
class RealConstant final : public Expression {
public:
    explicit RealConstant(std::string_view text);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    std::string_view text;
};

// Helpers shared by the tree's walks.
namespace tree {
// depth tab characters.
std::string indent(int depth);
// A value as the listing shows it: up to 15 significant digits, `decimalPoint` as the separator.
std::string valueText(float value, std::string_view decimalPoint);
// A constant as the intermediate code writes it: "%0.2f" in the C locale.
std::string constantText(float value);
// The same into `buffer` (kConstantTextSize bytes hold any float); returns its length.
constexpr std::size_t kConstantTextSize = 400;  // a float's fixed form has at most 39 integer digits
std::size_t writeConstant(float value, char* buffer, std::size_t size);
// Source bytes (windows-1252) as UTF-8 text.
std::string decoded(std::string_view bytes);
}  // namespace tree
