#pragma once

#include "scripts/Expression.h"

#include <string_view>

// Statements of the statement tree; their operands are Expression nodes. Each
// statement prints itself into the debug listing and generates its
// intermediate code (see Expression.h for the two walks, and for why nodes are
// never deleted one by one).
class Statement {
public:
    // What a statement is, so that the checks tell statements apart without a cast per test.
    enum class Kind { Enciende, Apaga, Regula, Espera, EnviaTelegrama, Goto, Label, If, Asigna };

    // Writes the statement's listing at `depth` tabs into `log`.
    virtual void print(int depth, const ListingSink& log) const = 0;
    // Appends the statement's intermediate-code items to `code`.
    virtual void generate(IntermediateCode& code) const = 0;

    const Kind kind;
    int line = 0;  // source line of the statement's first token

protected:
    explicit Statement(Kind k) : kind(k) {}
    ~Statement() = default;
};

// A panel command.
class CommandStatement : public Statement {
protected:
    using Statement::Statement;
};

// Switches an output (or the output a variable names) on.
class Enciende final : public CommandStatement {
public:
    explicit Enciende(Expression* operand);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    Expression* operand;
};

// Switches an output off.
class Apaga final : public CommandStatement {
public:
    explicit Apaga(Expression* operand);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    Expression* operand;
};

// Sets an output (`first`) to a level (`second`).
class Regula final : public CommandStatement {
public:
    Regula(Expression* first, Expression* second);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    Expression* first;
    Expression* second;
};

// Waits a constant or a variable's time.
class Espera final : public CommandStatement {
public:
    explicit Espera(Expression* operand);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    Expression* operand;
};

// Sends a KNX telegram: address, datapoint type, value, read/write option.
class EnviaTelegrama final : public CommandStatement {
public:
    EnviaTelegrama(GroupAddressLiteral* address, Dpt* dpt, Expression* value, Ident* option);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    GroupAddressLiteral* address;
    Dpt* dpt;
    Expression* value;
    Ident* option;
};

// Jumps to a label.
class Goto final : public Statement {
public:
    explicit Goto(Ident* target);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    Ident* target;
};

// Defines a jump target.
class Label final : public Statement {
public:
    explicit Label(Ident* name);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    Ident* name;
};

// left op right, op one of "==", "!=", "<", "<=", ">", ">=".
class Condition {
public:
    Condition(Expression* left, std::string_view op, Expression* right);
    // Writes the condition's listing at `depth` tabs into `log`.
    void print(int depth, const ListingSink& log) const;
    Expression* left;
    std::string_view op;
    Expression* right;
};

// Runs one statement when the condition holds. `statement` is null for a lone ";".
class If final : public Statement {
public:
    If(Condition* condition, Statement* statement);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    Condition* condition;
    Statement* statement;
};

// target = expression.
class Asigna final : public Statement {
public:
    Asigna(Ident* target, Expression* expression);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    Ident* target;
    Expression* expression;
};
