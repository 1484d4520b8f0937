#pragma once

#include "scripts/CompileLog.h"
#include "scripts/LexicalAnalysis.h"
#include "scripts/Script.h"

#include <QStringList>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Recursive-descent parser of one script: builds the statement tree and collects
// the names that the semantic check tests. It stops at the end of the first
// statement with an error; diagnostics are English lines "Error line(N): ...".
// One diagnostic line of the parser or the semantic check: "Error line(N): text".
QString lineError(int line, const QString& text);

class SyntaxAnalysis {
public:
    // Deepest nesting of expressions, and of ifs, that the parser accepts; deeper
    // input is a diagnostic instead of a stack overflow in the parser or the walks.
    static constexpr int kMaxNesting = 1000;

    // Prepares to parse `source` (windows-1252 bytes); success lines go to `log`.
    explicit SyntaxAnalysis(std::string source, CompileLog log = {});
    virtual ~SyntaxAnalysis() = default;

    // Parses the whole source. Sets `ok` and fills `errors`; writes "Syntax is
    // correct\n" to the log on success. The tree is only meaningful when `ok`.
    std::unique_ptr<Script> parse();

    // Tests names and operands of the parsed tree (SemanticCheck); rewrites
    // `errors` and `ok`, writes "Semantic is correct" to the log on success.
    void checkSemantics(const Script& tree);

    std::vector<std::string> labels;              // every label statement, in source order
    std::vector<std::string> gotoTargets;         // the token after every goto, in source order
    std::map<std::string, int> usedIdentifiers;   // name -> line of its first recording
    QStringList errors;                           // diagnostic lines
    LexicalAnalysis lexer;
    int currentToken = 0;
    bool ok = true;

private:
    std::unique_ptr<Script> parseProgram();
    std::unique_ptr<Sentencia> parseStatement();
    std::unique_ptr<Sentencia> parseIf();
    std::unique_ptr<Sentencia> parseGoto();
    std::unique_ptr<Condicion> parseCondition();
    std::string parseRelOp();
    std::unique_ptr<Expresion> parseExpression();
    std::unique_ptr<Expresion> parseTerm();
    std::unique_ptr<Expresion> parseFactor();
    std::unique_ptr<Sentencia> parseCommand();
    std::unique_ptr<Sentencia> parseWait();
    std::unique_ptr<Expresion> parseValue();
    std::unique_ptr<Ident> parseIdentOrOption();

    // The two operators of one precedence level and the rule of its operands.
    struct OperatorLevel {
        int firstToken;
        const char* firstOperator;
        int secondToken;
        const char* secondOperator;
        std::unique_ptr<Expresion> (SyntaxAnalysis::*operand)();
    };
    std::unique_ptr<Expresion> parseLevel(const OperatorLevel& level);
    std::unique_ptr<Expresion> combine(std::unique_ptr<Expresion> left, const char* op,
                                       std::unique_ptr<Expresion> right);
    void advance();
    void record(const std::string& name);
    void error(const QString& text);
    // True when the current token is `token`; else reports `message` at the current line.
    bool expect(int token, const char* message);
    QString lexemeText() const;
    bool enter(int& level, const char* limitMessage);

    CompileLog log;
    int expressionNesting = 0;
    int ifNesting = 0;
    bool aborted = false;  // the nesting limit was hit: every rule gives up at once
};
