/*
 * Implements print and generate for every statement node. Each constructor passes its Kind to the
 * base, so SemanticCheck can tell statements apart. Nodes are created by the Script's make and are
 * held only as pointers. print writes a header line and then the operands one level deeper.
 * generate writes the keyword and then the operands. Goto and Label emit their identifier as a
 * named operand that carries the name number the parser assigned to it.
 */
#include "scripts/Statement.h"

#include <utility>

namespace {

// Builds and writes the line only when the sink has a write function, so an unlogged compile does
// no string work.
void head(const ListingSink& log, int depth, const char* text)
{
    if (log.write)
        log.write(tree::indent(depth) + text);
}

}  // namespace

// Nodes are made by the parser through the Script, which owns them; the statement only keeps the
// pointer.
Enciende::Enciende(Expression* o) : CommandStatement(Kind::Enciende), operand(o) {}

void Enciende::print(int depth, const ListingSink& log) const
{
    head(log, depth, "+ ENCIENDE\r\n");
    // The operand is printed one level deeper so that it nests under the ENCIENDE line.
    operand->print(depth + 1, log);
}

void Enciende::generate(IntermediateCode& code) const
{
    // The keyword precedes the operand's items, giving prefix order.
    code.keyword(IntermediateCode::Enciende);
    operand->generate(code);
}

Apaga::Apaga(Expression* o) : CommandStatement(Kind::Apaga), operand(o) {}

void Apaga::print(int depth, const ListingSink& log) const
{
    head(log, depth, "+ APAGA\r\n");
    operand->print(depth + 1, log);
}

void Apaga::generate(IntermediateCode& code) const
{
    code.keyword(IntermediateCode::Apaga);
    operand->generate(code);
}

Regula::Regula(Expression* f, Expression* s) : CommandStatement(Kind::Regula), first(f), second(s) {}

void Regula::print(int depth, const ListingSink& log) const
{
    head(log, depth, "+ REGULA");  // no line end: the listing has always shown it so
    // Output first, then level, the same order generate uses.
    first->print(depth + 1, log);
    second->print(depth + 1, log);
}

void Regula::generate(IntermediateCode& code) const
{
    code.keyword(IntermediateCode::Regula);
    first->generate(code);
    second->generate(code);
}

Espera::Espera(Expression* o) : CommandStatement(Kind::Espera), operand(o) {}

void Espera::print(int depth, const ListingSink& log) const
{
    head(log, depth, "+ ESPERA\r\n");
    operand->print(depth + 1, log);
}

void Espera::generate(IntermediateCode& code) const
{
    code.keyword(IntermediateCode::Espera);
    operand->generate(code);
}

EnviaTelegrama::EnviaTelegrama(GroupAddressLiteral* a, Dpt* d, Expression* v, Ident* o)
    : CommandStatement(Kind::EnviaTelegrama), address(a), dpt(d), value(v), option(o)
{
}

void EnviaTelegrama::print(int depth, const ListingSink& log) const
{
    // Address, datapoint type, value and option are printed in the order they are generated.
    head(log, depth, "+ ENVIAR_TELEGRAMA\r\n");
    address->print(depth + 1, log);
    dpt->print(depth + 1, log);
    value->print(depth + 1, log);
    option->print(depth + 1, log);
}

void EnviaTelegrama::generate(IntermediateCode& code) const
{
    // The four operands always follow the keyword in this order.
    code.keyword(IntermediateCode::EnviaTelegrama);
    address->generate(code);
    dpt->generate(code);
    value->generate(code);
    option->generate(code);
}

Goto::Goto(Ident* t) : Statement(Kind::Goto), target(t) {}

void Goto::print(int depth, const ListingSink& log) const
{
    head(log, depth, "+ GOTO\r\n");
    target->print(depth + 1, log);
}

void Goto::generate(IntermediateCode& code) const
{
    code.keyword(IntermediateCode::Goto);
    // The name is emitted together with the number parseGoto stored in `symbol`, the same number
    // its Label's identifier carries, so the code matches a jump to its target by number.
    code.operand(target->name, target->symbol);
}

Label::Label(Ident* n) : Statement(Kind::Label), name(n) {}

void Label::print(int depth, const ListingSink& log) const
{
    head(log, depth, "+ ETIQUETA\r\n");
    name->print(depth + 1, log);
}

void Label::generate(IntermediateCode& code) const
{
    code.keyword(IntermediateCode::Label);
    // The number comes from the name table, so a Label and every Goto that names it emit the same
    // symbol.
    code.operand(name->name, name->symbol);
}

Condition::Condition(Expression* l, std::string_view o, Expression* r) : left(l), op(o), right(r)
{
}

void Condition::print(int depth, const ListingSink& log) const
{
    head(log, depth, "+ CONDICION\r\n");
    left->print(depth + 1, log);
    if (log.write)
        log.write(tree::indent(depth) + "\t+ op(" + tree::decoded(op) + ")\r\n");
    right->print(depth + 1, log);
}

If::If(Condition* c, Statement* s) : Statement(Kind::If), condition(c), statement(s) {}

void If::print(int depth, const ListingSink& log) const
{
    head(log, depth, "+ If\r\n");
    condition->print(depth + 1, log);
    // `statement` is null for a lone ";", and then only the condition is listed.
    if (statement)
        statement->print(depth + 1, log);
}

void If::generate(IntermediateCode& code) const
{
    // One keyword for each of the six operators parseRelOp produces; the loop stops at the first
    // match.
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
    // For "if (n >= 2) APAGA y;" the items are Get, n, 2, Apaga, y, EndIf.
    condition->left->generate(code);
    condition->right->generate(code);
    if (statement)
        statement->generate(code);
    // EndIf closes the guarded part even when the statement is empty.
    code.keyword(IntermediateCode::EndIf);
}

Asigna::Asigna(Ident* t, Expression* e) : Statement(Kind::Asigna), target(t), expression(e) {}

void Asigna::print(int depth, const ListingSink& log) const
{
    head(log, depth, "+ ASIGNA\r\n");
    target->print(depth + 1, log);
    expression->print(depth + 1, log);
}

void Asigna::generate(IntermediateCode& code) const
{
    code.keyword(IntermediateCode::Asigna);
    // The target's items come before the expression's, the same order as the listing.
    target->generate(code);
    expression->generate(code);
}
