// Corner cases of the script compiler (empty statements, temporaries, operator
// grouping, telegram constants, labels, deep nesting), each with its sound behaviour.
#include "ScriptTestSupport.h"

#include "scripts/SemanticCheck.h"
#include "scripts/SyntaxAnalysis.h"

#include <gtest/gtest.h>

namespace {

using scripttest::intermediateCodeOf;
using scripttest::linesOf;
using scripttest::listInto;
using scripttest::repeated;
using scripttest::toStd;
using scripttest::usedSlots;
using Lines = std::vector<std::string>;

// Compiles with no log callback or parse hook, so only the returned result is checked.
CompiledScript compiled(const std::string& source)
{
    return ScriptCompiler::compileBytes(source);
}

// A lone ";" is an empty statement, at the top level and under an if.
TEST(EmptyStatement, CompilesToNothing)
{
    // Each case pairs a source with the used slots that usedSlots renders from the image, in
    // order.
    const struct {
        std::string source;
        Lines slotTexts;
    } cases[] = {
        {";", {}},
        {";;enciende o1;;", {"1 4 2 0"}},
        {"if (var1 == 1) ;", {"10 30 0 0", "10 61 0 1", "0 35 0 4", "44 30 0 10"}},
        {"if (var1 == var2) ; apaga o1;", {"10 30 0 0", "44 60 10 1", "0 35 0 3", "1 4 2 8"}},
        {"if (var1 == 1) if (var2 == 2) ; apaga o1;",
         {"10 30 0 0", "10 61 0 1", "0 35 0 8", "44 30 0 10", "10 30 0 1", "10 61 0 2", "0 35 0 8", "44 30 0 10",
          "1 4 2 8"}},
    };
    for (const auto& c : cases) {
        const CompiledScript result = compiled(c.source);
        ASSERT_EQ(result.outcome, CompileOutcome::Success) << c.source;
        // An empty slot list for ";" means the image uses no slots. In the second case the four
        // semicolons add nothing beyond the single enciende slot.
        EXPECT_EQ(usedSlots(result.image), c.slotTexts) << c.source;
    }
}

TEST(EmptyStatement, ListsAnIfWithoutStatement)
{
    QStringList listing;
    SyntaxAnalysis analysis("; if (var1 == 1) ;");
    const auto tree = analysis.parse();
    ASSERT_TRUE(analysis.ok);
    // The leading ";" adds no statement to the tree, so the if is the only one.
    ASSERT_EQ(tree->statements.size(), 1u);
    tree->print(listInto(listing));
    EXPECT_EQ(listing.first(), "+ If\r\n");
    EXPECT_EQ(listing.size(), 7);  // the if, its condition and nothing else
}

// Temporaries live above the globals: g_var32 (var44) is never one of them.
TEST(Temporaries, NeverShareASlotWithGlobalVariable32)
{
    // In the expected assembly below, g_var32 appears as var44 and temporaries start at var45, so
    // a temporary never reuses that slot.
    const CompiledScript result = compiled("g_var32 = 7; if (var1 == 1) var2 = var3 + 4; var4 = g_var32 + 1;");
    ASSERT_EQ(result.outcome, CompileOutcome::Success);
    EXPECT_EQ(linesOf(result.assemblyText),
              Lines({"var44:31:0:7", "var11:30:0:var1", "var11:61:0:1", "var45:30:0:var11", "var11:30:0:var3",
                     "var11:47:0:4", "var45:30:0:var11", "var2:30:0:var45", "endif", "var11:30:0:var44",
                     "var11:47:0:1", "var45:30:0:var11", "var4:30:0:var45"}));
    // Index 43 (g_var32) is written only by the script's own assignment.
    const auto& image = result.image;
    // Each slot is four bytes, and the scan starts at slot 1. It flags a slot whose first byte is
    // 43 unless its second byte is 0xFF.
    for (int slot = 1; slot < InstructionImage::kSlots; ++slot)
        EXPECT_FALSE(image[slot * 4] == 43 && image[slot * 4 + 1] != 0xFF) << "slot " << slot;
}

TEST(Temporaries, AreFreedWhenTheirStatementEnds)
{
    // Three statements are compiled in a row to show that temporaries are reused from one
    // statement to the next.
    const CompiledScript result =
        compiled("var1 = var2 + 1; if (var3 > var4 * 2) enciende o1; var5 = (var6 + 1) * (var7 + 1);");
    ASSERT_EQ(result.outcome, CompileOutcome::Success);
    // Each statement starts again from var45. The if condition uses only var45, and the last
    // statement needs var45 and var46 for its two bracketed sums before multiplying them into
    // var45. So nothing held by an earlier statement pushes later ones higher.
    EXPECT_EQ(linesOf(result.assemblyText),
              Lines({"var11:30:0:var2", "var11:47:0:1", "var45:30:0:var11", "var1:30:0:var45", "var11:30:0:var4",
                     "var11:55:0:2", "var45:30:0:var11", "var11:30:0:var3", "var45:68:var11:var45", "0:36:0:o1",
                     "endif", "var11:30:0:var6", "var11:47:0:1", "var45:30:0:var11", "var11:30:0:var7",
                     "var11:47:0:1", "var46:30:0:var11", "var11:30:0:var45", "var45:54:var11:var46",
                     "var5:30:0:var45"}));
}

// (var1 + var2) * ((var1 + var2) * (... var1)): `levels` temporaries alive at once.
std::string nestedProducts(int levels)
{
    // For levels = 2 this builds "var3 = (var1 + var2) * ((var1 + var2) * (var1));". Each level
    // keeps one more sum alive while the inner product is evaluated.
    std::string text = "var1";
    for (int i = 0; i < levels; ++i)
        text = "(var1 + var2) * (" + text + ")";
    return "var3 = " + text + ";";
}

TEST(Temporaries, RunningOutIsADiagnostic)
{
    ASSERT_EQ(SemanticCheck::kTemporaries, 211);  // var45 .. var255
    // Exactly kTemporaries levels fit: var255 is used, and var256 never appears.
    const CompiledScript fits = compiled(nestedProducts(SemanticCheck::kTemporaries));
    ASSERT_EQ(fits.outcome, CompileOutcome::Success) << fits.errors.join(" | ").toStdString();
    EXPECT_NE(fits.assemblyText.find("var255:"), std::string::npos);
    EXPECT_EQ(fits.assemblyText.find("var256"), std::string::npos);

    const CompiledScript tooMany = compiled("\n" + nestedProducts(SemanticCheck::kTemporaries + 1));
    EXPECT_EQ(tooMany.outcome, CompileOutcome::SemanticError);
    EXPECT_EQ(toStd(tooMany.errors), Lines({"Error line(2): Expression too complex (no temporary variable left)"}));

    // substr(7) drops "var3 = ". Dropping the last character below removes the ";", which leaves
    // the bare expression to place inside an if condition.
    const std::string condition = nestedProducts(SemanticCheck::kTemporaries + 1).substr(7);
    const CompiledScript inIf = compiled("if (" + condition.substr(0, condition.size() - 1) + " == 1) enciende o1;");
    EXPECT_EQ(toStd(inIf.errors), Lines({"Error line(1): Expression too complex (no temporary variable left)"}));
}

// Every operator of one precedence level groups from the left: a + b - c is the
// subtraction of c from the sum.
TEST(Operators, OneLevelFoldsFromTheLeft)
{
    // Each case pairs a source with its expected intermediate code, where an operator comes before
    // its operands, and with its text assembly. An empty assembly list checks only the
    // intermediate code and success.
    const struct {
        std::string source;
        std::string code;
        Lines assembly;
    } cases[] = {
        // The sum first, then 4 taken from it.
        {"var1 = 1 + 2 - 4;", "ASIGNA\nvar1\nSUB\nADD\n1.00\n2.00\n4.00\n",
         {"var11:31:0:1", "var11:47:0:2", "var45:30:0:var11", "var11:30:0:var45", "var11:51:0:4",
          "var45:30:0:var11", "var1:30:0:var45"}},
        {"var1 = var2 + var3 - var4;", "ASIGNA\nvar1\nSUB\nADD\nvar2\nvar3\nvar4\n",
         {"var11:30:0:var2", "var45:46:var11:var3", "var11:30:0:var45", "var45:50:var11:var4", "var1:30:0:var45"}},
        {"var1 = var2 - var3 + var4;", "ASIGNA\nvar1\nADD\nSUB\nvar2\nvar3\nvar4\n",
         {"var11:30:0:var2", "var45:50:var11:var3", "var11:30:0:var45", "var45:46:var11:var4", "var1:30:0:var45"}},
        {"var1 = var2 * var3 / var4;", "ASIGNA\nvar1\nDIV\nMULT\nvar2\nvar3\nvar4\n",
         {"var11:30:0:var2", "var45:54:var11:var3", "var11:30:0:var45", "var45:58:var11:var4", "var1:30:0:var45"}},
        {"var1 = var2 / var3 * var4;", "ASIGNA\nvar1\nMULT\nDIV\nvar2\nvar3\nvar4\n",
         {"var11:30:0:var2", "var45:58:var11:var3", "var11:30:0:var45", "var45:54:var11:var4", "var1:30:0:var45"}},
        {"var1 = var2 + var3 * var4 - 1;", "ASIGNA\nvar1\nSUB\nADD\nvar2\nMULT\nvar3\nvar4\n1.00\n", {}},
    };
    for (const auto& c : cases) {
        // In "SUB ADD 1.00 2.00 4.00" the ADD is the left operand of SUB, so the sum of 1 and 2 is
        // built first and 4 is then taken from it.
        EXPECT_EQ(intermediateCodeOf(c.source), c.code) << c.source;
        const CompiledScript result = compiled(c.source);
        ASSERT_EQ(result.outcome, CompileOutcome::Success) << c.source;
        if (!c.assembly.empty()) {
            EXPECT_EQ(linesOf(result.assemblyText), c.assembly) << c.source;
        }
    }
}

// A long sum of products needs as few temporaries as the same chain of differences.
TEST(Operators, LongSumOfProductsFitsTheTemporaries)
{
    // Each source chains kTemporaries + 1 products, 212 in all. It compiles only if finished terms
    // do not each keep a temporary alive.
    for (const char* op : {" + ", " - "}) {
        std::string source = "var1 = var2 * var3";
        for (int i = 0; i < SemanticCheck::kTemporaries; ++i)
            source += op + std::string("var2 * var3");
        const CompiledScript result = compiled(source + ";");
        EXPECT_EQ(result.outcome, CompileOutcome::Success) << op << result.errors.join(" | ").toStdString();
    }
}

// A 1-bit telegram sends 1 for any non-zero constant, however large, and 0 for zero.
TEST(Telegram, Dpt1TakesEveryNonNegativeConstant)
{
    const struct {
        std::string value;
        std::string sent;
    } cases[] = {
        {"0", "1:43:0:0"},           {"000", "1:43:0:0"},           {"1", "1:43:0:1"},
        {"16777216", "1:43:0:1"},    {"16777217", "1:43:0:1"},      {"16777218", "1:43:0:1"},
        {"2147483648", "1:43:0:1"},  {"99999999999", "1:43:0:1"},   {"99999999999999999999", "1:43:0:1"},
        {"0.5", "1:43:0:0"},         {"3.5", "1:43:0:1"},
    };
    // All cases send to group 1/2/3 with dpt1 and write, so the first assembly line is the same
    // for every case. Only the second line depends on the constant.
    for (const auto& c : cases) {
        const CompiledScript result = compiled("envia_telegrama(1/2/3, dpt1, " + c.value + ", write);");
        ASSERT_EQ(result.outcome, CompileOutcome::Success) << c.value << result.errors.join(" | ").toStdString();
        EXPECT_EQ(linesOf(result.assemblyText), Lines({"2:43:10:3", c.sent})) << c.value;
    }
}

// Label names are kept apart from the "endif" marker and from the global renaming.
TEST(Labels, MarkerNamesCannotCorruptJumps)
{
    // Each case pairs a source with its expected used slots. The labels reuse names of the "endif"
    // marker, globals, param and plain variables, and each goto must still jump to the slot of its
    // own label.
    const struct {
        std::string source;
        Lines slotTexts;
    } cases[] = {
        {"endif: enciende o1; if (var1 == 1) goto endif; apaga o1;",
         {"1 4 2 0", "10 30 0 0", "10 61 0 1", "0 35 0 6", "44 30 0 10", "0 35 0 0", "1 4 2 8"}},
        {"ag_var1: enciende o1; bg_var1: apaga o1; goto ag_var1; goto bg_var1;",
         {"1 4 2 0", "1 4 2 8", "0 35 0 0", "0 35 0 1"}},
        {"g_var5: g_var5 = 1; goto g_var5;", {"16 31 0 1", "0 35 0 0"}},
        {"param: enciende o2; var1: goto param; goto var1;", {"1 4 2 1", "0 35 0 0", "0 35 0 1"}},
        // Labels that a variable's renaming would merge stay two labels.
        {"var17: enciende o1; g_var5: apaga o1; goto var17; goto g_var5;",
         {"1 4 2 0", "1 4 2 8", "0 35 0 0", "0 35 0 1"}},
        {"param: enciende o1; var12: apaga o1; goto param; goto var12;",
         {"1 4 2 0", "1 4 2 8", "0 35 0 0", "0 35 0 1"}},
    };
    for (const auto& c : cases) {
        const CompiledScript result = compiled(c.source);
        ASSERT_EQ(result.outcome, CompileOutcome::Success) << c.source << result.errors.join(" | ").toStdString();
        // In the expected slots, "0 35 0 n" is a jump whose last byte differs for each target
        // label. Two labels that merged would therefore give equal jump lines.
        EXPECT_EQ(usedSlots(result.image), c.slotTexts) << c.source;
    }
}

// Input nested beyond what the compiler can walk is a diagnostic, not a crash.
TEST(Nesting, TooDeepIsADiagnostic)
{
    // One level past the limit, used below for brackets, operator chains and ifs.
    const int deep = SyntaxAnalysis::kMaxNesting + 1;
    const CompiledScript parens =
        compiled("var1 = " + std::string(deep, '(') + "1" + std::string(deep, ')') + ";");
    EXPECT_EQ(parens.outcome, CompileOutcome::SyntaxError);
    ASSERT_FALSE(parens.errors.isEmpty());
    EXPECT_EQ(parens.errors.first(), "Error line(1): Expression too long or too deeply nested\n");
    // At most one more diagnostic may follow the first.
    EXPECT_LE(parens.errors.size(), 2);

    // No brackets are involved here: a chain of " - 1" folds from the left, so its depth grows
    // with its length and hits the same limit.
    const CompiledScript chain = compiled("var1 = 1" + repeated(" - 1", deep) + ";");
    EXPECT_EQ(chain.outcome, CompileOutcome::SyntaxError);
    EXPECT_EQ(chain.errors.first(), "Error line(1): Expression too long or too deeply nested\n");

    const CompiledScript sum = compiled("var1 = 1" + repeated(" + 1", deep) + ";");
    EXPECT_EQ(sum.errors.first(), "Error line(1): Expression too long or too deeply nested\n");

    const CompiledScript ifs = compiled(repeated("if (var1 == 1)\n", deep) + "enciende o1;");
    EXPECT_EQ(ifs.outcome, CompileOutcome::SyntaxError);
    EXPECT_EQ(ifs.errors.first(), "Error line(1001): Too many nested ifs\n");
    EXPECT_LE(ifs.errors.size(), 2);

    // Well below the limit everything still compiles.
    EXPECT_EQ(compiled("var1 = " + std::string(300, '(') + "1" + std::string(300, ')') + ";").outcome,
              CompileOutcome::Success);
    // Two hundred nested ifs, far fewer than the limit, still compile.
    EXPECT_EQ(compiled(repeated("if (var1 == 1) ", 200) + "enciende o1;").outcome, CompileOutcome::Success);
}

}  // namespace
