/*
 * Tests the KNX address helpers: parsing and formatting three-level group addresses and dotted
 * physical addresses, recognising slash text with three parts, and comma-separated address lists.
 * In the tables a parse yields the packed value, -1 for empty text, an out-of-range or negative
 * part or the wrong part count, and -2 for a part that is not a plain decimal number. Formatting
 * masks any int to 16 bits, and the round-trip loops sweep every valid value.
 */
#include "core/KnxAddress.h"

#include <gtest/gtest.h>

namespace {

struct TextToInt {
    const char* text;
    int expected;
};

struct IntToText {
    int value;
    const char* expected;
};

// Decodes the literal as UTF-8, so the Arabic-Indic digit case reaches the parser as one non-ASCII
// character.
QString q(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TEST(GroupAddress, ParseRangesAndFaults)
{
    // A group address packs main<<11 | middle<<8 | sub, e.g. "1/2/3" is 2048+512+3 = 2563; missing
    // trailing parts count as zero, so "5" is 5<<11 = 10240.
    const TextToInt cases[] = {
        {"1/2/3", 2563}, {"31/7/255", 65535}, {"0/0/0", 0}, {"5", 10240}, {"1/2", 2560},
        {"+1/2/3", 2563}, {" 1/2/3", 2563}, {"1/ 2/ 3", 2563}, {"01/02/003", 2563},
        // out of range, too many parts, empty: invalid
        {"", -1}, {"32/0/0", -1}, {"0/8/0", -1}, {"0/0/256", -1}, {"1/2/3/4", -1}, {"300", -1},
        {"1/x/3/4", -1}, {"99999999999/0/0", -2},
        // negative parts are refused rather than masked into a meaningless address
        {"1/2/-3", -1}, {"-1/0/0", -1}, {"0/-1/0", -1}, {"-0/0/0", 0},
        // a part that is not a whole decimal number
        {"1/x/3", -2}, {"1/2/x", -2}, {"1//3", -2}, {"1//2", -2}, {"/", -2}, {"1/2/", -2},
        {"1 /2/3", -2}, {"1/2/3 ", -2}, {"$1F/0/0", -2}, {"0x1F/0/0", -2}, {"x1F/0/0", -2},
        {"1.5/0/0", -2}, {"32/x/0", -2}, {"-/0/0", -2}, {"١/0/0", -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseGroupAddress(q(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(GroupAddress, FormatMasksEveryInt)
{
    // Only the low 16 bits are formatted: -1 becomes 0xFFFF "31/7/255" and 65536 becomes "0/0/0".
    const IntToText cases[] = {
        {0, "0/0/0"}, {2563, "1/2/3"}, {65535, "31/7/255"}, {-1, "31/7/255"}, {10240, "5/0/0"},
        {65536, "0/0/0"}, {-2, "31/7/254"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatGroupAddress(c.value), q(c.expected)) << c.value;
}

TEST(GroupAddress, EveryCanonicalTextRoundTrips)
{
    for (int main = 0; main <= 31; ++main)
        for (int middle = 0; middle <= 7; ++middle)
            for (int sub = 0; sub <= 255; ++sub) {
                const QString text = QStringLiteral("%1/%2/%3").arg(main).arg(middle).arg(sub);
                const int value = parseGroupAddress(text);
                ASSERT_EQ(value, main << 11 | middle << 8 | sub) << text.toStdString();
                ASSERT_EQ(formatGroupAddress(value), text);
            }
}

TEST(PhysicalAddress, ParseAndFormat)
{
    // A physical address packs area<<12 | line<<8 | device, e.g. "1.1.254" is 4096+256+254 = 4606.
    const TextToInt parses[] = {
        {"1.1.254", 4606}, {"15.15.255", 65535}, {"0.0.0", 0}, {"1.2", 4608}, {" 1.1.1", 4353},
        {"", -1}, {"16.0.0", -1}, {"0.16.0", -1}, {"0.0.256", -1}, {"1.2.3.4", -1},
        {"1.-1.3", -1}, {"-1.0.0", -1},
        {"1.a.3", -2}, {"1..3", -2}, {".", -2}, {"1 .1.1", -2}, {"$F.0.0", -2}, {"1/1/1", -2},
    };
    for (const auto& c : parses)
        EXPECT_EQ(parsePhysicalAddress(q(c.text)), c.expected) << '"' << c.text << '"';

    const IntToText formats[] = {{254, "0.0.254"}, {4606, "1.1.254"}, {65535, "15.15.255"}, {-1, "15.15.255"}};
    for (const auto& c : formats)
        EXPECT_EQ(formatPhysicalAddress(c.value), q(c.expected)) << c.value;

    for (int value = 0; value <= 0xFFFF; ++value)
        ASSERT_EQ(parsePhysicalAddress(formatPhysicalAddress(value)), value);
}

TEST(GroupAddress, ThreeLevelTextWhateverThePartsHold)
{
    // Only the count of slash-separated parts is checked, not what the parts hold.
    EXPECT_TRUE(isThreeLevelAddress("a/b/c"));
    EXPECT_TRUE(isThreeLevelAddress("//"));
    EXPECT_TRUE(isThreeLevelAddress("1/2/3"));
    EXPECT_FALSE(isThreeLevelAddress("1/2"));
    EXPECT_FALSE(isThreeLevelAddress(""));
    EXPECT_FALSE(isThreeLevelAddress("1/2/3/4"));
}

TEST(AddressList, FormatAndLenientParse)
{
    EXPECT_EQ(formatAddressList({}), "");
    EXPECT_EQ(formatAddressList({0}), "0");
    EXPECT_EQ(formatAddressList({2563, 10}), "2563,10");
    EXPECT_EQ(formatAddressList({-5, 7}), "-5,7");

    // Empty parts and text without leading digits read as 0, trailing junk is dropped, and
    // 4294967297 (2^32+1) wraps to 1.
    const struct {
        const char* text;
        AddressList expected;
    } cases[] = {
        {"", {0}}, {"0", {0}}, {"2563,10", {2563, 10}}, {"1,,3", {1, 0, 3}}, {"12ab", {12}},
        {" 7, -8,+9", {7, -8, 9}}, {"x,", {0, 0}}, {"4294967297", {1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseAddressList(q(c.text)), c.expected) << c.text;
}
