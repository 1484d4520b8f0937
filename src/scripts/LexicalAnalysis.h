#pragma once

#include <string>
#include <vector>

// The scanner of the script language: turns the 8-bit source text into token
// codes (TokenCode.h). Every character is lower-cased as it is read, so the
// language is case-insensitive. It keeps one character of look-ahead; `line`
// is therefore the line of the character after the last token.
class LexicalAnalysis {
public:
    // Starts scanning `source` (windows-1252 bytes) at line 1.
    explicit LexicalAnalysis(std::string source = {});
    virtual ~LexicalAnalysis() = default;

    // Restarts on a new source at line 1; `lexeme` keeps its text until the next token.
    void setInput(std::string source);

    // Scans one token and returns its code; `lexeme` then holds its text.
    int nextToken();

    // The only variable and output names a script may use, besides its own labels:
    // var1..var10, param, g_var1..g_var32, o1..o16.
    std::vector<std::string> reservedNames;

    char currentChar = '$';  // look-ahead character, lower-cased
    int charClass = 38;      // class of currentChar
    std::string lexeme;      // text of the token being or last scanned
    int line = 1;            // 1 + line feeds read so far
    int tokenLine = 1;       // line on which the last token started

private:
    void readChar();
    void appendChar();
    int keywordToken() const;
    int looksLikeGroupAddress() const;
    int scanGroupAddress();
    int scanNumber();
    bool atDigit() const { return charClass == 23; }

    std::string input;           // the whole source
    std::size_t position = 0;    // first character of input not yet read
};
