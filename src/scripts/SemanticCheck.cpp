#include "scripts/SemanticCheck.h"

#include "scripts/ScriptNumbers.h"
#include "scripts/SyntaxAnalysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

enum class NameKind { Variable, Output, Other };

// The group address of a literal, negative when a part is out of range. The
// scanner only gives three runs of digits between slashes; any other text is
// refused too. Long runs (leading zeros) are read whole, saturating.
int groupAddress(std::string_view text)
{
    constexpr std::array<int, 3> kMaximum = {31, 7, 255};
    constexpr std::array<int, 3> kShift = {11, 8, 0};
    int result = 0;
    std::size_t start = 0;
    for (std::size_t part = 0; part < 3; ++part) {
        std::size_t end = start;
        int value = 0;
        for (; end < text.size() && text[end] >= '0' && text[end] <= '9'; ++end)
            value = std::min(value * 10 + (text[end] - '0'), 1000);
        const bool last = part == 2;
        if (end == start || (last ? end != text.size() : (end >= text.size() || text[end] != '/')))
            return -1;
        if (value > kMaximum[part])
            return -1;
        result |= value << kShift[part];
        start = end + 1;
    }
    return result;
}

std::string quoted(std::string_view text)
{
    return std::string("\"") + tree::decoded(text) + "\"";
}

using ExprKind = Expression::Kind;

bool isArithmetic(const Expression& e)
{
    return e.kind == ExprKind::Arithmetic;
}

bool isConstant(const Expression& e)
{
    return e.kind == ExprKind::IntConstant || e.kind == ExprKind::RealConstant;
}

// The name of an identifier node; null for every other node.
const Ident* asIdent(const Expression& e)
{
    return e.kind == ExprKind::Ident ? static_cast<const Ident*>(&e) : nullptr;
}

std::string_view constantLiteral(const Expression& e)
{
    if (e.kind == ExprKind::IntConstant)
        return static_cast<const IntConstant&>(e).text;
    if (e.kind == ExprKind::RealConstant)
        return static_cast<const RealConstant&>(e).text;
    return {};
}

// The operand checks: what each statement's operands may be so that the image
// encodes them as written.
class OperandCheck {
public:
    explicit OperandCheck(std::vector<std::string>& errors) : errors_(errors) {}

    bool failed() const { return failed_; }

    void statement(const Statement& node)
    {
        using Kind = Statement::Kind;
        switch (node.kind) {
        case Kind::Asigna: {
            const auto& s = static_cast<const Asigna&>(node);
            variable(*s.target, false);
            expression(*s.expression);
            temporaries(peak(*s.expression, 0), node.line);
            break;
        }
        case Kind::If: {
            const auto& s = static_cast<const If&>(node);
            const Condition& c = *s.condition;
            expression(*c.left);
            expression(*c.right);
            const int left = peak(*c.left, 0);
            const int right = peak(*c.right, isArithmetic(*c.left) ? 1 : 0);
            temporaries(std::max({left, right, 1}), node.line);
            if (s.statement)
                statement(*s.statement);
            break;
        }
        case Kind::Enciende:
            switchable(*static_cast<const Enciende&>(node).operand);
            break;
        case Kind::Apaga:
            switchable(*static_cast<const Apaga&>(node).operand);
            break;
        case Kind::Regula: {
            const auto& s = static_cast<const Regula&>(node);
            regulate(*s.first, *s.second);
            break;
        }
        case Kind::Espera: {
            const Expression& operand = *static_cast<const Espera&>(node).operand;
            if (!constant(operand, 0, 65535))
                variable(operand, true);
            break;
        }
        case Kind::EnviaTelegrama:
            telegram(static_cast<const EnviaTelegrama&>(node));
            break;
        case Kind::Goto:
        case Kind::Label:
            break;  // they carry only label names, which the name checks covered
        }
    }

private:
    // The constant as the code generator reads it back from the intermediate code.
    static std::optional<int> generatorValue(const Expression& e)
    {
        // A whole number below 1e9 reads back as itself ("N.00" up to the '.').
        if (e.value >= 0.0f && e.value < 1e9f && e.value == std::floor(e.value))
            return static_cast<int>(e.value);
        return scriptnumbers::readInteger(tree::constantText(e.value));
    }

    static NameKind kind(std::string_view name)
    {
        switch (LexicalAnalysis::reservedKind(name)) {
        case LexicalAnalysis::ReservedKind::Variable:
            return NameKind::Variable;
        case LexicalAnalysis::ReservedKind::Output:
            return NameKind::Output;
        case LexicalAnalysis::ReservedKind::None:
            break;
        }
        return NameKind::Other;
    }

    void fail(int line, const std::string& text)
    {
        errors_.push_back(lineError(line, text));
        failed_ = true;
    }

    // A constant operand: true when `e` is one (reported when out of range).
    bool constant(const Expression& e, int low, int high)
    {
        if (!isConstant(e))
            return false;
        const std::optional<int> value = generatorValue(e);
        if (!value || *value < low || *value > high)
            fail(e.line, std::string("Constant ") + quoted(constantLiteral(e)) + " out of range (" +
                             std::to_string(low) + " to " + std::to_string(high) + ")");
        return true;
    }

    // A name that must be a variable (var1..var10, g_var1..g_var32, param).
    void variable(const Expression& e, bool constantAllowed)
    {
        const Ident* ident = asIdent(e);
        if (ident && kind(ident->name) == NameKind::Variable)
            return;
        const std::string_view shown = ident ? ident->name : constantLiteral(e);
        fail(e.line, std::string(constantAllowed ? "Expected a variable or a constant, not "
                                                 : "Expected a variable, not ") +
                         quoted(shown));
    }

    // Every leaf of an arithmetic expression: a variable or a two-byte constant.
    void expression(const Expression& e)
    {
        if (isArithmetic(e)) {
            const auto& a = static_cast<const Arithmetic&>(e);
            expression(*a.left);
            expression(*a.right);
            return;
        }
        if (!constant(e, 0, 65535))
            variable(e, true);
    }

    // Temporaries alive at once while `e` is computed with `live` already taken:
    // each operation frees its operands' results and takes one for its own.
    static int peak(const Expression& e, int live)
    {
        if (!isArithmetic(e))
            return live;
        const auto* a = static_cast<const Arithmetic*>(&e);
        const int left = peak(*a->left, live);
        const int right = peak(*a->right, live + (isArithmetic(*a->left) ? 1 : 0));
        return std::max({left, right, live + 1});
    }

    void temporaries(int needed, int line)
    {
        if (needed > SemanticCheck::kTemporaries)
            fail(line, std::string("Expression too complex (no temporary variable left)"));
    }

    void switchable(const Expression& e)
    {
        const Ident* ident = asIdent(e);
        if (ident && kind(ident->name) != NameKind::Other)
            return;
        fail(e.line, std::string("Expected an output or a variable, not ") +
                         quoted(ident ? ident->name : constantLiteral(e)));
    }

    void regulate(const Expression& output, const Expression& level)
    {
        const Ident* ident = asIdent(output);
        if (!ident || kind(ident->name) != NameKind::Output)
            fail(output.line, std::string("Expected an output, not ") +
                                  quoted(ident ? ident->name : constantLiteral(output)));
        if (!constant(level, 0, 255)) {
            const Ident* name = asIdent(level);
            fail(level.line, std::string("Expected a constant level from 0 to 255, not ") +
                                 quoted(name ? name->name : std::string_view()));
        }
    }

    void telegram(const EnviaTelegrama& node)
    {
        const int address = groupAddress(node.address->name);
        if (address < 0)
            fail(node.address->line,
                 std::string("Group address ") + quoted(node.address->name) + " out of range");
        const Expression& value = *node.value;
        if (!isConstant(value)) {
            variable(value, true);
            return;
        }
        const std::string_view dpt = node.dpt->name;
        if (dpt == "dpt1") {
            // Zero is off, anything else on, whatever its size; only a literal too
            // long for any number has no value to send.
            if (!scriptnumbers::readSwitchValue(tree::constantText(value.value)))
                fail(value.line,
                     std::string("Constant ") + quoted(constantLiteral(value)) + " out of range for dpt1");
        } else if (dpt == "dpt5") {
            constant(value, 0, 255);
        } else if (dpt == "dpt7") {
            constant(value, 0, 65535);
        } else if (!generatorValue(value) ||
                   !scriptnumbers::dpt9Fits(scriptnumbers::readReal(tree::constantText(value.value)))) {
            fail(value.line,
                 std::string("Constant ") + quoted(constantLiteral(value)) + " out of range for dpt9");
        }
    }

    std::vector<std::string>& errors_;
    bool failed_ = false;
};

}  // namespace

namespace {

// Every name used that is neither a label of the script nor reserved (those
// were never kept), in name order, each with the line of its first use.
bool checkUnknownNames(const SyntaxAnalysis& parsed, std::vector<std::string>& errors)
{
    std::vector<std::pair<std::string_view, int>> unknown;
    for (const SyntaxAnalysis::ScriptName& name : parsed.names) {
        if (name.firstUseLine > 0 && name.definitions == 0)
            unknown.emplace_back(name.text, name.firstUseLine);
    }
    std::sort(unknown.begin(), unknown.end());
    for (const auto& [name, line] : unknown)
        errors.push_back(lineError(line, std::string("unrecognized variable ") + quoted(name)));
    return unknown.empty();
}

// One line per pair of definitions i < j (i first, then j), so a label defined
// k times gives k(k-1)/2 lines; capped so that a pathological source cannot
// flood the log.
bool checkRepeatedLabels(const SyntaxAnalysis& parsed, std::vector<std::string>& errors)
{
    const bool anyRepeated = std::any_of(parsed.names.begin(), parsed.names.end(),
                                         [](const SyntaxAnalysis::ScriptName& name) { return name.definitions > 1; });
    if (!anyRepeated)
        return true;
    // How many definitions of each name the check has passed.
    std::vector<int> seen(parsed.names.size(), 0);
    constexpr int kCap = SemanticCheck::kMaxRepeatedLabelLines;
    int repeatedLines = 0;
    for (std::size_t i = 0; i < parsed.labels.size() && repeatedLines < kCap; ++i) {
        const auto number = static_cast<std::size_t>(parsed.labels[i]);
        const SyntaxAnalysis::ScriptName& name = parsed.names[number];
        // This definition pairs with every later one.
        for (int later = ++seen[number]; later < name.definitions && repeatedLines < kCap; ++later, ++repeatedLines)
            errors.push_back(std::string("semantic: label ") + quoted(name.text) +
                             " is repeated. Labels can not be repeated");
    }
    return false;
}

}  // namespace

bool SemanticCheck::run(const SyntaxAnalysis& parsed, const Script& tree, std::vector<std::string>& errors)
{
    if (!checkNames(parsed, errors))
        return false;
    OperandCheck operands(errors);
    for (const Statement* statement : tree.statements)
        operands.statement(*statement);
    return !operands.failed();
}

bool SemanticCheck::checkOperands(const Statement& statement, std::vector<std::string>& errors)
{
    OperandCheck operands(errors);
    operands.statement(statement);
    return !operands.failed();
}

bool SemanticCheck::checkNames(const SyntaxAnalysis& parsed, std::vector<std::string>& errors)
{
    bool ok = checkUnknownNames(parsed, errors);
    ok = checkRepeatedLabels(parsed, errors) && ok;
    for (const int target : parsed.gotoTargets) {
        const SyntaxAnalysis::ScriptName& name = parsed.names[static_cast<std::size_t>(target)];
        if (name.definitions == 0) {
            errors.push_back(std::string("semantic: label ") + quoted(name.text) + " doesn't exist");
            ok = false;
        }
    }
    return ok;
}
