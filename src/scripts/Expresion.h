#pragma once

#include "scripts/CompileLog.h"
#include "scripts/IntermediateCode.h"

#include <memory>
#include <string>

// Operands of the statement tree. Every node has two walks: print (the indented
// debug listing, into the compile log) and generate (the intermediate code: one
// item per line, prefix order, each line ended by "\n").
class Expresion {
public:
    virtual ~Expresion() = default;
    // Writes the node's listing at `depth` tabs into `log`.
    virtual void print(int depth, const CompileLog& log) const = 0;
    // Appends the node's intermediate-code items to `code`.
    virtual void generate(IntermediateCode& code) const = 0;

    float value = 0.0f;  // constant value, or the folded value shown by print
    int line = 0;        // source line of the node's first token
    int height = 1;      // levels of the subtree, for the nesting limit
};

// A name: variable, parameter, output, label or read/write option word.
class Ident : public Expresion {
public:
    explicit Ident(std::string name);
    void print(int depth, const CompileLog& log) const override;
    void generate(IntermediateCode& code) const override;
    std::string name;
};

// A datapoint type word: "dpt1", "dpt5", "dpt7" or "dpt9".
class Dpt : public Expresion {
public:
    explicit Dpt(std::string name);
    void print(int depth, const CompileLog& log) const override;
    void generate(IntermediateCode& code) const override;
    std::string name;
};

// A group-address literal of three parts, as written ("1/2/3").
class DirGrupo : public Expresion {
public:
    explicit DirGrupo(std::string name);
    void print(int depth, const CompileLog& log) const override;
    void generate(IntermediateCode& code) const override;
    std::string name;
};

// left op right, op one of "+", "-", "*", "/".
class Aritmetica : public Expresion {
public:
    Aritmetica(std::unique_ptr<Expresion> left, std::string op, std::unique_ptr<Expresion> right);
    void print(int depth, const CompileLog& log) const override;
    void generate(IntermediateCode& code) const override;
    std::unique_ptr<Expresion> left;
    std::string op;
    std::unique_ptr<Expresion> right;
};

// An integer literal; `text` is the literal as written, for diagnostics.
class CteInt : public Expresion {
public:
    explicit CteInt(std::string text);
    void print(int depth, const CompileLog& log) const override;
    void generate(IntermediateCode& code) const override;
    std::string text;
};

// A real literal ("2.5", "5."); `text` as written.
class CteReal : public Expresion {
public:
    explicit CteReal(std::string text);
    void print(int depth, const CompileLog& log) const override;
    void generate(IntermediateCode& code) const override;
    std::string text;
};

// Helpers shared by the tree's walks.
namespace tree {
// depth tab characters.
QString indent(int depth);
// A value as the listing shows it: up to 15 significant digits, system decimal separator.
QString valueText(float value);
// A constant as the intermediate code writes it: "%0.2f" in the C locale.
std::string constantText(float value);
}  // namespace tree
