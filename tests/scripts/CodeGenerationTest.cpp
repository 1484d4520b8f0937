// Source text -> intermediate code, text assembly and instruction bytes, for every
// statement form, operator and comparison. Temporaries are var45 on (index 44),
// above the last global g_var32 (var44, index 43).
#include "ScriptTestSupport.h"
#include "scripts/CodeGenerator.h"
#include "scripts/CompilerPipeline.h"
#include "scripts/SyntaxAnalysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using scripttest::intermediateCodeOf;
using scripttest::linesOf;
using scripttest::listInto;
using scripttest::usedSlots;
using Lines = std::vector<std::string>;

// The name field becomes the gtest parameter name through the lambda passed to each instantiation.
// slotTexts holds the image's used slots as four numbers each.
struct GenerationCase {
    const char* name;
    std::string source;
    Lines assembly;
    Lines slotTexts;
};

class Generation : public ::testing::TestWithParam<GenerationCase> {};

// The compile must succeed, and on failure its errors are joined into the message. The assembly
// text and the image slots are then each compared line for line.
TEST_P(Generation, GivesAssemblyAndBytes)
{
    const GenerationCase& c = GetParam();
    const CompiledScript compiled = ScriptCompiler::compileBytes(c.source);
    ASSERT_EQ(compiled.outcome, CompileOutcome::Success) << compiled.errors.join(" | ").toStdString();
    EXPECT_EQ(linesOf(compiled.assemblyText), c.assembly);
    EXPECT_EQ(usedSlots(compiled.image), c.slotTexts);
}

// An assembly line reads target:opcode:high:low. Constants over 255 split into two bytes: 300 =
// 1*256+44, 500 = 1*256+244, 1000 = 3*256+232. varN is image index N-1, param is var12 (index 11)
// and g_varN is var(12+N). An image opcode need not match the assembly one: a constant wait is 45
// in assembly but 200 in the image. Switching an output encodes as its group, then 4, then 2, then
// an offset: o1 on is 1 4 2 0, o1 off is 1 4 2 8 and o10 on is 2 4 2 1.
INSTANTIATE_TEST_SUITE_P(
    Statements, Generation,
    ::testing::Values(
        GenerationCase{"AssignConstant", "var1 = 5;", {"var1:31:0:5"}, {"0 31 0 5"}},
        GenerationCase{"AssignTwoByteConstant", "var1 = 300;", {"var1:31:1:44"}, {"0 31 1 44"}},
        GenerationCase{"AssignVariable", "var1 = var2;", {"var1:30:0:var2"}, {"0 30 0 1"}},
        GenerationCase{"AssignParamToGlobal", "g_var32 = param;", {"var44:30:0:var12"}, {"43 30 0 11"}},
        GenerationCase{"RealLosesFraction", "var1 = 2.5;", {"var1:31:0:2"}, {"0 31 0 2"}},
        GenerationCase{"SwitchOnOutput", "enciende o10;", {"0:36:0:o10"}, {"2 4 2 1"}},
        GenerationCase{"SwitchOffOutput", "apaga o10;", {"0:38:0:o10"}, {"2 4 2 9"}},
        GenerationCase{"SwitchOnVariable", "enciende var3;", {"0:36:0:var3"}, {"0 36 2 2"}},
        GenerationCase{"SwitchOffParam", "switch_off param;", {"0:38:0:var12"}, {"0 38 2 11"}},
        GenerationCase{"Regulate", "regula o3 50;", {"o3:41:0:50"}, {"1 4 5 50"}},
        GenerationCase{"RegulateSecondGroup", "set o16 255;", {"o16:41:0:255"}, {"2 4 7 255"}},
        GenerationCase{"WaitConstant", "espera 500;", {"0:45:1:244"}, {"0 200 1 244"}},
        GenerationCase{"WaitVariable", "espera var3;", {"0:44:0:var3"}, {"0 44 0 2"}},
        GenerationCase{"WaitGlobal", "sleep g_var1;", {"0:44:0:var13"}, {"0 44 0 12"}},
        GenerationCase{"TelegramDpt5", "envia_telegrama(1/2/3, dpt5, 100, write);", {"2:43:10:3", "2:43:0:100"},
                       {"2 43 10 3", "2 43 0 100"}},
        GenerationCase{"TelegramDpt9", "envia_telegrama(1/2/3, dpt9, 21.5, write);", {"2:43:10:3", "3:43:12:51"},
                       {"2 43 10 3", "3 43 12 51"}},
        GenerationCase{"TelegramDpt9Truncates", "send_telegram(0/0/1, dpt9, 0.29, escribir);", {"2:43:0:1", "3:43:0:28"},
                       {"2 43 0 1", "3 43 0 28"}},
        GenerationCase{"TelegramDpt1", "envia_telegrama(31/7/255, dpt1, 5, leer);", {"0:43:255:255", "1:43:0:1"},
                       {"0 43 255 255", "1 43 0 1"}},
        GenerationCase{"TelegramDpt7", "envia_telegrama(1/2/3, dpt7, 65535, write);", {"2:43:10:3", "3:43:255:255"},
                       {"2 43 10 3", "3 43 255 255"}},
        GenerationCase{"TelegramVariable", "envia_telegrama(1/2/3, dpt1, var3, read);", {"0:42:10:3", "1:42:0:var3"},
                       {"0 42 10 3", "1 42 0 2"}},
        GenerationCase{"TwoVariableTelegrams",
                       "envia_telegrama(1/2/3, dpt1, var3, read); envia_telegrama(0/0/9, dpt7, param, write);",
                       {"0:42:10:3", "1:42:0:var3", "2:42:0:9", "3:42:0:var12"},
                       {"0 42 10 3", "1 42 0 2", "2 42 0 9", "3 42 0 11"}},
        GenerationCase{"ForwardGoto", "goto fin; enciende o1; fin: apaga o1;", {"0:35:0:2", "0:36:0:o1", "0:38:0:o1"},
                       {"0 35 0 2", "1 4 2 0", "1 4 2 8"}},
        GenerationCase{"BackwardGoto", "inicio: enciende o1; espera 1000; goto inicio;",
                       {"0:36:0:o1", "0:45:3:232", "0:35:0:0"}, {"1 4 2 0", "0 200 3 232", "0 35 0 0"}},
        GenerationCase{"Empty", "# nothing but a comment\n", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// var11 (index 10) is the working operand. A variable right operand writes op(var11, operand) into
// a temporary. A constant right operand is applied to var11 in place and then copied to var45. The
// variable and constant opcodes come in pairs: + 46/47, - 50/51, * 54/55 and / 58/59. Assignment
// uses 30 for a variable and 31 for a constant.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Generation,
    ::testing::Values(
        GenerationCase{"Precedence",
                       "var2 = var1 + 2 * g_var3;",
                       {"var11:31:0:2", "var45:54:var11:var15", "var11:30:0:var1", "var45:46:var11:var45",
                        "var2:30:0:var45"},
                       {"10 31 0 2", "44 54 10 14", "10 30 0 0", "44 46 10 44", "1 30 0 44"}},
        GenerationCase{"AddVariables", "var1 = var2 + var3;", {"var11:30:0:var2", "var45:46:var11:var3", "var1:30:0:var45"},
                       {"10 30 0 1", "44 46 10 2", "0 30 0 44"}},
        GenerationCase{"SubtractVariables", "var1 = var2 - var3;", {"var11:30:0:var2", "var45:50:var11:var3", "var1:30:0:var45"},
                       {"10 30 0 1", "44 50 10 2", "0 30 0 44"}},
        GenerationCase{"MultiplyVariables", "var1 = var2 * var3;", {"var11:30:0:var2", "var45:54:var11:var3", "var1:30:0:var45"},
                       {"10 30 0 1", "44 54 10 2", "0 30 0 44"}},
        GenerationCase{"DivideVariables", "var1 = var2 / var3;", {"var11:30:0:var2", "var45:58:var11:var3", "var1:30:0:var45"},
                       {"10 30 0 1", "44 58 10 2", "0 30 0 44"}},
        GenerationCase{"AddConstant", "var1 = var2 + 7;",
                       {"var11:30:0:var2", "var11:47:0:7", "var45:30:0:var11", "var1:30:0:var45"},
                       {"10 30 0 1", "10 47 0 7", "44 30 0 10", "0 30 0 44"}},
        GenerationCase{"SubtractConstant", "var1 = var2 - 3;",
                       {"var11:30:0:var2", "var11:51:0:3", "var45:30:0:var11", "var1:30:0:var45"},
                       {"10 30 0 1", "10 51 0 3", "44 30 0 10", "0 30 0 44"}},
        GenerationCase{"MultiplyConstant", "var1 = var2 * 1000;",
                       {"var11:30:0:var2", "var11:55:3:232", "var45:30:0:var11", "var1:30:0:var45"},
                       {"10 30 0 1", "10 55 3 232", "44 30 0 10", "0 30 0 44"}},
        GenerationCase{"DivideConstant", "var1 = param / 2;",
                       {"var11:30:0:var12", "var11:59:0:2", "var45:30:0:var11", "var1:30:0:var45"},
                       {"10 30 0 11", "10 59 0 2", "44 30 0 10", "0 30 0 44"}},
        GenerationCase{"ConstantLeftOperand", "var1 = 10 - var2;",
                       {"var11:31:0:10", "var45:50:var11:var2", "var1:30:0:var45"},
                       {"10 31 0 10", "44 50 10 1", "0 30 0 44"}},
        GenerationCase{"SubtractionFromTheLeft",
                       "var1 = 8 - 4 - 2;",
                       {"var11:31:0:8", "var11:51:0:4", "var45:30:0:var11", "var11:30:0:var45", "var11:51:0:2",
                        "var45:30:0:var11", "var1:30:0:var45"},
                       {"10 31 0 8", "10 51 0 4", "44 30 0 10", "10 30 0 44", "10 51 0 2", "44 30 0 10", "0 30 0 44"}},
        GenerationCase{"TwoTemporariesAlive",
                       "var1 = (var2 + var3) * (var4 + var5);",
                       {"var11:30:0:var2", "var45:46:var11:var3", "var11:30:0:var4", "var46:46:var11:var5",
                        "var11:30:0:var45", "var45:54:var11:var46", "var1:30:0:var45"},
                       {"10 30 0 1", "44 46 10 2", "10 30 0 3", "45 46 10 4", "10 30 0 44", "44 54 10 45", "0 30 0 44"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The comparison opcodes pair as variable/constant: == 60/61, != 62/63, < 64/65, <= 66/67, > 68/69
// and >= 70/71. The assembly closes each if with an endif line, which takes no image slot. In the
// image, a jump 0 35 0 N follows the comparison opcode, ahead of any copy into var45. N is the
// first slot after the if's body: 4 for the four-slot variable form and 5 for the five-slot
// constant form.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, Generation,
    ::testing::Values(
        GenerationCase{"GreaterOrEqualConstant",
                       "if (param >= 10) goto fin; fin:",
                       {"var11:30:0:var12", "var11:71:0:10", "var45:30:0:var11", "0:35:0:5", "endif"},
                       {"10 30 0 11", "10 71 0 10", "0 35 0 5", "44 30 0 10", "0 35 0 5"}},
        GenerationCase{"EqualVariables", "if (var1 == var2) enciende o1;",
                       {"var11:30:0:var1", "var45:60:var11:var2", "0:36:0:o1", "endif"},
                       {"10 30 0 0", "44 60 10 1", "0 35 0 4", "1 4 2 0"}},
        GenerationCase{"EqualConstant", "if (var1 == 1) enciende o1;",
                       {"var11:30:0:var1", "var11:61:0:1", "var45:30:0:var11", "0:36:0:o1", "endif"},
                       {"10 30 0 0", "10 61 0 1", "0 35 0 5", "44 30 0 10", "1 4 2 0"}},
        GenerationCase{"NotEqualVariables", "if (var1 != var2) enciende o1;",
                       {"var11:30:0:var1", "var45:62:var11:var2", "0:36:0:o1", "endif"},
                       {"10 30 0 0", "44 62 10 1", "0 35 0 4", "1 4 2 0"}},
        GenerationCase{"NotEqualConstant", "if (var1 != 0) enciende o1;",
                       {"var11:30:0:var1", "var11:63:0:0", "var45:30:0:var11", "0:36:0:o1", "endif"},
                       {"10 30 0 0", "10 63 0 0", "0 35 0 5", "44 30 0 10", "1 4 2 0"}},
        GenerationCase{"LessVariables", "if (var1 < var2) enciende o1;",
                       {"var11:30:0:var1", "var45:64:var11:var2", "0:36:0:o1", "endif"},
                       {"10 30 0 0", "44 64 10 1", "0 35 0 4", "1 4 2 0"}},
        GenerationCase{"LessConstant", "if (var1 < 5) apaga o2;",
                       {"var11:30:0:var1", "var11:65:0:5", "var45:30:0:var11", "0:38:0:o2", "endif"},
                       {"10 30 0 0", "10 65 0 5", "0 35 0 5", "44 30 0 10", "1 4 2 9"}},
        GenerationCase{"LessOrEqualVariables", "if (var1 <= var2) enciende o1;",
                       {"var11:30:0:var1", "var45:66:var11:var2", "0:36:0:o1", "endif"},
                       {"10 30 0 0", "44 66 10 1", "0 35 0 4", "1 4 2 0"}},
        GenerationCase{"LessOrEqualConstant", "if (var1 <= 5) enciende o1;",
                       {"var11:30:0:var1", "var11:67:0:5", "var45:30:0:var11", "0:36:0:o1", "endif"},
                       {"10 30 0 0", "10 67 0 5", "0 35 0 5", "44 30 0 10", "1 4 2 0"}},
        GenerationCase{"GreaterVariables", "if (var1 > var2) enciende o1;",
                       {"var11:30:0:var1", "var45:68:var11:var2", "0:36:0:o1", "endif"},
                       {"10 30 0 0", "44 68 10 1", "0 35 0 4", "1 4 2 0"}},
        GenerationCase{"GreaterConstant", "if (var1 > 5) enciende o1;",
                       {"var11:30:0:var1", "var11:69:0:5", "var45:30:0:var11", "0:36:0:o1", "endif"},
                       {"10 30 0 0", "10 69 0 5", "0 35 0 5", "44 30 0 10", "1 4 2 0"}},
        GenerationCase{"GreaterOrEqualVariables", "if (var1 >= var2) enciende o1;",
                       {"var11:30:0:var1", "var45:70:var11:var2", "0:36:0:o1", "endif"},
                       {"10 30 0 0", "44 70 10 1", "0 35 0 4", "1 4 2 0"}},
        GenerationCase{"ConstantOnBothSides", "if (1 == 1) enciende o1;",
                       {"var11:31:0:1", "var11:61:0:1", "var45:30:0:var11", "0:36:0:o1", "endif"},
                       {"10 31 0 1", "10 61 0 1", "0 35 0 5", "44 30 0 10", "1 4 2 0"}},
        GenerationCase{"NestedIfsShareTheirTarget",
                       "if (var1 == 1) if (var2 != 0) apaga o2;",
                       {"var11:30:0:var1", "var11:61:0:1", "var45:30:0:var11", "var11:30:0:var2", "var11:63:0:0",
                        "var45:30:0:var11", "0:38:0:o2", "endif", "endif"},
                       {"10 30 0 0", "10 61 0 1", "0 35 0 9", "44 30 0 10", "10 30 0 1", "10 63 0 0", "0 35 0 9",
                        "44 30 0 10", "1 4 2 9"}},
        GenerationCase{"IfAroundAssignmentAndFollowingStatement",
                       "if (var1 > var2 + 1) var3 = var4 * 2; enciende o1;",
                       {"var11:30:0:var2", "var11:47:0:1", "var45:30:0:var11", "var11:30:0:var1",
                        "var45:68:var11:var45", "var11:30:0:var4", "var11:55:0:2", "var45:30:0:var11",
                        "var3:30:0:var45", "endif", "0:36:0:o1"},
                       {"10 30 0 1", "10 47 0 1", "44 30 0 10", "10 30 0 0", "44 68 10 44", "0 35 0 10", "10 30 0 3",
                        "10 55 0 2", "44 30 0 10", "2 30 0 44", "1 4 2 0"}},
        GenerationCase{"IfAroundTelegram", "if (var1 == 0) envia_telegrama(1/2/3, dpt5, 7, write); apaga o9;",
                       {"var11:30:0:var1", "var11:61:0:0", "var45:30:0:var11", "2:43:10:3", "2:43:0:7", "endif",
                        "0:38:0:o9"},
                       {"10 30 0 0", "10 61 0 0", "0 35 0 6", "44 30 0 10", "2 43 10 3", "2 43 0 7", "2 4 2 8"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The intermediate code lists the statement tree in prefix order, with constants printed to two
// decimals. 8 - 4 - 2 appears as SUB SUB 8 4 2, meaning (8-4)-2, and 9 - 3 + 1 as ADD SUB 9 3 1.
// The comparisons are written GET for >=, ET for == and NET for !=. 1.005 shows as 1.00. 16777217
// shows as 16777216.00 because the nearest single-precision float to 2^24+1 is 2^24.
TEST(IntermediateCode, PrefixOrderOfTheStatementTree)
{
    const struct {
        std::string source;
        std::string code;
    } cases[] = {
        {"var2 = var1 + 2 * g_var3;", "ASIGNA\nvar2\nADD\nvar1\nMULT\n2.00\ng_var3\n"},
        {"var1 = 8 - 4 - 2;", "ASIGNA\nvar1\nSUB\nSUB\n8.00\n4.00\n2.00\n"},
        {"var1 = 8 / 4 / 2;", "ASIGNA\nvar1\nDIV\nDIV\n8.00\n4.00\n2.00\n"},
        {"var1 = 1 + 2 + 3;", "ASIGNA\nvar1\nADD\nADD\n1.00\n2.00\n3.00\n"},
        {"var1 = 1 * 2 * 3;", "ASIGNA\nvar1\nMULT\nMULT\n1.00\n2.00\n3.00\n"},
        {"var1 = 9 - 3 + 1;", "ASIGNA\nvar1\nADD\nSUB\n9.00\n3.00\n1.00\n"},
        {"var1 = 8 * 3 / 2;", "ASIGNA\nvar1\nDIV\nMULT\n8.00\n3.00\n2.00\n"},
        {"if (param >= 10) goto fin; fin:", "GET\nparam\n10.00\nGOTO\nfin\nENDIF\nLABEL\nfin\n"},
        {"if (var1 == 1) if (var2 != 0) apaga o2;", "ET\nvar1\n1.00\nNET\nvar2\n0.00\nAPAGA\no2\nENDIF\nENDIF\n"},
        {"envia_telegrama(1/2/3, dpt5, 100, write);", "ENVIA_TELEGRAMA\n1/2/3\ndpt5\n100.00\nwrite\n"},
        {"fin: espera 500; espera var3;", "LABEL\nfin\nESPERA\n500.00\nESPERA\nvar3\n"},
        {"var1 = 1.005 + 0.1;", "ASIGNA\nvar1\nADD\n1.00\n0.10\n"},
        {"var1 = 16777217;", "ASIGNA\nvar1\n16777216.00\n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // 16777216 does not fit a two-byte constant: look at the code before the checks refuse it.
        EXPECT_EQ(intermediateCodeOf(c.source), c.code) << c.source;
    }
}

// The generator also reads the intermediate code from its text (blank lines
// carrying nothing): the same assembly and image as from the compiler's codes.
TEST(IntermediateCode, TextGivesTheSameAssemblyAsTheCodes)
{
    // One source that touches every statement kind, both goto directions and nested ifs, so the
    // text path is checked against all of them at once.
    const std::string source = "inicio: var1 = (var2 + 3) * g_var3 - param / 2;\n"
                               "if (var1 >= 10) goto inicio; if (var4 != var5) if (g_var32 < 7) enciende o9;\n"
                               "regula o3 200; espera 500; apaga var2; envia_telegrama(1/2/3, dpt9, 21.5, write);\n"
                               "envia_telegrama(1/2/3, dpt1, var7, read); goto fin; fin:";
    const CompiledScript compiled = ScriptCompiler::compileBytes(source);
    ASSERT_EQ(compiled.outcome, CompileOutcome::Success);
    std::string text = compiled.intermediateCode;
    // Puts an empty line after the first line of the intermediate text. The generator must read it
    // as carrying nothing and still give identical output.
    text.insert(text.find('\n') + 1, "\n");
    CodeGenerator generator(text);
    generator.assemble();
    EXPECT_EQ(generator.assemblyText, compiled.assemblyText);
    EXPECT_EQ(generator.encode(), compiled.image);
}

// A compile with nobody to see the tree checks and generates each statement as
// soon as it has parsed; one with a parsed hook (the listings) builds the whole
// tree first. Both must end alike in every field, whatever the script holds.
TEST(IntermediateCode, StatementAtATimeEndsAsTheWholeTree)
{
    // Each of the 400 lines adds a labelled statement with an arithmetic assignment, a backward
    // goto and a telegram. Together they exceed the image bound.
    std::string large;
    for (int i = 0; i < 400; ++i)
        large += "e" + std::to_string(i) + ": var1 = (var2 + " + std::to_string(i) + ") * param; if (var1 > 3) goto e" +
                 std::to_string(i) + "; envia_telegrama(1/2/3, dpt9, 21.5, write);\n";
    const std::vector<std::string> sources = {
        "",
        "inicio: var1 = (var2 + 3) * g_var3 - param / 2; if (var1 >= 10) goto inicio;\n"
        "if (var4 != var5) if (g_var32 < 7) enciende o9; regula o3 200; espera 500; apaga var2;\n"
        "envia_telegrama(1/2/3, dpt1, var7, read); goto fin; fin:",
        "enciende o1; var1 = ;",                                  // syntax error after a clean statement
        "if (var1 == 1) enciende o1 apaga o2;",                   // the non-fatal "Error near line"
        "enciende 1;\nvar1 = o1;\nespera 100000; foo = 2;",       // names fail: no operand lines
        "enciende 1;\nvar1 = o1;\nespera 100000;",                // every operand problem, in order
        "a: a: goto b; var1 = 1;",                                // repeated label, missing target
        "enciende o1; regula var1 3; enciende o2;",               // generation stops at a bad statement
        "x: goto x; # comment ; with ; semicolons\ngoto x;",
        large,                                                    // out of bounds
        "var1 = " + std::string(300, '(') + "var2" + std::string(300, ')') + ";",
    };
    for (const std::string& source : sources) {
        QStringList streamedLog, wholeLog;
        const CompiledScript streamed =
            ScriptCompiler::compileBytes(source, [&](const QString& entry) { streamedLog << entry; });
        const CompiledScript whole = ScriptCompiler::compileBytes(
            source, [&](const QString& entry) { wholeLog << entry; }, [](const Script&) {});
        // Every result field and the whole log must match, for clean sources, each failing stage
        // and the deeply nested 300-parenthesis expression.
        EXPECT_EQ(streamed.outcome, whole.outcome) << source;
        EXPECT_EQ(streamed.errors, whole.errors) << source;
        EXPECT_EQ(streamedLog, wholeLog) << source;
        EXPECT_EQ(streamed.intermediateCode, whole.intermediateCode) << source;
        EXPECT_EQ(streamed.assemblyText, whole.assemblyText) << source;
        EXPECT_EQ(streamed.image, whole.image) << source;
    }
}

// The command-line compiler compiles for the image alone, dropping each
// statement's intermediate text and never copying the assembly out: the
// outcome, the diagnostics and the image must be those of the full compile,
// with gotos forward and back over many statements and labels, and failures
// of every stage.
TEST(IntermediateCode, ImageAloneEndsAsTheFullCompile)
{
    std::string labels;
    // Each block has a forward goto to its b label and a backward goto to its a label, interleaved
    // with other statements. i % 256 keeps the group address's last part within 0..255.
    for (int i = 0; i < 300; ++i) {
        const std::string n = std::to_string(i);
        labels += "a" + n + ": if (var1 > " + n + ") goto b" + n + "; var2 = (var3 + " + n + ") * 2;\n" +
                  "if (var4 == 1) goto a" + n + "; envia_telegrama(1/2/" + std::to_string(i % 256) +
                  ", dpt5, 7, write); b" + n + ":\n";
    }
    const std::vector<std::string> sources = {
        "",
        "x: goto y; enciende o1; y: goto x; apaga o2; goto y;",
        "var1: goto var1; g_var5: goto g_var5;",  // labels with reserved names
        "inicio: var1 = 1 + 2 * 3 - 4 / 5; if (var1 < 2) goto inicio; espera 100;",
        labels.substr(0, labels.size() / 40),  // fits the image
        labels,                                // out of bounds
        "a: a: goto b;",                       // names fail
        "enciende 1;",                         // an operand fails
        "enciende o1 apaga o2;",               // syntax fails
    };
    for (const std::string& source : sources) {
        const PipelineResult full = CompilerPipeline::run(source);
        // runForImage must leave the intermediate code and assembly empty while matching the
        // outcome, errors and image of the full run.
        const PipelineResult imageAlone = CompilerPipeline::runForImage(source);
        EXPECT_EQ(imageAlone.outcome, full.outcome) << source;
        EXPECT_EQ(imageAlone.errors, full.errors) << source;
        EXPECT_EQ(imageAlone.image, full.image) << source;
        EXPECT_TRUE(imageAlone.intermediateCode.empty()) << source;
        EXPECT_TRUE(imageAlone.assemblyText.empty()) << source;
    }
}

// Each goto's jump is written once every label is known, into the place the
// goto stands, between the lines around it.
TEST(IntermediateCode, GotoLinesGoWhereTheGotosStand)
{
    // Labels take no line of their own. A goto written before its label is known is still placed
    // where it stands. A label at the very end, like z, targets one past the last line.
    const struct {
        std::string source;
        std::string assembly;
    } cases[] = {
        {"a: goto b; goto a; b: goto a;", "0:35:0:2\n0:35:0:0\n0:35:0:0\n"},
        {"a: goto b; enciende o1; goto a; b: apaga o2; goto a;",
         "0:35:0:3\n0:36:0:o1\n0:35:0:0\n0:38:0:o2\n0:35:0:0\n"},
        {"enciende o1; goto z; z:", "0:36:0:o1\n0:35:0:2\n"},
    };
    for (const auto& c : cases) {
        const PipelineResult compiled = CompilerPipeline::run(c.source);
        EXPECT_EQ(compiled.outcome, CompileOutcome::Success) << c.source;
        EXPECT_EQ(compiled.assemblyText, c.assembly) << c.source;
    }
}

// A fold grouped from the right would show 6 for 8 - 4 - 2 and 5 for 9 - 3 + 1; the listing must
// show 2 and 7. 7 * 3 / 2 folding to 10.5 shows that division does not truncate.
TEST(IntermediateCode, ExpressionsGroupFromTheLeft)
{
    // 8 - 4 - 2 and 8 / 4 / 2 fold like the panel computes them; the listing shows the fold.
    QStringList listing;
    SyntaxAnalysis analysis("var1 = 8 - 4 - 2; var2 = 8 / 4 / 2; var3 = 9 - 3 + 1; var4 = 7 * 3 / 2;");
    const auto tree = analysis.parse();
    ASSERT_TRUE(analysis.ok);
    tree->print(listInto(listing));
    EXPECT_TRUE(listing.contains("\t+ ARITMETICA (2)\r\n"));
    EXPECT_TRUE(listing.contains("\t+ ARITMETICA (7)\r\n"));
    EXPECT_TRUE(listing.contains("\t+ ARITMETICA (10.5)\r\n"));
}

// Each node prints as "+ NAME" with one tab per depth level, and each leaf value as "- value",
// lines ending in \r\n. 2.5 lists as CTE_REAL and 50 as CTE_INT.
TEST(StatementTree, PrintListing)
{
    QStringList listing;
    SyntaxAnalysis analysis("if (var1 < 2.5) regula o3 50;");
    const auto tree = analysis.parse();
    ASSERT_TRUE(analysis.ok);
    tree->print(listInto(listing));
    const QStringList expected = {
        "+ If\r\n",        "\t+ CONDICION\r\n", "\t\t+ IDENT\r\n", "\t\t\t- var1\r\n", "\t\t+ op(<)\r\n",
        "\t\t+ CTE_REAL\r\n", "\t\t\t- 2.5\r\n", "\t+ REGULA",       "\t\t+ IDENT\r\n",   "\t\t\t- o3\r\n",
        "\t\t+ CTE_INT\r\n", "\t\t\t- 50\r\n",
    };
    EXPECT_EQ(listing, expected);
}

TEST(StatementTree, ListsValuesWithTheCallersDecimalSeparator)
{
    // The script window lists values with the machine's separator, e.g. a comma.
    QStringList listing;
    ListingSink sink = listInto(listing);
    // decimalPoint on the sink replaces the separator in real constants and in folded values.
    // Integer constants such as 50 print the same either way.
    sink.decimalPoint = ",";
    SyntaxAnalysis analysis("if (var1 < 2.5) regula o3 50; var4 = 7 * 3 / 2;");
    const auto tree = analysis.parse();
    ASSERT_TRUE(analysis.ok);
    tree->print(sink);
    EXPECT_TRUE(listing.contains("\t\t\t- 2,5\r\n")) << listing.join("").toStdString();
    EXPECT_TRUE(listing.contains("\t+ ARITMETICA (10,5)\r\n")) << listing.join("").toStdString();
    EXPECT_TRUE(listing.contains("\t\t\t- 50\r\n"));
}

}  // namespace
