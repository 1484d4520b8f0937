/*
 * Recursive-descent parser over the lexer's tokens. The constructor scans the first token, and
 * parse builds a Script and runs parseProgram until STOP or the first error that clears `ok`.
 * While parsing, every identifier that is not reserved enters the name table with its first-use
 * line; label definitions and goto targets are listed by name number for SemanticCheck, which
 * checkSemantics runs. The nesting limits set `aborted`, after which every rule returns at once.
 * With a statementParsed callback each statement is handed over and the tree's nodes released,
 * instead of being kept in the script.
 */
#include "scripts/SyntaxAnalysis.h"

#include "scripts/SemanticCheck.h"
#include "scripts/TokenCode.h"

#include <utility>

namespace {

// Adapts a C-string message to lineError.
std::string lineMessage(int line, const char* text)
{
    return lineError(line, std::string(text));
}

constexpr const char* kExpectedSemicolon = "Expected \";\" after expression";
constexpr const char* kExpressionTooDeep = "Expression too long or too deeply nested\n";
constexpr const char* kIfsTooDeep = "Too many nested ifs\n";

// Gives the nesting level back on every way out of a rule that entered one.
class NestingGuard {
public:
    // A null counter means enter() refused the level, so there is nothing to give back.
    explicit NestingGuard(int* counter) : counter_(counter) {}
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    // Runs on every return from the guarded rule, including early ones, so the count always
    // matches the nesting actually entered.
    ~NestingGuard()
    {
        if (counter_)
            --*counter_;
    }
    // True only when the level was entered; the rule returns at once otherwise.
    explicit operator bool() const { return counter_ != nullptr; }

private:
    int* counter_;
};

}  // namespace

std::string lineError(int line, const std::string& text)
{
    return std::string("Error line(") + std::to_string(line) + "): " + text;
}

SyntaxAnalysis::SyntaxAnalysis(std::string source, TextSink sink) : log(std::move(sink))
{
    // Room for the names of a script that is mostly labels and gotos (up to
    // about one new name in every 64 bytes), so that the tables of a large
    // script are not copied and rehashed as they grow.
    const std::size_t expectedNames = source.size() / 64;
    names.reserve(expectedNames);
    nameNumbers.reserve(expectedNames);
    labels.reserve(expectedNames);
    gotoTargets.reserve(expectedNames);
    // This comes after the sizes are reserved, since those read source.size() and the move leaves
    // `source` unspecified.
    lexer.setInput(std::move(source));
    ok = true;
    // currentToken always holds the lookahead: each rule reads it first and calls advance() to
    // move on.
    currentToken = lexer.scan();
}

void SyntaxAnalysis::advance()
{
    currentToken = lexer.scan();
}

// A new name gets the next free number, the table's current size, and one entry in `names`; a
// repeated name returns its earlier number and adds nothing. The first name is 0, a second
// distinct one is 1.
int SyntaxAnalysis::nameNumber(std::string_view name)
{
    const int next = static_cast<int>(names.size());
    const int number = nameNumbers.tryEmplace(name, next);
    if (number == next)
        names.push_back({name});
    return number;
}

int SyntaxAnalysis::record(std::string_view name)
{
    // A reserved name is never reported as unknown: only the others are kept.
    if (LexicalAnalysis::reservedKind(name) != LexicalAnalysis::ReservedKind::None)
        return -1;
    // firstUseLine stays 0 until the name's first recording, so 0 means "not yet seen".
    const int number = nameNumber(name);
    int& firstUse = names[static_cast<std::size_t>(number)].firstUseLine;
    if (firstUse == 0)
        firstUse = lexer.line;  // the first recording wins
    return number;
}

void SyntaxAnalysis::error(const std::string& text)
{
    // Every error clears `ok`; parseProgram stops after the statement in which it happened.
    errors.push_back(text);
    ok = false;
}

// Only tests the token: the caller advances past it, so a failure leaves the offending token as
// the lookahead.
bool SyntaxAnalysis::expect(int token, const char* message)
{
    if (currentToken == token)
        return true;
    error(lineMessage(lexer.line, message));
    return false;
}

std::string SyntaxAnalysis::lexemeText() const
{
    return tree::decoded(lexer.lexemeView());
}

bool SyntaxAnalysis::enter(int& level, const char* limitMessage)
{
    // Once aborted, later calls fail silently, so the limit is reported only once.
    if (aborted)
        return false;
    // Reaching kMaxNesting aborts the whole parse, not only this rule.
    if (level >= kMaxNesting) {
        error(lineMessage(lexer.line, limitMessage));
        aborted = true;
        return false;
    }
    ++level;
    return true;
}

std::unique_ptr<Script> SyntaxAnalysis::parse()
{
    // A second parse starts with a clear flag, but the errors of earlier runs are kept.
    ok = true;
    auto script = statementParsed ? std::make_unique<Script>(lexer.sharedSource(), Script::StatementAtATime{})
                                  : std::make_unique<Script>(lexer.sharedSource());
    tree = script.get();
    // Empty input is a correct, empty script.
    if (currentToken == STOP) {
        if (log)
            log("Syntax is correct\n");
        return script;
    }
    parseProgram();
    if (currentToken == STOP && ok && log)
        log("Syntax is correct\n");
    // Tokens left after the last statement are reported with the line only.
    if (currentToken != STOP) {
        errors.push_back(std::string("Error line(") + std::to_string(lexer.line) + ")");
        ok = false;
    }
    return script;
}

void SyntaxAnalysis::parseProgram()
{
    do {
        Statement* statement = parseStatement();
        // A lone ";" yields no statement: it is simply left out of the tree.
        if (statement && statementParsed) {
            // The callback sees only statements parsed without error, but the nodes are released
            // either way, so memory stays bounded to one statement.
            if (ok)
                statementParsed(*statement);
            tree->releaseNodes();
        } else if (statement) {
            tree->statements.push_back(statement);
        }
        // Steps past the ";" that ended the statement, or the ":" of a label.
        advance();
    } while (currentToken != STOP && ok);
}

Statement* SyntaxAnalysis::parseStatement()
{
    // Taken before any advance, so the statement's line is that of its first token.
    const int line = lexer.tokenLine;
    Statement* node = nullptr;
    switch (currentToken) {
    case IDENT: {
        const std::string_view name = lexer.lexemeView();
        // The identifier is recorded before it is known to be an assignment target or a label; a
        // reserved name gives -1.
        const int number = record(name);
        advance();
        if (currentToken == IGUAL) {
            advance();
            Expression* expression = parseExpression();
            if (expression) {
                Ident* target = tree->make<Ident>(name);
                target->line = line;
                node = tree->make<Asigna>(target, expression);
            }
            if (currentToken != SEMICOLON && !aborted)
                error(lineMessage(lexer.line - 1, kExpectedSemicolon));
        } else {
            // The ":" is not consumed here; parseProgram's advance skips it as it skips the ";" of
            // the other statements. Without a ":" the error is reported, but the Label is still
            // built.
            if (currentToken != COLON)
                error(lineMessage(lexer.line, "Unrecognized ident or expected \":\" if it's a label\n"));
            // A label may have a reserved name, which record() does not keep.
            const int labelNumber = number >= 0 ? number : nameNumber(name);
            // Definitions are counted, not rejected: SemanticCheck finds the duplicates from this
            // count.
            ++names[static_cast<std::size_t>(labelNumber)].definitions;
            labels.push_back(labelNumber);
            Ident* label = tree->make<Ident>(name);
            label->line = line;
            label->symbol = labelNumber;
            node = tree->make<Label>(label);
        }
        break;
    }
    case IF: {
        // The guard keeps ifNesting raised for the whole If, including its nested statement, and
        // lowers it on return.
        const NestingGuard guard(enter(ifNesting, kIfsTooDeep) ? &ifNesting : nullptr);
        if (!guard)
            return nullptr;
        node = parseIf();
        // Not fatal: it only stays in the list, which the semantic check clears.
        if (currentToken != SEMICOLON && !aborted)
            errors.push_back(std::string("Error near line(") + std::to_string(lexer.line) +
                             "): " + std::string(kExpectedSemicolon));
        break;
    }
    case GOTO:
        node = parseGoto();
        if (currentToken != SEMICOLON && !aborted)
            error(lineMessage(lexer.line, kExpectedSemicolon));
        break;
    default:
        node = parseCommand();
        if (currentToken != SEMICOLON && !aborted)
            error(lineMessage(lexer.line, kExpectedSemicolon));
        break;
    }
    if (node)
        node->line = line;
    return node;
}

Statement* SyntaxAnalysis::parseIf()
{
    // Skips the IF keyword itself.
    advance();
    if (!expect(PAREN_OPEN, "Expected \"(\"\n"))
        return nullptr;
    advance();
    Condition* condition = parseCondition();
    if (aborted)
        return nullptr;
    if (!expect(PAREN_CLOSE, "Expected \")\"\n"))
        return nullptr;
    advance();
    // The nested statement does not consume its ";", so in "if (c) x = 1;" one ";" ends both the
    // inner statement and the If.
    Statement* statement = parseStatement();
    // The nested statement has already been parsed here, so its errors and recorded names stand
    // even when no If is built.
    if (!condition || aborted)
        return nullptr;
    // A missing statement is the empty statement (a lone ";") unless parsing failed.
    if (!statement && !ok)
        return nullptr;
    return tree->make<If>(condition, statement);
}

Statement* SyntaxAnalysis::parseGoto()
{
    advance();
    // The target rule, with the name looked up once for both its lists.
    if (currentToken != IDENT && currentToken != RW_OPTION) {
        error(lineMessage(lexer.line, "Expected \"ident\" after expression\n"));
        return nullptr;
    }
    const std::string_view name = lexer.lexemeView();
    int number = currentToken == IDENT ? record(name) : -1;  // option words are not recorded
    if (number < 0)
        number = nameNumber(name);
    // Every goto is listed, repeats included, so each one's target is checked.
    gotoTargets.push_back(number);
    Ident* target = tree->make<Ident>(name);
    target->line = lexer.tokenLine;
    target->symbol = number;
    advance();
    return tree->make<Goto>(target);
}

Condition* SyntaxAnalysis::parseCondition()
{
    // The right side is still parsed after a missing operator, so its errors are reported too; any
    // missing part yields no Condition.
    Expression* left = parseExpression();
    if (aborted)
        return nullptr;
    const std::string_view op = parseRelOp();
    Expression* right = parseExpression();
    if (!left || !right || op.empty())
        return nullptr;
    return tree->make<Condition>(left, op, right);
}

std::string_view SyntaxAnalysis::parseRelOp()
{
    // The texts are string literals, so the returned view stays valid for as long as the Condition
    // holds it.
    const char* text = nullptr;
    switch (currentToken) {
    case IGUALIGUAL:
        text = "==";
        break;
    case DISTINTO:
        text = "!=";
        break;
    case MENOR:
        text = "<";
        break;
    case MENORIGUAL:
        text = "<=";
        break;
    case MAYOR:
        text = ">";
        break;
    case MAYORIGUAL:
        text = ">=";
        break;
    // No advance on error; the empty view tells parseCondition that the operator was missing.
    default:
        error(std::string("Error line(") + std::to_string(lexer.line) +
              "): Expected \"conditional operator\" before \"" + lexemeText() + "\"\n");
        return {};
    }
    advance();
    return text;
}

Expression* SyntaxAnalysis::combine(Expression* left, const char* op, Expression* right)
{
    if (!left || !right || aborted)
        return nullptr;
    // The combined node takes its left operand's line, so a sum that spans lines reports where it
    // starts.
    const int line = left->line;
    Arithmetic* node = tree->make<Arithmetic>(left, op, right);
    // The height limit bounds how far a long left-folded chain can grow, which the nesting count
    // cannot see because the loop does not recurse.
    if (node->height > kMaxNesting) {
        error(lineMessage(lexer.line, kExpressionTooDeep));
        aborted = true;
        return nullptr;
    }
    node->line = line;
    return node;
}

// One precedence level: operands of the next level joined by this level's two
// operators, folded from the left, so that a + b - c is (a + b) - c and a long
// chain holds one temporary at a time.
Expression* SyntaxAnalysis::parseLevel(const OperatorLevel& level)
{
    Expression* left = (this->*level.operand)();
    while (!aborted) {
        const char* op = currentToken == level.firstToken    ? level.firstOperator
                         : currentToken == level.secondToken ? level.secondOperator
                                                             : nullptr;
        if (!op)
            break;
        advance();
        Expression* right = (this->*level.operand)();
        left = combine(left, op, right);
    }
    return aborted ? nullptr : left;
}

// expression: terms joined by "+" and "-".
Expression* SyntaxAnalysis::parseExpression()
{
    // Each "(" re-enters parseExpression, so expressionNesting counts parenthesis depth.
    const NestingGuard guard(enter(expressionNesting, kExpressionTooDeep) ? &expressionNesting : nullptr);
    if (!guard)
        return nullptr;
    // `operand` points to parseTerm, and parseTerm's level points to parseFactor, so each level
    // parses the tighter one.
    static constexpr OperatorLevel kSums{SUMA, "+", RESTA, "-", &SyntaxAnalysis::parseTerm};
    return parseLevel(kSums);
}

// term: factors joined by "*" and "/".
Expression* SyntaxAnalysis::parseTerm()
{
    static constexpr OperatorLevel kProducts{MULTIPLICACION, "*", DIVISION, "/", &SyntaxAnalysis::parseFactor};
    return parseLevel(kProducts);
}

Expression* SyntaxAnalysis::parseFactor()
{
    if (aborted)
        return nullptr;
    const int line = lexer.tokenLine;
    Expression* node = nullptr;
    switch (currentToken) {
    case CTE_INT:
        node = tree->make<IntConstant>(lexer.lexemeView());
        advance();
        break;
    case CTE_REAL:
        node = tree->make<RealConstant>(lexer.lexemeView());
        advance();
        break;
    case PAREN_OPEN: {
        advance();
        Expression* inner = parseExpression();
        if (aborted)
            return nullptr;
        if (!expect(PAREN_CLOSE, "Expected \")\"\n"))
            return nullptr;
        advance();
        // A parenthesized expression adds no node of its own and keeps its inner line.
        return inner;
    }
    case IDENT: {
        const std::string_view name = lexer.lexemeView();
        advance();
        record(name);
        node = tree->make<Ident>(name);
        break;
    }
    default:
        error(std::string("Error line(") + std::to_string(lexer.line) + "): Expected \"ident\" before \"" +
              lexemeText() + "\"\n");
        return nullptr;
    }
    // All three node cases get the line of their token, which was read before advancing.
    node->line = line;
    return node;
}

Statement* SyntaxAnalysis::parseCommand()
{
    switch (currentToken) {
    case ENCIENDE:
    case APAGA: {
        // ENCIENDE and APAGA share one rule and differ only in the node made.
        const bool on = currentToken == ENCIENDE;
        advance();
        Expression* value = parseValue();
        if (!value)
            return nullptr;
        if (on)
            return tree->make<Enciende>(value);
        return tree->make<Apaga>(value);
    }
    case REGULA: {
        advance();
        // Both values are parsed before either is tested, so an error in the first still lets the
        // second be read.
        Expression* first = parseValue();
        Expression* second = parseValue();
        if (!first || !second)
            return nullptr;
        return tree->make<Regula>(first, second);
    }
    case ENVIA_TELEGRAMA: {
        advance();
        if (!expect(PAREN_OPEN, "Expected \"(\"\n"))
            return nullptr;
        advance();
        if (!expect(DIR_GRUPO, "Expected \"GROUP ADDRESS\"\n"))
            return nullptr;
        GroupAddressLiteral* address = tree->make<GroupAddressLiteral>(lexer.lexemeView());
        address->line = lexer.tokenLine;
        advance();
        if (!expect(COMA, "Expected \",\"\n"))
            return nullptr;
        advance();
        if (!expect(DPT, "Expected \"DPT\"\n"))
            return nullptr;
        Dpt* dpt = tree->make<Dpt>(lexer.lexemeView());
        dpt->line = lexer.tokenLine;
        advance();
        if (!expect(COMA, "Expected \",\"\n"))
            return nullptr;
        advance();
        // A failed value is only acted on after the rest of the call has been checked.
        Expression* value = parseValue();
        if (!expect(COMA, "Expected \",\"\n"))
            return nullptr;
        advance();
        if (!expect(RW_OPTION, "Expected \"r/w option\"\n"))
            return nullptr;
        // The expect above ensures an option word here, which parseIdentOrOption does not record
        // as a name.
        Ident* option = parseIdentOrOption();
        if (!expect(PAREN_CLOSE, "Expected \")\"\n"))
            return nullptr;
        advance();
        if (!value || !option)
            return nullptr;
        return tree->make<EnviaTelegrama>(address, dpt, value, option);
    }
    default:
        // Every other token goes to parseWait, the ";" of an empty statement included.
        return parseWait();
    }
}

Statement* SyntaxAnalysis::parseWait()
{
    // A non-ESPERA token yields no statement and no error: this is how a lone ";" becomes an empty
    // statement, and any other token is then caught by parseStatement's ";" check.
    if (currentToken != ESPERA)
        return nullptr;
    advance();
    Expression* operand = nullptr;
    // A wait takes an integer constant, an identifier or an option word; a real constant is
    // rejected by parseIdentOrOption.
    if (currentToken == CTE_INT) {
        operand = tree->make<IntConstant>(lexer.lexemeView());
        operand->line = lexer.tokenLine;
        advance();
    } else {
        operand = parseIdentOrOption();
    }
    if (!operand)
        return nullptr;
    return tree->make<Espera>(operand);
}

Expression* SyntaxAnalysis::parseValue()
{
    const int line = lexer.tokenLine;
    Expression* node = nullptr;
    // A value is a single token, with no arithmetic; the token is consumed only on success.
    switch (currentToken) {
    case CTE_INT:
        node = tree->make<IntConstant>(lexer.lexemeView());
        break;
    case CTE_REAL:
        node = tree->make<RealConstant>(lexer.lexemeView());
        break;
    case IDENT:
        record(lexer.lexemeView());
        node = tree->make<Ident>(lexer.lexemeView());
        break;
    default:
        error(lineMessage(lexer.line, "Expected \"digit\" after expression\n"));
        return nullptr;
    }
    node->line = line;
    advance();
    return node;
}

Ident* SyntaxAnalysis::parseIdentOrOption()
{
    if (currentToken != IDENT && currentToken != RW_OPTION) {
        error(lineMessage(lexer.line, "Expected \"ident\" after expression\n"));
        return nullptr;
    }
    if (currentToken == IDENT)
        record(lexer.lexemeView());
    Ident* node = tree->make<Ident>(lexer.lexemeView());
    node->line = lexer.tokenLine;
    advance();
    return node;
}

void SyntaxAnalysis::checkSemantics(const Script& tree)
{
    // The parse's errors are dropped here, the non-fatal If ones included, and `ok` becomes the
    // result of the semantic check alone.
    errors.clear();
    ok = SemanticCheck::run(*this, tree, errors);
    if (ok && log)
        log("Semantic is correct");
}
