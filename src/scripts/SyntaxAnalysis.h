#pragma once

#include "scripts/LexicalAnalysis.h"
#include "scripts/NameTable.h"
#include "scripts/Script.h"
#include "scripts/TextSink.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Recursive-descent parser of one script: builds the statement tree and collects
// the names that the semantic check tests. It stops at the end of the first
// statement with an error; diagnostics are English lines "Error line(N): ...".
// One diagnostic line of the parser or the semantic check: "Error line(N): text".
std::string lineError(int line, const std::string& text);

class SyntaxAnalysis {
public:
    // Deepest nesting of expressions, and of ifs, that the parser accepts; deeper
    // input is a diagnostic instead of a stack overflow in the parser or the walks.
    static constexpr int kMaxNesting = 1000;

    // Prepares to parse `source` (windows-1252 bytes); success lines go to `log`.
    explicit SyntaxAnalysis(std::string source, TextSink log = {});
    virtual ~SyntaxAnalysis() = default;

    // Parses the whole source. Sets `ok` and fills `errors`; writes "Syntax is
    // correct\n" to the log on success. The tree is only meaningful when `ok`.
    std::unique_ptr<Script> parse();

    // When set before parse(), each top-level statement is handed here as soon
    // as it has parsed cleanly and is then freed: the tree parse() returns holds
    // no statements. The names the semantic check needs are collected as usual.
    std::function<void(const Statement& statement)> statementParsed;

    // Tests names and operands of the parsed tree (SemanticCheck); rewrites
    // `errors` and `ok`, writes "Semantic is correct" to the log on success.
    void checkSemantics(const Script& tree);

    // A name the checks and the code generator follow: every name used that is
    // not reserved, every label and every goto target, numbered in the order
    // first met. Each is looked up once, where the parser meets it; the checks
    // and the generator then work on its number (Ident::symbol), without
    // hashing or comparing its text again.
    struct ScriptName {
        std::string_view text;  // a view into the source the lexer holds (lexer.sharedSource())
        int firstUseLine = 0;   // line of its first use as an identifier; 0 when never so used
        int definitions = 0;    // label statements of this name
    };
    std::vector<ScriptName> names;  // by number
    std::vector<int> labels;        // the name number of every label statement, in source order
    std::vector<int> gotoTargets;   // the name number of every goto's target, in source order
    std::vector<std::string> errors;  // diagnostic lines
    LexicalAnalysis lexer;  // read through scan() and lexemeView(): its `lexeme` is not filled
    int currentToken = 0;
    bool ok = true;

private:
    // The rules return nodes of `tree` (null where the rule failed).
    void parseProgram();
    Statement* parseStatement();
    Statement* parseIf();
    Statement* parseGoto();
    Condition* parseCondition();
    std::string_view parseRelOp();
    Expression* parseExpression();
    Expression* parseTerm();
    Expression* parseFactor();
    Statement* parseCommand();
    Statement* parseWait();
    Expression* parseValue();
    Ident* parseIdentOrOption();

    // The two operators of one precedence level and the rule of its operands.
    struct OperatorLevel {
        int firstToken;
        const char* firstOperator;
        int secondToken;
        const char* secondOperator;
        Expression* (SyntaxAnalysis::*operand)();
    };
    Expression* parseLevel(const OperatorLevel& level);
    Expression* combine(Expression* left, const char* op, Expression* right);
    void advance();
    // The number of `name`, added to `names` when new.
    int nameNumber(std::string_view name);
    // Records a use of `name` as an identifier; returns its number, or -1 for a
    // reserved name, which is never unknown and is not kept.
    int record(std::string_view name);
    void error(const std::string& text);
    // True when the current token is `token`; else reports `message` at the current line.
    bool expect(int token, const char* message);
    std::string lexemeText() const;
    bool enter(int& level, const char* limitMessage);

    TextSink log;
    NameTable<int> nameNumbers;  // text -> number in `names`
    Script* tree = nullptr;  // the tree being built
    int expressionNesting = 0;
    int ifNesting = 0;
    bool aborted = false;  // the nesting limit was hit: every rule gives up at once
};
