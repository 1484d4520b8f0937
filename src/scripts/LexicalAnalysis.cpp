#include "scripts/LexicalAnalysis.h"

#include "scripts/TokenCode.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr char toLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Character classes; later rules of the original ordering (digits after letters,
// blanks after the line count) cannot overlap, so a direct table is the same.
constexpr int classify(char c)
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

// Character classes of every byte, computed from classify() at compile time.
constexpr std::array<unsigned char, 256> kClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c)
        classes[static_cast<std::size_t>(c)] = static_cast<unsigned char>(classify(static_cast<char>(c)));
    return classes;
}();

int classOf(char c)
{
    return kClasses[static_cast<unsigned char>(c)];
}

// The keywords, English and Spanish, picked by length first so that a name
// costs at most a few short compares.
int keywordCode(std::string_view word)
{
    switch (word.size()) {
    case 2:
        return word == "if" ? IF : IDENT;
    case 3:
        return word == "set" ? REGULA : IDENT;
    case 4:
        if (word == "goto")
            return GOTO;
        if (word == "else")
            return ELSE;
        if (word == "dpt1" || word == "dpt5" || word == "dpt7" || word == "dpt9")
            return DPT;
        if (word == "read" || word == "leer")
            return RW_OPTION;
        return IDENT;
    case 5:
        if (word == "apaga")
            return APAGA;
        if (word == "sleep")
            return ESPERA;
        return word == "write" ? RW_OPTION : IDENT;
    case 6:
        if (word == "regula")
            return REGULA;
        return word == "espera" ? ESPERA : IDENT;
    case 8:
        if (word == "enciende")
            return ENCIENDE;
        return word == "escribir" ? RW_OPTION : IDENT;
    case 9:
        return word == "switch_on" ? ENCIENDE : IDENT;
    case 10:
        return word == "switch_off" ? APAGA : IDENT;
    case 13:
        return word == "send_telegram" ? ENVIA_TELEGRAMA : IDENT;
    case 15:
        return word == "envia_telegrama" ? ENVIA_TELEGRAMA : IDENT;
    default:
        return IDENT;
    }
}

}  // namespace

LexicalAnalysis::LexicalAnalysis(std::string text)
{
    reservedNames.reserve(59);
    for (int i = 1; i <= 10; ++i)
        reservedNames.push_back("var" + std::to_string(i));
    reservedNames.push_back("param");
    for (int i = 1; i <= 32; ++i)
        reservedNames.push_back("g_var" + std::to_string(i));
    for (int i = 1; i <= 16; ++i)
        reservedNames.push_back("o" + std::to_string(i));
    setInput(std::move(text));
}

void LexicalAnalysis::setInput(std::string text)
{
    // The language ignores case: lower-casing the whole source once lets a
    // token's text be a plain slice of it.
    for (char& c : text)
        c = toLowerAscii(c);
    source = std::make_shared<const std::string>(std::move(text));
    input = *source;
    position = 0;
    line = 1;
    readChar();
}

// Called for every character: kept small so that it is inlined, comments aside.
void LexicalAnalysis::readChar()
{
    if (position >= input.size()) {
        currentChar = '$';
    } else {
        currentChar = input[position++];
        if (currentChar == '#')
            skipComment();
        else if (currentChar == '\n')
            ++line;
    }
    charClass = classOf(currentChar);
}

void LexicalAnalysis::skipComment()
{
    // A comment runs up to, not including, the next line feed; it is not counted.
    const std::size_t lineFeed = input.find('\n', position);
    if (lineFeed == std::string_view::npos) {
        position = input.size();
        currentChar = '$';
        return;
    }
    position = lineFeed + 1;
    currentChar = '\n';
    ++line;
}

namespace {

// The value of one or two digits without a leading zero; -1 for anything else.
int smallNumber(std::string_view digits)
{
    if (digits.empty() || digits.size() > 2 || digits[0] < '1' || digits[0] > '9')
        return -1;
    if (digits.size() == 1)
        return digits[0] - '0';
    if (digits[1] < '0' || digits[1] > '9')
        return -1;
    return (digits[0] - '0') * 10 + (digits[1] - '0');
}

}  // namespace

LexicalAnalysis::ReservedKind LexicalAnalysis::reservedKind(std::string_view name)
{
    const auto numbered = [name](std::string_view prefix, int last) {
        if (name.substr(0, prefix.size()) != prefix)
            return false;
        const int number = smallNumber(name.substr(prefix.size()));
        return number >= 1 && number <= last;
    };
    if (name == "param" || numbered("var", 10) || numbered("g_var", 32))
        return ReservedKind::Variable;
    return numbered("o", 16) ? ReservedKind::Output : ReservedKind::None;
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
    // The look-ahead character is the source's character before `position`.
    tokenStart = position > 0 ? position - 1 : 0;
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
        takeRun(sliceEnd(position - 1, true));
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
    return keywordCode(lexeme);
}

std::size_t LexicalAnalysis::sliceEnd(std::size_t from, bool name) const
{
    std::size_t end = from;
    while (end < input.size()) {
        const int c = classOf(input[end]);
        if (c != DIGIT && !(name && (c == LETTER || c == PERIOD)))
            break;
        ++end;
    }
    return end;
}

void LexicalAnalysis::takeRun(std::size_t end)
{
    // The run starts at the look-ahead character, input[position - 1]; no
    // comment or line feed can stand inside it, so reading on from its end
    // gives the same look-ahead and line count as reading it char by char.
    lexeme.append(input, position - 1, end - (position - 1));
    position = end;
    readChar();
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
    std::size_t end = sliceEnd(position - 1, false);
    // A '#' after the digits starts a comment, never a fraction.
    if (end >= input.size() || input[end] != '.') {
        takeRun(end);
        return CTE_INT;
    }
    takeRun(sliceEnd(end + 1, false));
    return CTE_REAL;
}
