#pragma once

#include "scripts/Expresion.h"

#include <string_view>

// Statements of the statement tree; their operands are Expresion nodes. Each
// statement prints itself into the debug listing and generates its
// intermediate code (see Expresion.h for the two walks, and for why nodes are
// never deleted one by one).
class Sentencia {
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
    explicit Sentencia(Kind k) : kind(k) {}
    ~Sentencia() = default;
};

// A panel command.
class Orden : public Sentencia {
protected:
    using Sentencia::Sentencia;
};

// Switches an output (or the output a variable names) on.
class Enciende final : public Orden {
public:
    explicit Enciende(Expresion* operand);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    Expresion* operand;
};

// Switches an output off.
class Apaga final : public Orden {
public:
    explicit Apaga(Expresion* operand);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    Expresion* operand;
};

// Sets an output (`first`) to a level (`second`).
class Regula final : public Orden {
public:
    Regula(Expresion* first, Expresion* second);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    Expresion* first;
    Expresion* second;
};

// Waits a constant or a variable's time.
class Espera final : public Orden {
public:
    explicit Espera(Expresion* operand);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    Expresion* operand;
};

// Sends a KNX telegram: address, datapoint type, value, read/write option.
class EnviaTelegrama final : public Orden {
public:
    EnviaTelegrama(DirGrupo* address, Dpt* dpt, Expresion* value, Ident* option);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    DirGrupo* address;
    Dpt* dpt;
    Expresion* value;
    Ident* option;
};

// Jumps to a label.
class Goto final : public Sentencia {
public:
    explicit Goto(Ident* target);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    Ident* target;
};

// Defines a jump target.
class Label final : public Sentencia {
public:
    explicit Label(Ident* name);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    Ident* name;
};

// left op right, op one of "==", "!=", "<", "<=", ">", ">=".
class Condicion {
public:
    Condicion(Expresion* left, std::string_view op, Expresion* right);
    // Writes the condition's listing at `depth` tabs into `log`.
    void print(int depth, const ListingSink& log) const;
    Expresion* left;
    std::string_view op;
    Expresion* right;
};

// Runs one statement when the condition holds. `statement` is null for a lone ";".
class If final : public Sentencia {
public:
    If(Condicion* condition, Sentencia* statement);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    Condicion* condition;
    Sentencia* statement;
};

// target = expression.
class Asigna final : public Sentencia {
public:
    Asigna(Ident* target, Expresion* expression);
    void print(int depth, const ListingSink& log) const override;
    void generate(IntermediateCode& code) const override;
    Ident* target;
    Expresion* expression;
};
