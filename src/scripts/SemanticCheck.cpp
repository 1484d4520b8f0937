#include "scripts/SemanticCheck.h"

#include "core/Global.h"
#include "core/Windows1252.h"
#include "scripts/ScriptNumbers.h"
#include "scripts/SyntaxAnalysis.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

enum class NameKind { Variable, Output, Other };

QString quoted(const std::string& text)
{
    return QStringLiteral("\"") + Windows1252::decode(text) + QStringLiteral("\"");
}

// The operand checks: what each statement's operands may be so that the image
// encodes them as written.
class OperandCheck {
public:
    OperandCheck(const std::vector<std::string>& reservedNames, QStringList& errors) : errors_(errors)
    {
        // The reserved list holds the 43 variable names first, then the 16 outputs.
        for (std::size_t i = 0; i < reservedNames.size(); ++i)
            (reservedNames[i][0] == 'o' ? outputs_ : variables_).insert(reservedNames[i]);
    }

    bool failed() const { return failed_; }

    void statement(const Sentencia& node)
    {
        if (const auto* s = dynamic_cast<const Asigna*>(&node)) {
            variable(*s->target, false);
            expression(*s->expression);
            temporaries(peak(*s->expression, 0), node.line);
        } else if (const auto* s = dynamic_cast<const If*>(&node)) {
            const Condicion& c = *s->condition;
            expression(*c.left);
            expression(*c.right);
            const int left = peak(*c.left, 0);
            const int right = peak(*c.right, isArithmetic(*c.left) ? 1 : 0);
            temporaries(std::max({left, right, 1}), node.line);
            if (s->statement)
                statement(*s->statement);
        } else if (const auto* s = dynamic_cast<const Enciende*>(&node)) {
            switchable(*s->operand);
        } else if (const auto* s = dynamic_cast<const Apaga*>(&node)) {
            switchable(*s->operand);
        } else if (const auto* s = dynamic_cast<const Regula*>(&node)) {
            regulate(*s->first, *s->second);
        } else if (const auto* s = dynamic_cast<const Espera*>(&node)) {
            if (!constant(*s->operand, 0, 65535))
                variable(*s->operand, true);
        } else if (const auto* s = dynamic_cast<const EnviaTelegrama*>(&node)) {
            telegram(*s);
        }
        // Goto and Label carry only label names, which the name checks covered.
    }

private:
    static bool isArithmetic(const Expresion& e) { return dynamic_cast<const Aritmetica*>(&e) != nullptr; }
    static bool isConstant(const Expresion& e)
    {
        return dynamic_cast<const CteInt*>(&e) != nullptr || dynamic_cast<const CteReal*>(&e) != nullptr;
    }

    static std::string constantLiteral(const Expresion& e)
    {
        if (const auto* c = dynamic_cast<const CteInt*>(&e))
            return c->text;
        if (const auto* c = dynamic_cast<const CteReal*>(&e))
            return c->text;
        return {};
    }

    // The constant as the code generator reads it back from the intermediate code.
    static std::optional<int> generatorValue(const Expresion& e)
    {
        return scriptnumbers::readInteger(tree::constantText(e.value));
    }

    NameKind kind(const std::string& name) const
    {
        if (variables_.count(name))
            return NameKind::Variable;
        if (outputs_.count(name))
            return NameKind::Output;
        return NameKind::Other;
    }

    void fail(int line, const QString& text)
    {
        errors_.append(lineError(line, text));
        failed_ = true;
    }

    // A constant operand: true when `e` is one (reported when out of range).
    bool constant(const Expresion& e, int low, int high)
    {
        if (!isConstant(e))
            return false;
        const std::optional<int> value = generatorValue(e);
        if (!value || *value < low || *value > high)
            fail(e.line, QStringLiteral("Constant ") + quoted(constantLiteral(e)) + QStringLiteral(" out of range (") +
                             QString::number(low) + QStringLiteral(" to ") + QString::number(high) +
                             QStringLiteral(")"));
        return true;
    }

    // A name that must be a variable (var1..var10, g_var1..g_var32, param).
    void variable(const Expresion& e, bool constantAllowed)
    {
        const auto* ident = dynamic_cast<const Ident*>(&e);
        if (ident && kind(ident->name) == NameKind::Variable)
            return;
        const std::string shown = ident ? ident->name : constantLiteral(e);
        fail(e.line, QLatin1String(constantAllowed ? "Expected a variable or a constant, not "
                                                   : "Expected a variable, not ") +
                         quoted(shown));
    }

    // Every leaf of an arithmetic expression: a variable or a two-byte constant.
    void expression(const Expresion& e)
    {
        if (const auto* a = dynamic_cast<const Aritmetica*>(&e)) {
            expression(*a->left);
            expression(*a->right);
            return;
        }
        if (!constant(e, 0, 65535))
            variable(e, true);
    }

    // Temporaries alive at once while `e` is computed with `live` already taken:
    // each operation frees its operands' results and takes one for its own.
    static int peak(const Expresion& e, int live)
    {
        const auto* a = dynamic_cast<const Aritmetica*>(&e);
        if (!a)
            return live;
        const int left = peak(*a->left, live);
        const int right = peak(*a->right, live + (isArithmetic(*a->left) ? 1 : 0));
        return std::max({left, right, live + 1});
    }

    void temporaries(int needed, int line)
    {
        if (needed > SemanticCheck::kTemporaries)
            fail(line, QStringLiteral("Expression too complex (no temporary variable left)"));
    }

    void switchable(const Expresion& e)
    {
        const auto* ident = dynamic_cast<const Ident*>(&e);
        if (ident && kind(ident->name) != NameKind::Other)
            return;
        fail(e.line, QStringLiteral("Expected an output or a variable, not ") +
                         quoted(ident ? ident->name : constantLiteral(e)));
    }

    void regulate(const Expresion& output, const Expresion& level)
    {
        const auto* ident = dynamic_cast<const Ident*>(&output);
        if (!ident || kind(ident->name) != NameKind::Output)
            fail(output.line,
                 QStringLiteral("Expected an output, not ") + quoted(ident ? ident->name : constantLiteral(output)));
        if (!constant(level, 0, 255)) {
            const auto* name = dynamic_cast<const Ident*>(&level);
            fail(level.line, QStringLiteral("Expected a constant level from 0 to 255, not ") +
                                 quoted(name ? name->name : std::string()));
        }
    }

    void telegram(const EnviaTelegrama& node)
    {
        const int address = parseGroupAddress(Windows1252::decode(node.address->name));
        if (address < 0)
            fail(node.address->line, QStringLiteral("Group address ") + quoted(node.address->name) +
                                         QStringLiteral(" out of range"));
        const Expresion& value = *node.value;
        if (!isConstant(value)) {
            variable(value, true);
            return;
        }
        const std::string& dpt = node.dpt->name;
        if (dpt == "dpt1") {
            // Zero is off, anything else on, whatever its size; only a literal too
            // long for any number has no value to send.
            if (!scriptnumbers::readSwitchValue(tree::constantText(value.value)))
                fail(value.line, QStringLiteral("Constant ") + quoted(constantLiteral(value)) +
                                     QStringLiteral(" out of range for dpt1"));
        } else if (dpt == "dpt5") {
            constant(value, 0, 255);
        } else if (dpt == "dpt7") {
            constant(value, 0, 65535);
        } else if (!generatorValue(value) ||
                   !scriptnumbers::dpt9Fits(scriptnumbers::readReal(tree::constantText(value.value)))) {
            fail(value.line, QStringLiteral("Constant ") + quoted(constantLiteral(value)) +
                                 QStringLiteral(" out of range for dpt9"));
        }
    }

    QStringList& errors_;
    std::unordered_set<std::string> variables_;
    std::unordered_set<std::string> outputs_;
    bool failed_ = false;
};

}  // namespace

bool SemanticCheck::run(const SyntaxAnalysis& parsed, const Script& tree, QStringList& errors)
{
    bool ok = true;
    const auto& reserved = parsed.lexer.reservedNames;

    const std::unordered_set<std::string> defined(parsed.labels.begin(), parsed.labels.end());
    const std::unordered_set<std::string> reservedSet(reserved.begin(), reserved.end());
    for (const auto& [name, line] : parsed.usedIdentifiers) {
        if (!defined.count(name) && !reservedSet.count(name)) {
            errors.append(lineError(line, QStringLiteral("unrecognized variable ") + quoted(name)));
            ok = false;
        }
    }

    // One line per pair of definitions i < j (i first, then j), so a label defined
    // k times gives k(k-1)/2 lines; capped so that a pathological source cannot
    // flood the log.
    std::unordered_map<std::string, std::vector<std::size_t>> positions;
    for (std::size_t i = 0; i < parsed.labels.size(); ++i)
        positions[parsed.labels[i]].push_back(i);
    std::unordered_map<std::string, std::size_t> seen;
    int repeatedLines = 0;
    for (std::size_t i = 0; i < parsed.labels.size() && repeatedLines < kMaxRepeatedLabelLines; ++i) {
        const std::string& name = parsed.labels[i];
        const std::vector<std::size_t>& where = positions[name];
        for (std::size_t later = ++seen[name]; later < where.size() && repeatedLines < kMaxRepeatedLabelLines;
             ++later, ++repeatedLines) {
            errors.append(QStringLiteral("semantic: label ") + quoted(name) +
                          QStringLiteral(" is repeated. Labels can not be repeated"));
            ok = false;
        }
    }

    for (const std::string& target : parsed.gotoTargets) {
        if (!defined.count(target)) {
            errors.append(QStringLiteral("semantic: label ") + quoted(target) + QStringLiteral(" doesn't exist"));
            ok = false;
        }
    }

    if (!ok)
        return false;
    OperandCheck operands(reserved, errors);
    for (const auto& statement : tree.statements)
        operands.statement(*statement);
    return !operands.failed();
}
