#include "scripts/LexicalAnalysis.h"

#include "scripts/TokenCode.h"

#include <array>
#include <cstdint>
#include <cstring>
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

// The characters a name goes on with: letters, digits and periods.
constexpr std::array<bool, 256> kNameChars = [] {
    std::array<bool, 256> chars{};
    for (int c = 0; c < 256; ++c) {
        const int charClass = kClasses[static_cast<std::size_t>(c)];
        chars[static_cast<std::size_t>(c)] = charClass == LETTER || charClass == DIGIT || charClass == PERIOD;
    }
    return chars;
}();

int classOf(char c)
{
    return kClasses[static_cast<unsigned char>(c)];
}

// The keywords, English and Spanish, picked by their first letter so that a
// name costs at most a few short compares.
int keywordCode(std::string_view word)
{
    if (word.size() < 2)
        return IDENT;
    switch (word[0]) {
    case 'a':
        return word == "apaga" ? APAGA : IDENT;
    case 'd':
        return (word == "dpt1" || word == "dpt5" || word == "dpt7" || word == "dpt9") ? DPT : IDENT;
    case 'e':
        if (word == "enciende")
            return ENCIENDE;
        if (word == "espera")
            return ESPERA;
        if (word == "envia_telegrama")
            return ENVIA_TELEGRAMA;
        if (word == "else")
            return ELSE;
        return word == "escribir" ? RW_OPTION : IDENT;
    case 'g':
        return word == "goto" ? GOTO : IDENT;
    case 'i':
        return word == "if" ? IF : IDENT;
    case 'l':
        return word == "leer" ? RW_OPTION : IDENT;
    case 'r':
        if (word == "regula")
            return REGULA;
        return word == "read" ? RW_OPTION : IDENT;
    case 's':
        if (word == "set")
            return REGULA;
        if (word == "sleep")
            return ESPERA;
        if (word == "switch_on")
            return ENCIENDE;
        if (word == "switch_off")
            return APAGA;
        return word == "send_telegram" ? ENVIA_TELEGRAMA : IDENT;
    case 'w':
        return word == "write" ? RW_OPTION : IDENT;
    default:
        return IDENT;
    }
}

// Lower-cases ASCII letters in place, eight bytes at a time: for each byte
// below 0x80, bit 7 of (b + 0x3F) tells b >= 'A' and bit 7 of (b + 0x25)
// tells b > 'Z'; their difference marks the capitals, whose bit 5 is then set.
// Bytes from 0x80 up are left as they are, as toLowerAscii() leaves them.
void lowerCaseAscii(std::string& text)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        const std::uint64_t low = word & (0x7F * kOnes);
        const std::uint64_t atLeastA = low + (0x3F * kOnes);
        const std::uint64_t aboveZ = low + (0x25 * kOnes);
        const std::uint64_t capitals = ~word & (atLeastA ^ aboveZ) & (0x80 * kOnes);
        word |= capitals >> 2;
        std::memcpy(text.data() + i, &word, 8);
    }
    for (; i < text.size(); ++i)
        text[i] = toLowerAscii(text[i]);
}

}  // namespace

// Called for every character: kept small so that it is inlined, comments aside.
[[gnu::always_inline]] inline void LexicalAnalysis::readChar()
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
    lowerCaseAscii(text);
    source = std::make_shared<const std::string>(std::move(text));
    input = *source;
    position = 0;
    line = 1;
    readChar();
}

// Called between nearly every two tokens: inlined into scan().
[[gnu::always_inline]] inline void LexicalAnalysis::skipBlanks()
{
    // The look-ahead is a blank: pass the blanks after it in one loop over the
    // source, counting line feeds as readChar() would, then read on.
    std::size_t at = position;
    int lines = line;
    while (at < input.size() && classOf(input[at]) == SPACE) {
        lines += input[at] == '\n' ? 1 : 0;
        ++at;
    }
    position = at;
    line = lines;
    readChar();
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
    // The number after a prefix, when the name is the prefix and 1..last.
    const auto numbered = [name](std::size_t prefixLength, int last) {
        const int number = smallNumber(name.substr(prefixLength));
        return number >= 1 && number <= last;
    };
    if (name.empty())
        return ReservedKind::None;
    switch (name[0]) {
    case 'v':
        return name.substr(0, 3) == "var" && numbered(3, 10) ? ReservedKind::Variable : ReservedKind::None;
    case 'g':
        return name.substr(0, 5) == "g_var" && numbered(5, 32) ? ReservedKind::Variable : ReservedKind::None;
    case 'p':
        return name == "param" ? ReservedKind::Variable : ReservedKind::None;
    case 'o':
        return numbered(1, 16) ? ReservedKind::Output : ReservedKind::None;
    default:
        return ReservedKind::None;
    }
}

int LexicalAnalysis::nextToken()
{
    const int token = scan();
    lexeme.assign(lexemeView());
    return token;
}

int LexicalAnalysis::scan()
{
    while (charClass == SPACE)
        skipBlanks();
    tokenLine = line;
    // The look-ahead character is the source's character before `position`.
    tokenStart = position > 0 ? position - 1 : 0;
    tokenEnd = tokenStart;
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
    return keywordCode(lexemeView());
}

std::size_t LexicalAnalysis::sliceEnd(std::size_t from, bool name) const
{
    std::size_t end = from;
    if (name) {
        while (end < input.size() && kNameChars[static_cast<unsigned char>(input[end])])
            ++end;
    } else {
        while (end < input.size() && isDigit(input[end]))
            ++end;
    }
    return end;
}

void LexicalAnalysis::takeRun(std::size_t end)
{
    // The run starts at the look-ahead character, input[position - 1]; no
    // comment or line feed can stand inside it, so reading on from its end
    // gives the same look-ahead and line count as reading it char by char.
    tokenEnd = end;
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
