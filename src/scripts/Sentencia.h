#pragma once

#include "scripts/Expresion.h"

#include <memory>
#include <string>

// Statements of the statement tree; their operands are Expresion nodes. Each
// statement prints itself into the debug listing and generates its
// intermediate code (see Expresion.h for the two walks).
class Sentencia {
public:
    virtual ~Sentencia() = default;
    // Writes the statement's listing at `depth` tabs into `log`.
    virtual void print(int depth, const CompileLog& log) const = 0;
    // Appends the statement's intermediate-code items to `code`.
    virtual void generate(IntermediateCode& code) const = 0;

    int line = 0;  // source line of the statement's first token
};

// A panel command.
class Orden : public Sentencia {};

// Switches an output (or the output a variable names) on.
class Enciende : public Orden {
public:
    explicit Enciende(std::unique_ptr<Expresion> operand);
    void print(int depth, const CompileLog& log) const override;
    void generate(IntermediateCode& code) const override;
    std::unique_ptr<Expresion> operand;
};

// Switches an output off.
class Apaga : public Orden {
public:
    explicit Apaga(std::unique_ptr<Expresion> operand);
    void print(int depth, const CompileLog& log) const override;
    void generate(IntermediateCode& code) const override;
    std::unique_ptr<Expresion> operand;
};

// Sets an output (`first`) to a level (`second`).
class Regula : public Orden {
public:
    Regula(std::unique_ptr<Expresion> first, std::unique_ptr<Expresion> second);
    void print(int depth, const CompileLog& log) const override;
    void generate(IntermediateCode& code) const override;
    std::unique_ptr<Expresion> first;
    std::unique_ptr<Expresion> second;
};

// Waits a constant or a variable's time.
class Espera : public Orden {
public:
    explicit Espera(std::unique_ptr<Expresion> operand);
    void print(int depth, const CompileLog& log) const override;
    void generate(IntermediateCode& code) const override;
    std::unique_ptr<Expresion> operand;
};

// Sends a KNX telegram: address, datapoint type, value, read/write option.
class EnviaTelegrama : public Orden {
public:
    EnviaTelegrama(std::unique_ptr<DirGrupo> address, std::unique_ptr<Dpt> dpt, std::unique_ptr<Expresion> value,
                   std::unique_ptr<Ident> option);
    void print(int depth, const CompileLog& log) const override;
    void generate(IntermediateCode& code) const override;
    std::unique_ptr<DirGrupo> address;
    std::unique_ptr<Dpt> dpt;
    std::unique_ptr<Expresion> value;
    std::unique_ptr<Ident> option;
};

// Jumps to a label.
class Goto : public Sentencia {
public:
    explicit Goto(std::unique_ptr<Ident> target);
    void print(int depth, const CompileLog& log) const override;
    void generate(IntermediateCode& code) const override;
    std::unique_ptr<Ident> target;
};

// Defines a jump target.
class Label : public Sentencia {
public:
    explicit Label(std::unique_ptr<Ident> name);
    void print(int depth, const CompileLog& log) const override;
    void generate(IntermediateCode& code) const override;
    std::unique_ptr<Ident> name;
};

// left op right, op one of "==", "!=", "<", "<=", ">", ">=".
class Condicion {
public:
    Condicion(std::unique_ptr<Expresion> left, std::string op, std::unique_ptr<Expresion> right);
    // Writes the condition's listing at `depth` tabs into `log`.
    void print(int depth, const CompileLog& log) const;
    std::unique_ptr<Expresion> left;
    std::string op;
    std::unique_ptr<Expresion> right;
};

// Runs one statement when the condition holds. `statement` is empty for a lone ";".
class If : public Sentencia {
public:
    If(std::unique_ptr<Condicion> condition, std::unique_ptr<Sentencia> statement);
    void print(int depth, const CompileLog& log) const override;
    void generate(IntermediateCode& code) const override;
    std::unique_ptr<Condicion> condition;
    std::unique_ptr<Sentencia> statement;
};

// target = expression.
class Asigna : public Sentencia {
public:
    Asigna(std::unique_ptr<Ident> target, std::unique_ptr<Expresion> expression);
    void print(int depth, const CompileLog& log) const override;
    void generate(IntermediateCode& code) const override;
    std::unique_ptr<Ident> target;
    std::unique_ptr<Expresion> expression;
};
