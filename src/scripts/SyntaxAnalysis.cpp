#include "scripts/SyntaxAnalysis.h"

#include "core/Windows1252.h"
#include "scripts/SemanticCheck.h"
#include "scripts/TokenCode.h"

#include <utility>

namespace {

QString lineMessage(int line, const char* text)
{
    return lineError(line, QLatin1String(text));
}

constexpr const char* kExpectedSemicolon = "Expected \";\" after expression";
constexpr const char* kExpressionTooDeep = "Expression too long or too deeply nested\n";
constexpr const char* kIfsTooDeep = "Too many nested ifs\n";

// Gives the nesting level back on every way out of a rule that entered one.
class NestingGuard {
public:
    explicit NestingGuard(int* counter) : counter_(counter) {}
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    ~NestingGuard()
    {
        if (counter_)
            --*counter_;
    }
    explicit operator bool() const { return counter_ != nullptr; }

private:
    int* counter_;
};

}  // namespace

QString lineError(int line, const QString& text)
{
    return QStringLiteral("Error line(") + QString::number(line) + QStringLiteral("): ") + text;
}

SyntaxAnalysis::SyntaxAnalysis(std::string source, CompileLog sink) : log(std::move(sink))
{
    lexer.setInput(std::move(source));
    ok = true;
    currentToken = lexer.nextToken();
}

void SyntaxAnalysis::advance()
{
    currentToken = lexer.nextToken();
}

void SyntaxAnalysis::record(const std::string& name)
{
    usedIdentifiers.emplace(name, lexer.line);  // the first recording wins
}

void SyntaxAnalysis::error(const QString& text)
{
    errors.append(text);
    ok = false;
}

bool SyntaxAnalysis::expect(int token, const char* message)
{
    if (currentToken == token)
        return true;
    error(lineMessage(lexer.line, message));
    return false;
}

QString SyntaxAnalysis::lexemeText() const
{
    return Windows1252::decode(lexer.lexeme);
}

bool SyntaxAnalysis::enter(int& level, const char* limitMessage)
{
    if (aborted)
        return false;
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
    ok = true;
    if (currentToken == STOP) {
        if (log)
            log(QStringLiteral("Syntax is correct\n"));
        return std::make_unique<Script>();
    }
    auto script = parseProgram();
    if (currentToken == STOP && ok && log)
        log(QStringLiteral("Syntax is correct\n"));
    if (currentToken != STOP) {
        errors.append(QStringLiteral("Error line(") + QString::number(lexer.line) + QStringLiteral(")"));
        ok = false;
    }
    return script;
}

std::unique_ptr<Script> SyntaxAnalysis::parseProgram()
{
    auto script = std::make_unique<Script>();
    do {
        auto statement = parseStatement();
        // A lone ";" yields no statement: it is simply left out of the tree.
        if (statement)
            script->statements.push_back(std::move(statement));
        advance();
    } while (currentToken != STOP && ok);
    return script;
}

std::unique_ptr<Sentencia> SyntaxAnalysis::parseStatement()
{
    const int line = lexer.tokenLine;
    std::unique_ptr<Sentencia> node;
    switch (currentToken) {
    case IDENT: {
        const std::string name = lexer.lexeme;
        record(name);
        advance();
        if (currentToken == IGUAL) {
            advance();
            auto expression = parseExpression();
            if (expression) {
                auto target = std::make_unique<Ident>(name);
                target->line = line;
                node = std::make_unique<Asigna>(std::move(target), std::move(expression));
            }
            if (currentToken != SEMICOLON && !aborted)
                error(lineMessage(lexer.line - 1, kExpectedSemicolon));
        } else {
            if (currentToken != COLON)
                error(lineMessage(lexer.line, "Unrecognized ident or expected \":\" if it's a label\n"));
            labels.push_back(name);
            auto label = std::make_unique<Ident>(name);
            label->line = line;
            node = std::make_unique<Label>(std::move(label));
        }
        break;
    }
    case IF: {
        const NestingGuard guard(enter(ifNesting, kIfsTooDeep) ? &ifNesting : nullptr);
        if (!guard)
            return nullptr;
        node = parseIf();
        // Not fatal: it only stays in the list, which the semantic check clears.
        if (currentToken != SEMICOLON && !aborted)
            errors.append(QStringLiteral("Error near line(") + QString::number(lexer.line) +
                          QStringLiteral("): ") + QLatin1String(kExpectedSemicolon));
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

std::unique_ptr<Sentencia> SyntaxAnalysis::parseIf()
{
    advance();
    if (!expect(PAREN_OPEN, "Expected \"(\"\n"))
        return nullptr;
    advance();
    auto condition = parseCondition();
    if (aborted)
        return nullptr;
    if (!expect(PAREN_CLOSE, "Expected \")\"\n"))
        return nullptr;
    advance();
    auto statement = parseStatement();
    if (!condition || aborted)
        return nullptr;
    // A missing statement is the empty statement (a lone ";") unless parsing failed.
    if (!statement && !ok)
        return nullptr;
    return std::make_unique<If>(std::move(condition), std::move(statement));
}

std::unique_ptr<Sentencia> SyntaxAnalysis::parseGoto()
{
    advance();
    gotoTargets.push_back(lexer.lexeme);
    auto target = parseIdentOrOption();
    if (!target)
        return nullptr;
    return std::make_unique<Goto>(std::move(target));
}

std::unique_ptr<Condicion> SyntaxAnalysis::parseCondition()
{
    auto left = parseExpression();
    if (aborted)
        return nullptr;
    std::string op = parseRelOp();
    auto right = parseExpression();
    if (!left || !right || op.empty())
        return nullptr;
    return std::make_unique<Condicion>(std::move(left), std::move(op), std::move(right));
}

std::string SyntaxAnalysis::parseRelOp()
{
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
    default:
        error(QStringLiteral("Error line(") + QString::number(lexer.line) +
              QStringLiteral("): Expected \"conditional operator\" before \"") + lexemeText() +
              QStringLiteral("\"\n"));
        return {};
    }
    advance();
    return text;
}

std::unique_ptr<Expresion> SyntaxAnalysis::combine(std::unique_ptr<Expresion> left, const char* op,
                                                   std::unique_ptr<Expresion> right)
{
    if (!left || !right || aborted)
        return nullptr;
    const int line = left->line;
    auto node = std::make_unique<Aritmetica>(std::move(left), op, std::move(right));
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
std::unique_ptr<Expresion> SyntaxAnalysis::parseLevel(const OperatorLevel& level)
{
    auto left = (this->*level.operand)();
    while (!aborted) {
        const char* op = currentToken == level.firstToken    ? level.firstOperator
                         : currentToken == level.secondToken ? level.secondOperator
                                                             : nullptr;
        if (!op)
            break;
        advance();
        auto right = (this->*level.operand)();
        left = combine(std::move(left), op, std::move(right));
    }
    return aborted ? nullptr : std::move(left);
}

// expression: terms joined by "+" and "-".
std::unique_ptr<Expresion> SyntaxAnalysis::parseExpression()
{
    const NestingGuard guard(enter(expressionNesting, kExpressionTooDeep) ? &expressionNesting : nullptr);
    if (!guard)
        return nullptr;
    static constexpr OperatorLevel kSums{SUMA, "+", RESTA, "-", &SyntaxAnalysis::parseTerm};
    return parseLevel(kSums);
}

// term: factors joined by "*" and "/".
std::unique_ptr<Expresion> SyntaxAnalysis::parseTerm()
{
    static constexpr OperatorLevel kProducts{MULTIPLICACION, "*", DIVISION, "/", &SyntaxAnalysis::parseFactor};
    return parseLevel(kProducts);
}

std::unique_ptr<Expresion> SyntaxAnalysis::parseFactor()
{
    if (aborted)
        return nullptr;
    const int line = lexer.tokenLine;
    std::unique_ptr<Expresion> node;
    switch (currentToken) {
    case CTE_INT:
        node = std::make_unique<CteInt>(lexer.lexeme);
        advance();
        break;
    case CTE_REAL:
        node = std::make_unique<CteReal>(lexer.lexeme);
        advance();
        break;
    case PAREN_OPEN: {
        advance();
        auto inner = parseExpression();
        if (aborted)
            return nullptr;
        if (!expect(PAREN_CLOSE, "Expected \")\"\n"))
            return nullptr;
        advance();
        return inner;
    }
    case IDENT: {
        const std::string name = lexer.lexeme;
        advance();
        record(name);
        node = std::make_unique<Ident>(name);
        break;
    }
    default:
        error(QStringLiteral("Error line(") + QString::number(lexer.line) + QStringLiteral("): Expected \"ident\" before \"") +
              lexemeText() + QStringLiteral("\"\n"));
        return nullptr;
    }
    node->line = line;
    return node;
}

std::unique_ptr<Sentencia> SyntaxAnalysis::parseCommand()
{
    switch (currentToken) {
    case ENCIENDE:
    case APAGA: {
        const bool on = currentToken == ENCIENDE;
        advance();
        auto value = parseValue();
        if (!value)
            return nullptr;
        if (on)
            return std::make_unique<Enciende>(std::move(value));
        return std::make_unique<Apaga>(std::move(value));
    }
    case REGULA: {
        advance();
        auto first = parseValue();
        auto second = parseValue();
        if (!first || !second)
            return nullptr;
        return std::make_unique<Regula>(std::move(first), std::move(second));
    }
    case ENVIA_TELEGRAMA: {
        advance();
        if (!expect(PAREN_OPEN, "Expected \"(\"\n"))
            return nullptr;
        advance();
        if (!expect(DIR_GRUPO, "Expected \"GROUP ADDRESS\"\n"))
            return nullptr;
        auto address = std::make_unique<DirGrupo>(lexer.lexeme);
        address->line = lexer.tokenLine;
        advance();
        if (!expect(COMA, "Expected \",\"\n"))
            return nullptr;
        advance();
        if (!expect(DPT, "Expected \"DPT\"\n"))
            return nullptr;
        auto dpt = std::make_unique<Dpt>(lexer.lexeme);
        dpt->line = lexer.tokenLine;
        advance();
        if (!expect(COMA, "Expected \",\"\n"))
            return nullptr;
        advance();
        auto value = parseValue();
        if (!expect(COMA, "Expected \",\"\n"))
            return nullptr;
        advance();
        if (!expect(RW_OPTION, "Expected \"r/w option\"\n"))
            return nullptr;
        auto option = parseIdentOrOption();
        if (!expect(PAREN_CLOSE, "Expected \")\"\n"))
            return nullptr;
        advance();
        if (!value || !option)
            return nullptr;
        return std::make_unique<EnviaTelegrama>(std::move(address), std::move(dpt), std::move(value),
                                                std::move(option));
    }
    default:
        return parseWait();
    }
}

std::unique_ptr<Sentencia> SyntaxAnalysis::parseWait()
{
    if (currentToken != ESPERA)
        return nullptr;
    advance();
    std::unique_ptr<Expresion> operand;
    if (currentToken == CTE_INT) {
        operand = std::make_unique<CteInt>(lexer.lexeme);
        operand->line = lexer.tokenLine;
        advance();
    } else {
        operand = parseIdentOrOption();
    }
    if (!operand)
        return nullptr;
    return std::make_unique<Espera>(std::move(operand));
}

std::unique_ptr<Expresion> SyntaxAnalysis::parseValue()
{
    const int line = lexer.tokenLine;
    std::unique_ptr<Expresion> node;
    switch (currentToken) {
    case CTE_INT:
        node = std::make_unique<CteInt>(lexer.lexeme);
        break;
    case CTE_REAL:
        node = std::make_unique<CteReal>(lexer.lexeme);
        break;
    case IDENT:
        record(lexer.lexeme);
        node = std::make_unique<Ident>(lexer.lexeme);
        break;
    default:
        error(lineMessage(lexer.line, "Expected \"digit\" after expression\n"));
        return nullptr;
    }
    node->line = line;
    advance();
    return node;
}

std::unique_ptr<Ident> SyntaxAnalysis::parseIdentOrOption()
{
    if (currentToken != IDENT && currentToken != RW_OPTION) {
        error(lineMessage(lexer.line, "Expected \"ident\" after expression\n"));
        return nullptr;
    }
    if (currentToken == IDENT)
        record(lexer.lexeme);
    auto node = std::make_unique<Ident>(lexer.lexeme);
    node->line = lexer.tokenLine;
    advance();
    return node;
}

void SyntaxAnalysis::checkSemantics(const Script& tree)
{
    errors.clear();
    ok = SemanticCheck::run(*this, tree, errors);
    if (ok && log)
        log(QStringLiteral("Semantic is correct"));
}
