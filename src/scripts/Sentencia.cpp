/*
 * Implements the two walks of each statement node. print writes the node's header line into the
 * listing and then has each operand print one level deeper. generate emits the statement's keyword
 * into the intermediate code, followed by its operands in the order they are stored. The
 * constructors move their unique_ptr arguments into the members. Condicion only prints: its two
 * sides and its operator are generated by the If that holds it.
 */
#include "scripts/Sentencia.h"

#include "core/Windows1252.h"

#include <utility>

namespace {

// Writes one header line indented by tree::indent(depth); when no log is set nothing is built or
// written, so a compile without a listing skips the string work.
void head(const CompileLog& log, int depth, const char* text)
{
    if (log)
        log(tree::indent(depth) + QLatin1String(text));
}

}  // namespace

Enciende::Enciende(std::unique_ptr<Expresion> o) : operand(std::move(o)) {}

void Enciende::print(int depth, const CompileLog& log) const
{
    head(log, depth, "+ ENCIENDE\r\n");
    // The operand goes one level deeper so that it nests under the header line in the listing.
    operand->print(depth + 1, log);
}

void Enciende::generate(IntermediateCode& code) const
{
    // The keyword always comes before its operand, so the items read in prefix order: Enciende,
    // then the operand's own items.
    code.keyword(IntermediateCode::Enciende);
    operand->generate(code);
}

Apaga::Apaga(std::unique_ptr<Expresion> o) : operand(std::move(o)) {}

void Apaga::print(int depth, const CompileLog& log) const
{
    head(log, depth, "+ APAGA\r\n");
    operand->print(depth + 1, log);
}

void Apaga::generate(IntermediateCode& code) const
{
    // Same layout as Enciende, with only the keyword changed.
    code.keyword(IntermediateCode::Apaga);
    operand->generate(code);
}

Regula::Regula(std::unique_ptr<Expresion> f, std::unique_ptr<Expresion> s) : first(std::move(f)), second(std::move(s))
{
}

void Regula::print(int depth, const CompileLog& log) const
{
    head(log, depth, "+ REGULA");  // no line end: the listing has always shown it so
    first->print(depth + 1, log);
    second->print(depth + 1, log);
}

void Regula::generate(IntermediateCode& code) const
{
    // The output is generated before the level, in the same order as the listing prints them.
    code.keyword(IntermediateCode::Regula);
    first->generate(code);
    second->generate(code);
}

Espera::Espera(std::unique_ptr<Expresion> o) : operand(std::move(o)) {}

void Espera::print(int depth, const CompileLog& log) const
{
    head(log, depth, "+ ESPERA\r\n");
    operand->print(depth + 1, log);
}

void Espera::generate(IntermediateCode& code) const
{
    // The operand's own generate decides whether it is emitted as a constant or as a variable.
    code.keyword(IntermediateCode::Espera);
    operand->generate(code);
}

EnviaTelegrama::EnviaTelegrama(std::unique_ptr<DirGrupo> a, std::unique_ptr<Dpt> d, std::unique_ptr<Expresion> v,
                               std::unique_ptr<Ident> o)
    : address(std::move(a)), dpt(std::move(d)), value(std::move(v)), option(std::move(o))
{
}

void EnviaTelegrama::print(int depth, const CompileLog& log) const
{
    head(log, depth, "+ ENVIAR_TELEGRAMA\r\n");
    address->print(depth + 1, log);
    dpt->print(depth + 1, log);
    value->print(depth + 1, log);
    option->print(depth + 1, log);
}

void EnviaTelegrama::generate(IntermediateCode& code) const
{
    // Four operands follow the keyword in a fixed order (address, datapoint type, value, option),
    // matching the order print uses.
    code.keyword(IntermediateCode::EnviaTelegrama);
    address->generate(code);
    dpt->generate(code);
    value->generate(code);
    option->generate(code);
}

Goto::Goto(std::unique_ptr<Ident> t) : target(std::move(t)) {}

void Goto::print(int depth, const CompileLog& log) const
{
    head(log, depth, "+ GOTO\r\n");
    target->print(depth + 1, log);
}

void Goto::generate(IntermediateCode& code) const
{
    code.keyword(IntermediateCode::Goto);
    // The target identifier is generated like any other operand, right after the Goto keyword.
    target->generate(code);
}

Label::Label(std::unique_ptr<Ident> n) : name(std::move(n)) {}

void Label::print(int depth, const CompileLog& log) const
{
    head(log, depth, "+ ETIQUETA\r\n");
    name->print(depth + 1, log);
}

void Label::generate(IntermediateCode& code) const
{
    code.keyword(IntermediateCode::Label);
    // The label's name follows its keyword, so a Goto and the Label it names carry the same
    // identifier items.
    name->generate(code);
}

Condicion::Condicion(std::unique_ptr<Expresion> l, std::string o, std::unique_ptr<Expresion> r)
    : left(std::move(l)), op(std::move(o)), right(std::move(r))
{
}

void Condicion::print(int depth, const CompileLog& log) const
{
    head(log, depth, "+ CONDICION\r\n");
    left->print(depth + 1, log);
    // The operator line is written at `depth` plus one tab, so it lines up with the operands
    // printed at depth + 1; the operator text is decoded from windows-1252 for the log.
    if (log)
        log(tree::indent(depth) + QStringLiteral("\t+ op(") + Windows1252::decode(op) + QStringLiteral(")\r\n"));
    right->print(depth + 1, log);
}

If::If(std::unique_ptr<Condicion> c, std::unique_ptr<Sentencia> s) : condition(std::move(c)), statement(std::move(s))
{
}

void If::print(int depth, const CompileLog& log) const
{
    head(log, depth, "+ If\r\n");
    condition->print(depth + 1, log);
    // A null statement (the lone ";" case) prints only the condition.
    if (statement)
        statement->print(depth + 1, log);
}

void If::generate(IntermediateCode& code) const
{
    // Maps each comparison text to its keyword; the loop stops at the first match, so one keyword
    // is emitted for each of the six operators.
    static constexpr std::pair<std::string_view, IntermediateCode::Op> kComparisons[] = {
        {"==", IntermediateCode::Et}, {"!=", IntermediateCode::Net}, {"<", IntermediateCode::Lt},
        {"<=", IntermediateCode::Let}, {">", IntermediateCode::Gt},   {">=", IntermediateCode::Get},
    };
    for (const auto& [op, keyword] : kComparisons) {
        if (condition->op == op) {
            code.keyword(keyword);
            break;
        }
    }
    // For "if (a < 3) ENCIENDE x;" the items are Lt, a, 3, Enciende, x, EndIf: comparison, both
    // sides, the guarded statement, then EndIf to close it.
    condition->left->generate(code);
    condition->right->generate(code);
    // With an empty statement the comparison and its sides are followed directly by EndIf.
    if (statement)
        statement->generate(code);
    code.keyword(IntermediateCode::EndIf);
}

Asigna::Asigna(std::unique_ptr<Ident> t, std::unique_ptr<Expresion> e) : target(std::move(t)), expression(std::move(e))
{
}

void Asigna::print(int depth, const CompileLog& log) const
{
    head(log, depth, "+ ASIGNA\r\n");
    target->print(depth + 1, log);
    expression->print(depth + 1, log);
}

void Asigna::generate(IntermediateCode& code) const
{
    code.keyword(IntermediateCode::Asigna);
    // The assigned identifier comes before the expression that computes its value.
    target->generate(code);
    expression->generate(code);
}
