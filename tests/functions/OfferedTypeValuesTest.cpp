/*
 * Checks OfferedTypeValues, the static mapping between the step types offered in the list and what
 * a macro step stores. List index, device type byte and command code are tested as a round trip.
 * checkValueText filters text while it is typed, and stepValue turns finished text into the stored
 * 16-bit value or refuses it. stepText turns five stored bytes back into a list line. Indexes
 * outside 0 to 6 and unknown type bytes give -1, an empty optional or empty text.
 */
#include "functions/OfferedTypeValues.h"

#include "core/tables/MacroStep.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Keys = OfferedTypeValues::Keys;

TEST(OfferedTypeValues, ListIndexAndDeviceTypeCodeSwapDpt6AndDpt7)
{
    // Only indexes 2 and 3 differ from their device codes: DPT 6 is index 2 but code 3, and DPT 7
    // is index 3 but code 2.
    const int codes[] = {0, 1, 3, 2, 4, 5, 6};
    const int commands[] = {33, 34, 34, 35, 35, 35, 200};
    for (int index = 0; index < OfferedTypeValues::kCount; ++index) {
        EXPECT_EQ(OfferedTypeValues::deviceType(index), codes[index]) << index;
        EXPECT_EQ(OfferedTypeValues::indexOfDeviceType(codes[index]), index) << index;
        EXPECT_EQ(OfferedTypeValues::commandCode(index), commands[index]) << index;
    }
    // Out-of-range indexes and the 0xFF byte of an empty step map to -1.
    EXPECT_EQ(OfferedTypeValues::deviceType(7), -1);
    EXPECT_EQ(OfferedTypeValues::deviceType(-1), -1);
    EXPECT_EQ(OfferedTypeValues::indexOfDeviceType(0xFF), -1);
}

TEST(OfferedTypeValues, ValueFilterWhileTyping)
{
    struct Case {
        const char* typed;
        int index;
        Keys keys;
        const char* left;
    };
    // In Numeric mode a number past the type's range is clamped to the nearest limit, and a
    // trailing '.' or letter is dropped. For DPT 9, 900000 clamps to 670760, the integer part of
    // 2047 × 0.01 × 2^15. In ByType mode a character that the type does not accept is cut, so '-'
    // survives only as the first character of a signed type.
    const Case cases[] = {
        {"300", 1, Keys::Numeric, "255"},
        {"-200", 2, Keys::Numeric, "-127"},
        {"5", 0, Keys::Numeric, "1"},
        {"0", 0, Keys::Numeric, "0"},
        {"12.", 1, Keys::Numeric, "12"},  // "." only for DPT 9
        {"12a", 1, Keys::Numeric, "12"},
        {"70000", 3, Keys::Numeric, "65535"},
        {"-5", 3, Keys::Numeric, "0"},
        {"-40000", 4, Keys::Numeric, "-32767"},  // -32768 is never sent
        {"40000", 4, Keys::Numeric, "32767"},
        {"21.", 5, Keys::Numeric, "21."},
        {"21,5", 5, Keys::Numeric, "21,5"},
        {"900000", 5, Keys::Numeric, "670760"},
        {"-", 2, Keys::Numeric, "-"},      // not a number yet
        {"1,5", 1, Keys::Numeric, "1,5"},  // left for the add to refuse
        {"70000", 6, Keys::Numeric, "65535"},
        {"-3", 6, Keys::Numeric, "0"},
        {"", 1, Keys::Numeric, ""},
        // The swipe actions' keys: digits only, a leading "-" for the signed types.
        {"7-", 2, Keys::ByType, "7"},
        {"-", 2, Keys::ByType, "-"},
        {"-", 1, Keys::ByType, ""},
        {"3,", 1, Keys::ByType, "3"},
        {"1500", 6, Keys::ByType, "1500"},
        {"21,", 5, Keys::ByType, "21,"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfferedTypeValues::checkValueText(QString::fromLatin1(c.typed), c.index, c.keys),
                  QString::fromLatin1(c.left))
            << c.typed << " as index " << c.index;
}

TEST(OfferedTypeValues, StepValueBytes)
{
    struct Case {
        const char* text;
        int index;
        int bytes;  // -1: refused
    };
    // Values come back as the 16-bit field, in two's complement for signed types: -300 is 0xFED4,
    // and -5 is 0x00FB in the 8-bit type. DPT 9 gives 21.5 as 0x0C33, exponent 1 and mantissa
    // 1075, since 0.01 × 1075 × 2 = 21.5; both decimal separators are accepted.
    const Case cases[] = {
        {"1", 0, 0x0001},       {"2", 0, -1},           {"200", 1, 0x00C8},    {"256", 1, -1},
        {"-5", 2, 0x00FB},      {"-128", 2, -1},        {"65535", 3, 0xFFFF},  {"-1", 3, -1},
        {"-300", 4, 0xFED4},    {"-32768", 4, -1},      {"21.5", 5, 0x0C33},   {"21,5", 5, 0x0C33},
        {"1500", 6, 0x05DC},    {"65536", 6, -1},       {"40000", 6, 0x9C40},  {"", 1, -1},
        {"-", 2, -1},           {"abc", 5, -1},         {"0", 7, -1},
    };
    for (const Case& c : cases) {
        const std::optional<std::uint16_t> value = OfferedTypeValues::stepValue(QString::fromLatin1(c.text), c.index);
        // The fallback 0xDEAD turns an unexpected refusal into a visible mismatch instead of a
        // pass.
        if (c.bytes < 0)
            EXPECT_FALSE(value) << c.text << " as index " << c.index;
        else
            EXPECT_EQ(value.value_or(0xDEAD), c.bytes) << c.text << " as index " << c.index;
    }
}

TEST(OfferedTypeValues, StepListText)
{
    struct Case {
        std::array<std::uint8_t, 5> bytes;
        const char* line;
    };
    // Signed types read their field back as signed numbers, and DPT 9 prints two decimals. A type
    // byte with no list entry yields an empty line.
    const Case cases[] = {
        {{0x0A, 0x03, 1, 0x00, 0xC8}, "1/2/3 -> DPT 5.* (200)"},
        {{0x0A, 0x03, 3, 0x00, 0xFB}, "1/2/3 -> DPT 6.* (-5)"},
        {{0x0A, 0x03, 4, 0xFE, 0xD4}, "1/2/3 -> DPT 8.* (-300)"},
        {{0x0A, 0x03, 2, 0xFF, 0xFF}, "1/2/3 -> DPT 7.* (65535)"},
        {{0x0A, 0x03, 5, 0x0C, 0x33}, "1/2/3 -> DPT 9.* (21.50)"},
        {{0x0A, 0x03, 0, 0x00, 0x01}, "1/2/3 -> DPT 1.* (1)"},
        {{0xFF, 0xFF, 0, 0x00, 0x00}, "31/7/255 -> DPT 1.* (0)"},
        {{0x0A, 0x03, 6, 0x01, 0xF4}, "sleep(500) ms."},
        {{0x00, 0x00, 6, 0x9C, 0x40}, "sleep(40000) ms."},  // unsigned
        {{0x0A, 0x03, 9, 0x00, 0x00}, ""},
        {{0x0A, 0x03, 0xFF, 0x00, 0x00}, ""},
    };
    for (Case c : cases)
        EXPECT_EQ(OfferedTypeValues::stepText(ConstMacroStep(c.bytes.data())), QString::fromLatin1(c.line));
}

TEST(OfferedTypeValues, ItemsOfTheTypeList)
{
    EXPECT_EQ(OfferedTypeValues::itemText(0), QStringLiteral("DPT 1.*  1-bit"));
    EXPECT_EQ(OfferedTypeValues::itemText(2), QStringLiteral("DPT 6.*  8-bit valor con signo"));
    EXPECT_EQ(OfferedTypeValues::itemText(6), QStringLiteral("sleep (ms.)"));
    // Index 7 is past the seven entries, so its text is empty.
    EXPECT_TRUE(OfferedTypeValues::itemText(7).isEmpty());
}

}  // namespace
