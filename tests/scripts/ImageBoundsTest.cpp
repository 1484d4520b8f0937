// The 1024-slot bound of the instruction image.
#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

namespace {

using scripttest::repeated;
using scripttest::usedSlots;

std::string slotText(const InstructionImage::Bytes& image, int slot)
{
    return std::to_string(image[slot * 4]) + " " + std::to_string(image[slot * 4 + 1]) + " " +
           std::to_string(image[slot * 4 + 2]) + " " + std::to_string(image[slot * 4 + 3]);
}

struct BoundCase {
    const char* name;
    std::string source;
    CompileOutcome outcome;
};

class ImageBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(ImageBound, RefusesWhatDoesNotFit)
{
    EXPECT_EQ(ScriptCompiler::compileBytes(GetParam().source).outcome, GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, ImageBound,
    ::testing::Values(
        BoundCase{"Exactly1024", repeated("espera 1;", 1024), CompileOutcome::Success},
        BoundCase{"Slot1025", repeated("espera 1;", 1025), CompileOutcome::OutOfBounds},
        BoundCase{"ComparisonInSlot1023", repeated("espera 1;", 1022) + "if (var1 == var2) ;", CompileOutcome::OutOfBounds},
        BoundCase{"ComparisonInSlot1022", repeated("espera 1;", 1021) + "if (var1 == var2) ;", CompileOutcome::Success},
        BoundCase{"TelegramAcrossTheEnd", repeated("espera 1;", 1023) + "envia_telegrama(1/2/3, dpt1, 1, write);",
                  CompileOutcome::OutOfBounds},
        BoundCase{"EndifsTakeNoSlot", repeated("espera 1;", 1018) + "if (var1 == var2) if (var3 == var4) ;",
                  CompileOutcome::Success},
        BoundCase{"LabelsTakeNoSlot", repeated("a: b: espera 1; c:", 1) + repeated("espera 1;", 1023),
                  CompileOutcome::Success}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageBound, FullImageEndsWithItsLastInstruction)
{
    const CompiledScript full = ScriptCompiler::compileBytes(repeated("espera 1;", 1023) + "enciende o9;");
    ASSERT_EQ(full.outcome, CompileOutcome::Success);
    EXPECT_EQ(slotText(full.image, 1022), "0 200 0 1");
    EXPECT_EQ(slotText(full.image, 1023), "2 4 2 0");
}

TEST(ImageBound, ComparisonInTheLastSlotsJumpsPastTheEnd)
{
    const CompiledScript result = ScriptCompiler::compileBytes(repeated("espera 1;", 1021) + "if (var1 == var2) ;");
    ASSERT_EQ(result.outcome, CompileOutcome::Success);
    EXPECT_EQ(slotText(result.image, 1022), "44 60 10 1");
    EXPECT_EQ(slotText(result.image, 1023), "0 35 4 0");
}

TEST(ImageBound, UnusedSlotsStayBlank)
{
    const CompiledScript result = ScriptCompiler::compileBytes("enciende o1; apaga o1;");
    ASSERT_EQ(result.outcome, CompileOutcome::Success);
    EXPECT_EQ(usedSlots(result.image).size(), 2u);
    for (int b = 8; b < InstructionImage::kBytes; ++b)
        ASSERT_EQ(result.image[b], 0xFF) << b;
}

TEST(ImageBound, JumpTargetsAboveByteRange)
{
    const CompiledScript gotoFar = ScriptCompiler::compileBytes(repeated("espera 1;", 256) + "fin: goto fin;");
    ASSERT_EQ(gotoFar.outcome, CompileOutcome::Success);
    EXPECT_EQ(slotText(gotoFar.image, 256), "0 35 1 0");

    const CompiledScript ifFar =
        ScriptCompiler::compileBytes(repeated("espera 1;", 300) + "if (var1 < var2) enciende o1; apaga o1;");
    ASSERT_EQ(ifFar.outcome, CompileOutcome::Success);
    EXPECT_EQ(slotText(ifFar.image, 302), "0 35 1 48");  // 304 = 1 * 256 + 48
}

}  // namespace
