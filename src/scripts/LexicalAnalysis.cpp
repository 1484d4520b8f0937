#include "scripts/LexicalAnalysis.h"

#include "scripts/TokenCode.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

char toLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Character classes; later rules of the original ordering (digits after letters,
// blanks after the line count) cannot overlap, so a direct table is the same.
int classify(char c)
{
    if ((c >= 'a' && c <= 'z') || c == '_')
        return LETTER;
    if (isDigit(c))
        return DIGIT;
    switch (c) {
    case ' ':
    case '\n':
    case '\t':
    case '\r':
        return SPACE;
    case '$':
        return STOP;
    case '(':
        return PAREN_OPEN;
    case ')':
        return PAREN_CLOSE;
    case ':':
        return COLON;
    case ';':
        return SEMICOLON;
    case '.':
        return PERIOD;
    case ',':
        return COMA;
    case '+':
        return SUMA;
    case '-':
        return RESTA;
    case '*':
        return MULTIPLICACION;
    case '/':
        return DIVISION;
    case '=':
        return IGUAL;
    case '!':
        return DISTINTO;
    case '<':
        return MENOR;
    case '>':
        return MAYOR;
    default:
        return ERROR_PARSER;
    }
}

struct Keyword {
    std::string_view word;
    int token;
};

constexpr std::array<Keyword, 21> kKeywords = {{
    {"enciende", ENCIENDE},
    {"switch_on", ENCIENDE},
    {"apaga", APAGA},
    {"switch_off", APAGA},
    {"regula", REGULA},
    {"set", REGULA},
    {"espera", ESPERA},
    {"sleep", ESPERA},
    {"goto", GOTO},
    {"envia_telegrama", ENVIA_TELEGRAMA},
    {"send_telegram", ENVIA_TELEGRAMA},
    {"if", IF},
    {"else", ELSE},
    {"dpt1", DPT},
    {"dpt5", DPT},
    {"dpt7", DPT},
    {"dpt9", DPT},
    {"write", RW_OPTION},
    {"escribir", RW_OPTION},
    {"read", RW_OPTION},
    {"leer", RW_OPTION},
}};

}  // namespace

LexicalAnalysis::LexicalAnalysis(std::string source)
{
    reservedNames.reserve(59);
    for (int i = 1; i <= 10; ++i)
        reservedNames.push_back("var" + std::to_string(i));
    reservedNames.push_back("param");
    for (int i = 1; i <= 32; ++i)
        reservedNames.push_back("g_var" + std::to_string(i));
    for (int i = 1; i <= 16; ++i)
        reservedNames.push_back("o" + std::to_string(i));
    setInput(std::move(source));
}

void LexicalAnalysis::setInput(std::string source)
{
    input = std::move(source);
    position = 0;
    line = 1;
    readChar();
}

void LexicalAnalysis::readChar()
{
    const auto take = [this] {
        currentChar = position < input.size() ? toLowerAscii(input[position++]) : '$';
    };
    take();
    if (currentChar == '#') {
        // A comment runs up to, not including, the next line feed; it is not counted.
        const std::size_t lineFeed = input.find('\n', position);
        position = lineFeed == std::string::npos ? input.size() : lineFeed;
        take();
    }
    if (currentChar == '\n')
        ++line;
    charClass = classify(currentChar);
}

void LexicalAnalysis::appendChar()
{
    lexeme.push_back(currentChar);
}

int LexicalAnalysis::nextToken()
{
    lexeme.clear();
    while (charClass == SPACE)
        readChar();
    tokenLine = line;
    switch (charClass) {
    case ERROR_PARSER:
        appendChar();
        readChar();
        return ERROR_PARSER;
    case STOP:
        return STOP;
    case IGUAL:
    case MENOR:
    case MAYOR:
    case DISTINTO: {
        const int single = charClass;
        appendChar();
        readChar();
        if (currentChar == '=') {
            appendChar();
            readChar();
            return single == DISTINTO ? DISTINTO : single + 1;  // "==", "<=", ">=" follow their single form
        }
        return single == DISTINTO ? LEX_ERROR : single;
    }
    case SUMA:
    case RESTA:
    case MULTIPLICACION:
    case DIVISION:
    case PAREN_OPEN:
    case PAREN_CLOSE:
    case COMA:
    case COLON:
    case SEMICOLON: {
        const int token = charClass;
        appendChar();
        readChar();
        return token;
    }
    case LETTER:
        while (charClass == LETTER || charClass == DIGIT || charClass == PERIOD) {
            appendChar();
            readChar();
        }
        return keywordToken();
    case DIGIT:
        return looksLikeGroupAddress() != 0 ? scanGroupAddress() : scanNumber();
    default:
        // A '.' where a token starts: reported, not consumed.
        appendChar();
        return LEX_ERROR;
    }
}

int LexicalAnalysis::keywordToken() const
{
    for (const Keyword& keyword : kKeywords) {
        if (lexeme == keyword.word)
            return keyword.token;
    }
    return IDENT;
}

int LexicalAnalysis::looksLikeGroupAddress() const
{
    if (position >= input.size())
        return -1;
    std::size_t i = position;
    while (i < input.size() && (isDigit(input[i]) || input[i] == '/')) {
        if (isDigit(input[i])) {
            ++i;
            continue;
        }
        ++i;  // past the '/'
        if (i >= input.size() || !isDigit(input[i]))
            return 0;
        while (i < input.size() && isDigit(input[i]))
            ++i;
        if (i == input.size())
            return 1;
        return input[i] == '/' ? 2 : 0;
    }
    return 0;
}

int LexicalAnalysis::scanGroupAddress()
{
    appendChar();
    readChar();
    while (atDigit()) {
        appendChar();
        readChar();
    }
    if (currentChar != '/')
        return CTE_INT;
    for (int part = 0; part < 2; ++part) {
        appendChar();  // the '/'
        readChar();
        if (!atDigit())
            return LEX_ERROR;
        while (atDigit()) {
            appendChar();
            readChar();
        }
        if (part == 0 && currentChar != '/')
            return LEX_ERROR;
    }
    return DIR_GRUPO;
}

int LexicalAnalysis::scanNumber()
{
    while (atDigit()) {
        appendChar();
        readChar();
    }
    if (currentChar != '.')
        return CTE_INT;
    appendChar();
    readChar();
    while (atDigit()) {
        appendChar();
        readChar();
    }
    return CTE_REAL;
}
