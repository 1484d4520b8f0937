#include "scripts/LexicalAnalysis.h"
#include "scripts/TokenCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Token {
    int code;
    std::string lexeme;
    bool operator==(const Token&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Token& t)
{
    return out << t.code << " '" << t.lexeme << "'";
}

// Every token up to and including STOP (or a repeated LEX_ERROR, which does not consume).
std::vector<Token> scan(const std::string& source)
{
    LexicalAnalysis lexer(source);
    std::vector<Token> tokens;
    for (int guard = 0; guard < 200; ++guard) {
        const int code = lexer.nextToken();
        tokens.push_back({code, lexer.lexeme});
        if (code == STOP || (code == LEX_ERROR && lexer.lexeme == "."))
            break;
    }
    return tokens;
}

struct ScanCase {
    const char* name;
    std::string source;
    std::vector<Token> tokens;
};

class ScannerTokens : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScannerTokens, GivesTheTokens)
{
    EXPECT_EQ(scan(GetParam().source), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Lexical, ScannerTokens,
    ::testing::Values(
        ScanCase{"UpperCase", "ENCIENDE O1;", {{1, "enciende"}, {22, "o1"}, {36, ";"}, {38, ""}}},
        ScanCase{"EnglishKeyword", "switch_on o1;", {{1, "switch_on"}, {22, "o1"}, {36, ";"}, {38, ""}}},
        ScanCase{"Assignment",
                 "var1=var1+1;",
                 {{22, "var1"}, {10, "="}, {22, "var1"}, {17, "+"}, {24, "1"}, {36, ";"}, {38, ""}}},
        ScanCase{"RealAndEquality", "x == 2.50", {{22, "x"}, {11, "=="}, {25, "2.50"}, {38, ""}}},
        ScanCase{"LoneBang", "a!b", {{22, "a"}, {39, "!"}, {22, "b"}, {38, ""}}},
        ScanCase{"Relations",
                 "< <= > >= != =",
                 {{13, "<"}, {14, "<="}, {15, ">"}, {16, ">="}, {12, "!="}, {10, "="}, {38, ""}}},
        ScanCase{"Telegram",
                 "envia_telegrama(1/2/3, dpt5, 100, write);",
                 {{6, "envia_telegrama"},
                  {31, "("},
                  {26, "1/2/3"},
                  {33, ","},
                  {27, "dpt5"},
                  {33, ","},
                  {24, "100"},
                  {33, ","},
                  {28, "write"},
                  {32, ")"},
                  {36, ";"},
                  {38, ""}}},
        ScanCase{"Division", "var1 = 6/3;", {{22, "var1"}, {10, "="}, {24, "6"}, {20, "/"}, {24, "3"}, {36, ";"}, {38, ""}}},
        ScanCase{"UnfinishedAddress", "1/2/ x", {{39, "1/2/"}, {22, "x"}, {38, ""}}},
        ScanCase{"DivisionNotAddress", "1/2;", {{24, "1"}, {20, "/"}, {24, "2"}, {36, ";"}, {38, ""}}},
        ScanCase{"AddressAtEndIsError", "1/2", {{39, "1/2"}, {38, ""}}},
        ScanCase{"DigitAtEnd", "7", {{24, "7"}, {38, ""}}},
        ScanCase{"RealForms", "5. 1.2.3", {{25, "5."}, {25, "1.2"}, {39, "."}}},
        ScanCase{"WordsKeepDigitsAndDots", "dpt2 enciende1 if.x leer", {{22, "dpt2"}, {22, "enciende1"}, {22, "if.x"}, {28, "leer"}, {38, ""}}},
        ScanCase{"Comments", "# text\nenciende #\no1", {{1, "enciende"}, {22, "o1"}, {38, ""}}},
        ScanCase{"DollarEndsSource", "enciende o1; $ apaga o1;", {{1, "enciende"}, {22, "o1"}, {36, ";"}, {38, ""}}},
        ScanCase{"NonAsciiSplitsWord", "se\xF1" "al", {{22, "se"}, {40, "\xF1"}, {22, "al"}, {38, ""}}},
        ScanCase{"KeywordsOfEveryKind",
                 "apaga switch_off regula set espera sleep goto send_telegram if else dpt9 escribir read",
                 {{2, "apaga"},
                  {2, "switch_off"},
                  {3, "regula"},
                  {3, "set"},
                  {4, "espera"},
                  {4, "sleep"},
                  {5, "goto"},
                  {6, "send_telegram"},
                  {8, "if"},
                  {9, "else"},
                  {27, "dpt9"},
                  {28, "escribir"},
                  {28, "read"},
                  {38, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LexicalAnalysis, CountsLinesWithOneCharacterOfLookAhead)
{
    LexicalAnalysis lexer("enciende o1\r\napaga o2;");
    EXPECT_EQ(lexer.nextToken(), ENCIENDE);
    EXPECT_EQ(lexer.line, 1);
    EXPECT_EQ(lexer.nextToken(), IDENT);
    EXPECT_EQ(lexer.line, 1);  // the look-ahead is the carriage return
    EXPECT_EQ(lexer.nextToken(), APAGA);
    EXPECT_EQ(lexer.line, 2);
    EXPECT_EQ(lexer.tokenLine, 2);
}

TEST(LexicalAnalysis, CommentLineStillCounts)
{
    LexicalAnalysis lexer("# one\n# two\nenciende");
    EXPECT_EQ(lexer.nextToken(), ENCIENDE);
    EXPECT_EQ(lexer.tokenLine, 3);
}

TEST(LexicalAnalysis, StopRepeatsAndReservedNamesAreFixed)
{
    LexicalAnalysis lexer("");
    EXPECT_EQ(lexer.nextToken(), STOP);
    EXPECT_EQ(lexer.nextToken(), STOP);
    ASSERT_EQ(lexer.reservedNames.size(), 59u);
    EXPECT_EQ(lexer.reservedNames[0], "var1");
    EXPECT_EQ(lexer.reservedNames[10], "param");
    EXPECT_EQ(lexer.reservedNames[42], "g_var32");
    EXPECT_EQ(lexer.reservedNames[58], "o16");
}

// The checks tell reserved names from their letters: that must agree with the
// list for every listed name and for the names that only look like one.
TEST(LexicalAnalysis, ReservedKindAgreesWithTheReservedList)
{
    using Kind = LexicalAnalysis::ReservedKind;
    const LexicalAnalysis lexer("");
    for (const std::string& name : lexer.reservedNames)
        EXPECT_EQ(LexicalAnalysis::reservedKind(name), name[0] == 'o' ? Kind::Output : Kind::Variable) << name;
    for (const char* name : {"", "var", "var0", "var01", "var11", "var1a", "var100", "param2", "para", "g_var",
                             "g_var0", "g_var05", "g_var33", "g_var320", "o", "o0", "o01", "o17", "o1x", "xvar1",
                             "g_var1.", "var1.5", "etiqueta1"})
        EXPECT_EQ(LexicalAnalysis::reservedKind(name), Kind::None) << name;
}

TEST(LexicalAnalysis, TokenNames)
{
    EXPECT_EQ(tokenName(STOP), "STOP");
    EXPECT_EQ(tokenName(IDENT), "IDENT");
    EXPECT_EQ(tokenName(ERROR_PARSER), "ERROR_PARSER");
    for (int code : {0, 23, 28, 34, 37, 39, 41, -5})
        EXPECT_EQ(tokenName(code), "UNKNOWN") << code;
}

}  // namespace
