#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The scanner of the script language: turns the 8-bit source text into token
// codes (TokenCode.h). The source is lower-cased before scanning, so the
// language is case-insensitive. It keeps one character of look-ahead; `line`
// is therefore the line of the character after the last token.
class LexicalAnalysis {
public:
    // Starts scanning `source` (windows-1252 bytes) at line 1.
    explicit LexicalAnalysis(std::string text = {});
    virtual ~LexicalAnalysis() = default;

    // Restarts on a new source at line 1; `lexeme` keeps its text until the next token.
    void setInput(std::string text);

    // Scans one token and returns its code; `lexeme` then holds its text.
    int nextToken();
    // The same without copying the text into `lexeme` (the parser reads lexemeView()).
    int scan();

    // The last token's text as a view into the source, valid as long as
    // sharedSource() is held: every token is one unbroken run of the source.
    std::string_view lexemeView() const { return input.substr(tokenStart, tokenEnd - tokenStart); }
    // The lower-cased source the views point into.
    std::shared_ptr<const std::string> sharedSource() const { return source; }

    // The only variable and output names a script may use, besides its own labels:
    // var1..var10, param, g_var1..g_var32, o1..o16.
    std::vector<std::string> reservedNames;

    // Whether a name is one of reservedNames, and which kind, told from its
    // letters without a look-up (the checks ask this for every name used).
    enum class ReservedKind { None, Variable, Output };
    static ReservedKind reservedKind(std::string_view name);

    char currentChar = '$';  // look-ahead character, lower-cased
    int charClass = 38;      // class of currentChar
    std::string lexeme;      // text of the last token nextToken() scanned
    int line = 1;            // 1 + line feeds read so far
    int tokenLine = 1;       // line on which the last token started

private:
    void readChar();
    void skipComment();
    void skipBlanks();
    // Takes the look-ahead character into the token.
    void appendChar() { tokenEnd = position; }
    int keywordToken() const;
    // Where the run of digits (and, for a name, letters and periods) from `from` ends.
    std::size_t sliceEnd(std::size_t from, bool name) const;
    // Takes the run from the look-ahead character up to `end` into the token
    // and reads on from there.
    void takeRun(std::size_t end);
    int looksLikeGroupAddress() const;
    int scanGroupAddress();
    int scanNumber();
    bool atDigit() const { return charClass == 23; }

    std::shared_ptr<const std::string> source;  // the whole source, lower-cased
    std::string_view input;                     // a view of it
    std::size_t position = 0;                   // first character of input not yet read
    std::size_t tokenStart = 0;                 // where the last token began
    std::size_t tokenEnd = 0;                   // and where it ended
};
