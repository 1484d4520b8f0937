// Source text -> diagnostics, exactly: text and line number.
#include "ScriptTestSupport.h"
#include "core/Windows1252.h"
#include "scripts/SourceText.h"

#include <gtest/gtest.h>

namespace {

using scripttest::toStd;
using Lines = std::vector<std::string>;

struct DiagnosticCase {
    const char* name;
    std::string source;
    CompileOutcome outcome;
    Lines errors;
};

class Diagnostics : public ::testing::TestWithParam<DiagnosticCase> {};

TEST_P(Diagnostics, ReportsExactly)
{
    const DiagnosticCase& c = GetParam();
    const CompiledScript compiled = ScriptCompiler::compileBytes(c.source);
    EXPECT_EQ(compiled.outcome, c.outcome);
    EXPECT_EQ(toStd(compiled.errors), c.errors);
}

constexpr auto Syntax = CompileOutcome::SyntaxError;
constexpr auto Semantic = CompileOutcome::SemanticError;

INSTANTIATE_TEST_SUITE_P(
    Syntax, Diagnostics,
    ::testing::Values(
        DiagnosticCase{"MissingSemicolonAfterAssignment", "var1 = 5\r\nenciende o1;", Syntax,
                       {"Error line(1): Expected \";\" after expression", "Error line(2)"}},
        DiagnosticCase{"MissingSemicolonAtEnd", "enciende o1", Syntax, {"Error line(1): Expected \";\" after expression"}},
        DiagnosticCase{"UnclosedParenthesis", "var1 = (2 + 3;", Syntax, {"Error line(1): Expected \")\"\n"}},
        DiagnosticCase{"SingleEqualsInCondition", "if (var1 = 1) apaga o1;", Syntax,
                       {"Error line(1): Expected \"conditional operator\" before \"=\"\n",
                        "Error line(1): Expected \"ident\" before \"=\"\n", "Error line(1): Expected \")\"\n",
                        "Error near line(1): Expected \";\" after expression", "Error line(1)"}},
        DiagnosticCase{"IfWithoutParenthesis", "if var1 == 1 enciende o1;", Syntax,
                       {"Error line(1): Expected \"(\"\n", "Error near line(1): Expected \";\" after expression",
                        "Error line(1)"}},
        DiagnosticCase{"RegulateWithComma", "regula o1, 50;", Syntax,
                       {"Error line(1): Expected \"digit\" after expression\n",
                        "Error line(1): Expected \";\" after expression", "Error line(1)"}},
        DiagnosticCase{"TwoPartAddress", "envia_telegrama(1/2, dpt7, 1, read);", Syntax,
                       {"Error line(1): Expected \"GROUP ADDRESS\"\n", "Error line(1): Expected \";\" after expression",
                        "Error line(1)"}},
        DiagnosticCase{"TelegramWithoutParenthesis", "envia_telegrama 1/2/3;", Syntax,
                       {"Error line(1): Expected \"(\"\n", "Error line(1): Expected \";\" after expression",
                        "Error line(1)"}},
        DiagnosticCase{"TelegramWithoutDpt", "envia_telegrama(1/2/3, 5, 1, read);", Syntax,
                       {"Error line(1): Expected \"DPT\"\n", "Error line(1): Expected \";\" after expression",
                        "Error line(1)"}},
        DiagnosticCase{"TelegramWithoutComma", "envia_telegrama(1/2/3 dpt1, 1, read);", Syntax,
                       {"Error line(1): Expected \",\"\n", "Error line(1): Expected \";\" after expression",
                        "Error line(1)"}},
        DiagnosticCase{"TelegramWithoutOption", "envia_telegrama(1/2/3, dpt1, 1, var1);", Syntax,
                       {"Error line(1): Expected \"r/w option\"\n", "Error line(1): Expected \";\" after expression",
                        "Error line(1)"}},
        DiagnosticCase{"TelegramUnclosed", "envia_telegrama(1/2/3, dpt1, 1, read;", Syntax,
                       {"Error line(1): Expected \")\"\n"}},
        DiagnosticCase{"UnaryMinus", "var1 = -5;", Syntax, {"Error line(1): Expected \"ident\" before \"-\"\n"}},
        DiagnosticCase{"RealWait", "espera 2.5;", Syntax,
                       {"Error line(1): Expected \"ident\" after expression\n",
                        "Error line(1): Expected \";\" after expression", "Error line(1)"}},
        DiagnosticCase{"GotoNumber", "goto 5;", Syntax,
                       {"Error line(1): Expected \"ident\" after expression\n",
                        "Error line(1): Expected \";\" after expression", "Error line(1)"}},
        DiagnosticCase{"IdentWithoutColon", "foo bar;", Syntax,
                       {"Error line(1): Unrecognized ident or expected \":\" if it's a label\n", "Error line(1)"}},
        DiagnosticCase{"ElseStartsNothing", "else;", Syntax,
                       {"Error line(1): Expected \";\" after expression", "Error line(1)"}},
        DiagnosticCase{"LoneBang", "a!b;", Syntax,
                       {"Error line(1): Unrecognized ident or expected \":\" if it's a label\n", "Error line(1)"}},
        DiagnosticCase{"LexemeBackInItsCodePage", "var1 = \xF1;", Syntax,
                       {"Error line(1): Expected \"ident\" before \"\xC3\xB1\"\n",
                        "Error line(0): Expected \";\" after expression", "Error line(1)"}},
        DiagnosticCase{"ErrorOnLaterLine", "enciende o1;\n\n  apaga o2\n  espera 5;", Syntax,
                       {"Error line(4): Expected \";\" after expression", "Error line(4)"}},
        DiagnosticCase{"StopsAtFirstBadStatement", "var1 = ;\nvar2 = ;", Syntax,
                       {"Error line(2): Expected \"ident\" before \";\"\n", "Error line(2)"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Semantic, Diagnostics,
    ::testing::Values(
        DiagnosticCase{"UnknownVariable", "var12 = 1;", Semantic, {"Error line(1): unrecognized variable \"var12\""}},
        DiagnosticCase{"UnknownGlobal", "g_var33 = 1;", Semantic, {"Error line(1): unrecognized variable \"g_var33\""}},
        DiagnosticCase{"NoVar11", "\nvar11 = 1;", Semantic, {"Error line(2): unrecognized variable \"var11\""}},
        DiagnosticCase{"UnknownOutput", "enciende o17;", Semantic, {"Error line(1): unrecognized variable \"o17\""}},
        DiagnosticCase{"RepeatedLabel", "fin: fin: goto fin;", Semantic,
                       {"semantic: label \"fin\" is repeated. Labels can not be repeated"}},
        DiagnosticCase{"LabelThreeTimes", "a: a: a:", Semantic,
                       {"semantic: label \"a\" is repeated. Labels can not be repeated",
                        "semantic: label \"a\" is repeated. Labels can not be repeated",
                        "semantic: label \"a\" is repeated. Labels can not be repeated"}},
        DiagnosticCase{"MissingLabel", "goto fin;", Semantic,
                       {"Error line(1): unrecognized variable \"fin\"", "semantic: label \"fin\" doesn't exist"}},
        DiagnosticCase{"MissingLabelTwice", "goto fin; goto fin;", Semantic,
                       {"Error line(1): unrecognized variable \"fin\"", "semantic: label \"fin\" doesn't exist",
                        "semantic: label \"fin\" doesn't exist"}},
        DiagnosticCase{"OptionAsGotoTarget", "goto read;", Semantic, {"semantic: label \"read\" doesn't exist"}},
        DiagnosticCase{"NamesInByteOrder", "\n\nzeta = 1;\n\nalfa = 2;", Semantic,
                       {"Error line(5): unrecognized variable \"alfa\"", "Error line(3): unrecognized variable \"zeta\""}},
        DiagnosticCase{"IfAroundLabelLineIsDropped", "if (var1 == 1) fin: goto nada;", Semantic,
                       {"Error line(1): unrecognized variable \"nada\"", "semantic: label \"nada\" doesn't exist"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Operands the instruction image cannot encode, and constants that do not fit
// their field, are refused instead of compiling to wrong bytes.
INSTANTIATE_TEST_SUITE_P(
    Operands, Diagnostics,
    ::testing::Values(
        DiagnosticCase{"SwitchOnConstant", "enciende 1;", Semantic,
                       {"Error line(1): Expected an output or a variable, not \"1\""}},
        DiagnosticCase{"SwitchOffReal", "apaga 2.5;", Semantic,
                       {"Error line(1): Expected an output or a variable, not \"2.5\""}},
        DiagnosticCase{"SwitchOnLabel", "fin: enciende fin;", Semantic,
                       {"Error line(1): Expected an output or a variable, not \"fin\""}},
        DiagnosticCase{"AssignOutput", "var1 = o1;", Semantic,
                       {"Error line(1): Expected a variable or a constant, not \"o1\""}},
        DiagnosticCase{"AssignToOutput", "o16 = 1;", Semantic, {"Error line(1): Expected a variable, not \"o16\""}},
        DiagnosticCase{"AssignToLabel", "fin: fin = 1;", Semantic, {"Error line(1): Expected a variable, not \"fin\""}},
        DiagnosticCase{"OutputInArithmetic", "var1 = 1 +\n o2;", Semantic,
                       {"Error line(2): Expected a variable or a constant, not \"o2\""}},
        DiagnosticCase{"OutputInCondition", "if (o1 == 1) enciende o2;", Semantic,
                       {"Error line(1): Expected a variable or a constant, not \"o1\""}},
        DiagnosticCase{"WaitOption", "espera read;", Semantic,
                       {"Error line(1): Expected a variable or a constant, not \"read\""}},
        DiagnosticCase{"WaitOutput", "espera o3;", Semantic,
                       {"Error line(1): Expected a variable or a constant, not \"o3\""}},
        DiagnosticCase{"WaitTooLong", "espera 100000;", Semantic,
                       {"Error line(1): Constant \"100000\" out of range (0 to 65535)"}},
        DiagnosticCase{"RegulateVariableLevel", "regula o1 var1;", Semantic,
                       {"Error line(1): Expected a constant level from 0 to 255, not \"var1\""}},
        DiagnosticCase{"RegulateLevelTooHigh", "regula o1 256;", Semantic,
                       {"Error line(1): Constant \"256\" out of range (0 to 255)"}},
        DiagnosticCase{"RegulateVariable", "regula var1 50;", Semantic, {"Error line(1): Expected an output, not \"var1\""}},
        DiagnosticCase{"RegulateConstant", "regula 3 50;", Semantic, {"Error line(1): Expected an output, not \"3\""}},
        DiagnosticCase{"AssignTooLarge", "var1 = 65536;", Semantic,
                       {"Error line(1): Constant \"65536\" out of range (0 to 65535)"}},
        DiagnosticCase{"Dpt1BeyondEveryNumber", "envia_telegrama(1/2/3, dpt1, " + std::string(400, '9') + ".5, write);",
                       Semantic, {"Error line(1): Constant \"" + std::string(400, '9') + ".5\" out of range for dpt1"}},
        DiagnosticCase{"LiteralBeyondInt", "var1 = 99999999999;", Semantic,
                       {"Error line(1): Constant \"99999999999\" out of range (0 to 65535)"}},
        DiagnosticCase{"RealBeyondDouble", "var1 = " + std::string(400, '9') + ".5;", Semantic,
                       {"Error line(1): Constant \"" + std::string(400, '9') + ".5\" out of range (0 to 65535)"}},
        DiagnosticCase{"ComparisonConstantTooLarge", "if (var1 < 70000) enciende o1;", Semantic,
                       {"Error line(1): Constant \"70000\" out of range (0 to 65535)"}},
        DiagnosticCase{"AddressSubOutOfRange", "envia_telegrama(1/2/300, dpt1, 1, write);", Semantic,
                       {"Error line(1): Group address \"1/2/300\" out of range"}},
        DiagnosticCase{"AddressMainOutOfRange", "envia_telegrama(32/0/0, dpt1, 1, write);", Semantic,
                       {"Error line(1): Group address \"32/0/0\" out of range"}},
        DiagnosticCase{"AddressMiddleOutOfRange", "envia_telegrama(0/8/0, dpt1, 1, write);", Semantic,
                       {"Error line(1): Group address \"0/8/0\" out of range"}},
        DiagnosticCase{"AddressPartBeyondInt", "envia_telegrama(1/99999999999/3, dpt1, 1, write);", Semantic,
                       {"Error line(1): Group address \"1/99999999999/3\" out of range"}},
        DiagnosticCase{"Dpt5TooLarge", "envia_telegrama(1/2/3, dpt5, 300, write);", Semantic,
                       {"Error line(1): Constant \"300\" out of range (0 to 255)"}},
        DiagnosticCase{"Dpt7TooLarge", "envia_telegrama(1/2/3, dpt7, 65536, write);", Semantic,
                       {"Error line(1): Constant \"65536\" out of range (0 to 65535)"}},
        DiagnosticCase{"Dpt9TooLarge", "envia_telegrama(1/2/3, dpt9, 700000, write);", Semantic,
                       {"Error line(1): Constant \"700000\" out of range for dpt9"}},
        DiagnosticCase{"TelegramOutputValue", "envia_telegrama(1/2/3, dpt1, o1, write);", Semantic,
                       {"Error line(1): Expected a variable or a constant, not \"o1\""}},
        DiagnosticCase{"EveryProblemReported", "enciende 1;\nvar1 = o1;\nespera 100000;", Semantic,
                       {"Error line(1): Expected an output or a variable, not \"1\"",
                        "Error line(2): Expected a variable or a constant, not \"o1\"",
                        "Error line(3): Constant \"100000\" out of range (0 to 65535)"}},
        DiagnosticCase{"InsideIf", "if (var1 == 1)\n  enciende 5;", Semantic,
                       {"Error line(2): Expected an output or a variable, not \"5\""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Diagnostics, LimitsOfTheFields)
{
    // The largest values that still fit compile.
    for (const char* source : {"espera 65535;", "regula o1 255;", "var1 = 65535;", "envia_telegrama(31/7/255, dpt5, 255, write);",
                               "envia_telegrama(00000000031/0000000007/000000000255, dpt5, 255, write);",
                               "envia_telegrama(1/2/3, dpt9, 670760, write);", "envia_telegrama(1/2/3, dpt1, 16777216, write);",
                               "g_var32 = 1;", "param = 1;", "enciende o16;"}) {
        const CompiledScript compiled = ScriptCompiler::compileBytes(source);
        EXPECT_EQ(compiled.outcome, CompileOutcome::Success) << source << ": " << compiled.errors.join(" | ").toStdString();
    }
}

TEST(Diagnostics, SuccessLinesGoToTheLog)
{
    QStringList log;
    const auto sink = [&log](const QString& entry) { log << entry; };
    ScriptCompiler::compileBytes("enciende o1;", sink);
    EXPECT_EQ(log, QStringList({"Syntax is correct\n", "Semantic is correct"}));

    log.clear();
    ScriptCompiler::compileBytes("", sink);
    EXPECT_EQ(log, QStringList({"Syntax is correct\n", "Semantic is correct"}));

    log.clear();
    ScriptCompiler::compileBytes("goto x;", sink);
    EXPECT_EQ(log, QStringList({"Syntax is correct\n"}));

    log.clear();
    ScriptCompiler::compileBytes("enciende o1", sink);
    EXPECT_TRUE(log.isEmpty());
}

TEST(Diagnostics, SourceTextIsReadInTheWindowsCodePage)
{
    // "€" is one byte in the code page; a character it lacks becomes "?".
    const CompiledScript euro = ScriptCompiler::compile(QString::fromUtf8("var1 = €;"));
    EXPECT_EQ(toStd(euro.errors).at(0), "Error line(1): Expected \"ident\" before \"€\"\n");
    const CompiledScript han = ScriptCompiler::compile(QString::fromUtf8("var1 = 漢;"));
    EXPECT_EQ(toStd(han.errors).at(0), "Error line(1): Expected \"ident\" before \"?\"\n");
    const CompiledScript emoji = ScriptCompiler::compile(QString::fromUtf8("var1 = \U0001F600;"));
    EXPECT_EQ(toStd(emoji.errors).at(0), "Error line(1): Expected \"ident\" before \"?\"\n");
    const CompiledScript upper = ScriptCompiler::compile(QString::fromUtf8("ENCIENDE O1; # ñandú\n"));
    EXPECT_EQ(upper.outcome, CompileOutcome::Success);
}

TEST(Diagnostics, QuoteEverySourceByteAsTheProgramReadsTheCodePage)
{
    // The compiler reads the code page on its own, without Qt: each of the 256
    // bytes must come out as the character the rest of the program reads.
    for (int byte = 0; byte < 256; ++byte) {
        const char raw = static_cast<char>(byte);
        const std::string utf8 = SourceText::toUtf8(std::string_view(&raw, 1));
        EXPECT_EQ(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())),
                  Windows1252::decode(QByteArrayView(&raw, 1)))
            << "byte " << byte;
    }
    // And so in a message, e.g. for a byte the code page leaves unassigned.
    const CompiledScript unassigned = ScriptCompiler::compileBytes("var1 = \x81;");
    ASSERT_FALSE(unassigned.errors.isEmpty());
    EXPECT_EQ(unassigned.errors.first(),
              QString::fromUtf8("Error line(1): Expected \"ident\" before \"\u0081\"\n"));
}

}  // namespace
