// The script window's compile commands as whole logs, line by line.
#include "scripts/ScriptListing.h"

#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

namespace {

using scripttest::repeated;
using scripttest::toStd;
using Lines = std::vector<std::string>;

const std::string kThree = "enciende o1;\napaga o2;\nvar1 = 5;";

// The token listing of kThree, which both commands start with.
const Lines kThreeTokens = {
    "========== Testing lexical analyzer ==========",
    "lexeme: \"enciende\"   token: ENCIENDE",
    "lexeme: \"o1\"   token: IDENT",
    "lexeme: \";\"   token: SEMICOLON",
    "lexeme: \"apaga\"   token: APAGA",
    "lexeme: \"o2\"   token: IDENT",
    "lexeme: \";\"   token: SEMICOLON",
    "lexeme: \"var1\"   token: IDENT",
    "lexeme: \"=\"   token: IGUAL",
    "lexeme: \"5\"   token: CTE_INT",
    "lexeme: \";\"   token: SEMICOLON",
    "lexeme: \"\"   token: STOP",
};

Lines concat(Lines head, const Lines& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

QStringList saveAndCompile(const std::string& code)
{
    return ScriptListing::saveAndCompile(QString::fromStdString(code));
}

TEST(ScriptListing, SaveAndCompileOfAValidScriptEndsWithSuccess)
{
    EXPECT_EQ(toStd(saveAndCompile(kThree)),
              concat(kThreeTokens, {
                                       "========== Testing syntax analyzer ==========",
                                       "Syntax is correct\n",
                                       "========== Testing semantic analyzer ==========",
                                       "Semantic is correct",
                                       "",
                                       "SUCCESS",
                                   }));
}

TEST(ScriptListing, SaveAndCompileStopsAtTheFailingAnalysis)
{
    EXPECT_EQ(toStd(saveAndCompile("enciende o1")),
              (Lines{
                  "========== Testing lexical analyzer ==========",
                  "lexeme: \"enciende\"   token: ENCIENDE",
                  "lexeme: \"o1\"   token: IDENT",
                  "lexeme: \"\"   token: STOP",
                  "========== Testing syntax analyzer ==========",
                  "Incorrect syntax\b",
                  "Error line(1): Expected \";\" after expression",
              }));
    EXPECT_EQ(toStd(saveAndCompile("goto nowhere;")),
              (Lines{
                  "========== Testing lexical analyzer ==========",
                  "lexeme: \"goto\"   token: GOTO",
                  "lexeme: \"nowhere\"   token: IDENT",
                  "lexeme: \";\"   token: SEMICOLON",
                  "lexeme: \"\"   token: STOP",
                  "========== Testing syntax analyzer ==========",
                  "Syntax is correct\n",
                  "========== Testing semantic analyzer ==========",
                  "Incorrect semantic\b",
                  "Error line(1): unrecognized variable \"nowhere\"",
                  "semantic: label \"nowhere\" doesn't exist",
              }));
}

TEST(ScriptListing, DebugListingShowsEveryStageDownToTheBytes)
{
    const Lines tree = {
        "+ ENCIENDE\r\n", "\t+ IDENT\r\n", "\t\t- o1\r\n",   "+ APAGA\r\n",    "\t+ IDENT\r\n",
        "\t\t- o2\r\n",   "+ ASIGNA\r\n",  "\t+ IDENT\r\n",   "\t\t- var1\r\n", "\t+ CTE_INT\r\n",
        "\t\t- 5\r\n",
    };
    Lines expected = concat(kThreeTokens, {"========== Testing syntax analyzer ==========", "Syntax is correct\n",
                                           "========== Printing tree =========="});
    expected = concat(expected, tree);
    expected = concat(expected, {
                                    "========== Testing semantic analyzer ==========",
                                    "Semantic is correct",
                                    "========== Generating code ==========",
                                    "ENCIENDE\no1\nAPAGA\no2\nASIGNA\nvar1\n5.00\n",
                                    "========== Final code ==========",
                                    "0:36:0:o1\n0:38:0:o2\nvar1:31:0:5\n",
                                    "========== Final code Binario ==========",
                                    std::string(52, '*'),
                                    "Direccion: 2563",
                                    "001  004  002  000  ",
                                    "001  004  002  009  ",
                                    "000  031  000  005  ",
                                    "",
                                    std::string(52, '*'),
                                });
    EXPECT_EQ(toStd(ScriptListing::debugListing(QString::fromStdString(kThree), 2563)), expected);
}

TEST(ScriptListing, DebugListingStopsAtErrorsAndShowsNegativeAddresses)
{
    const QStringList syntax = ScriptListing::debugListing(QStringLiteral("enciende o1"), 0);
    ASSERT_GE(syntax.size(), 2);
    EXPECT_EQ(syntax.mid(syntax.size() - 2), (QStringList{"Incorrect syntax\b", "Error line(1): Expected \";\" after expression"}));
    EXPECT_FALSE(syntax.contains(QStringLiteral("========== Printing tree ==========")));

    const QStringList semantic = ScriptListing::debugListing(QStringLiteral("goto nowhere;"), 0);
    const qsizetype tree = semantic.indexOf(QStringLiteral("========== Printing tree =========="));
    const qsizetype check = semantic.indexOf(QStringLiteral("========== Testing semantic analyzer =========="));
    ASSERT_GE(tree, 0);
    EXPECT_GT(check, tree);
    EXPECT_EQ(semantic.last(), QStringLiteral("semantic: label \"nowhere\" doesn't exist"));
    EXPECT_FALSE(semantic.contains(QStringLiteral("========== Generating code ==========")));

    EXPECT_TRUE(ScriptListing::debugListing(QString::fromStdString(kThree), -2).contains(QStringLiteral("Direccion: -2")));
}

TEST(ScriptListing, ScriptBeyondTheImageIsOutOfBoundsButListedAllTheSame)
{
    // 1100 instructions: more than the image's 1024 slots.
    const std::string big = repeated("enciende o1;\n", 1100);
    const Lines saved = toStd(saveAndCompile(big));
    ASSERT_GE(saved.size(), 4u);
    EXPECT_EQ(Lines(saved.end() - 4, saved.end()),
              (Lines{"Semantic is correct", "", "ERROR!!! Script size out of bounds", ""}));

    const QStringList listed = ScriptListing::debugListing(QString::fromStdString(big), 1);
    const qsizetype address = listed.indexOf(QStringLiteral("Direccion: 1"));
    ASSERT_GE(address, 0);
    // The first 256 instructions, each on its own line, and no empty line: none is unused.
    ASSERT_EQ(listed.size(), address + 1 + 256 + 1);
    for (qsizetype i = address + 1; i <= address + 256; ++i)
        EXPECT_EQ(listed[i], QStringLiteral("001  004  002  000  ")) << i;
    EXPECT_EQ(listed.last(), QString(52, QLatin1Char('*')));
}

TEST(ScriptListing, TokenListingEndsAtTheFirstUnreadableToken)
{
    // A '.' cannot start a token; the scanner stops there and is not asked again.
    EXPECT_EQ(toStd(ScriptListing::lexicalListing(QStringLiteral("enciende . o1;"))),
              (Lines{"========== Testing lexical analyzer ==========", "lexeme: \"enciende\"   token: ENCIENDE",
                     "lexeme: \".\"   token: UNKNOWN"}));
    // A character outside the language is listed as typed, and the listing goes on.
    const QStringList tokens = ScriptListing::lexicalListing(QStringLiteral("ñ;"));
    ASSERT_EQ(tokens.size(), 4);
    EXPECT_EQ(tokens[1], QStringLiteral("lexeme: \"ñ\"   token: ERROR_PARSER"));
    EXPECT_EQ(tokens[3], QStringLiteral("lexeme: \"\"   token: STOP"));
}

}  // namespace
