#include "core/Dpt9.h"
#include "core/KnxAddress.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TEST(NumericKey, DigitsCommaAndMinusOnly)
{
    for (char16_t c = 0; c < 0x3000; ++c) {
        const bool expected = (c >= u'0' && c <= u'9') || c == u',' || c == u'-';
        ASSERT_EQ(isNumericKey(QChar(c)), expected) << int(c);
    }
}

TEST(NumberText, StrictAndLenientIntegers)
{
    const struct {
        const char* text;
        std::optional<int> strict;
        int lenient;
    } cases[] = {
        {"42", 42, 42}, {"  -7", -7, -7}, {"+3", 3, 3}, {"", std::nullopt, 0}, {" ", std::nullopt, 0},
        {"-", std::nullopt, 0}, {"12ab", std::nullopt, 12}, {"4 ", std::nullopt, 4},
        {"0x10", std::nullopt, 0}, {"$10", std::nullopt, 0}, {"\t9", 9, 9}, {"1.5", std::nullopt, 1},
        {"2147483647", 2147483647, 2147483647}, {"-2147483648", -2147483647 - 1, -2147483647 - 1},
        {"2147483648", std::nullopt, -2147483647 - 1}, {"4294967296", std::nullopt, 0},
        {"-4294967295", std::nullopt, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(strictToInt(q(c.text)), c.strict) << '"' << c.text << '"';
        EXPECT_EQ(lenientToInt(q(c.text)), c.lenient) << '"' << c.text << '"';
    }
}

TEST(NumberText, LenientDecimals)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"1.5", 1.5}, {"1,5", 1.5}, {" -2.25x", -2.25}, {"+.5", 0.5}, {"7.", 7.0}, {"3", 3.0},
        {"1e3", 1000.0}, {"1e", 1.0}, {"2.5E-1", 0.25}, {"1,234.5", 1.234}, {"", 0.0}, {"abc", 0.0},
        {".", 0.0}, {"-", 0.0}, {"inf", 0.0}, {"nan", 0.0}, {"0x1p3", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(lenientToDouble(q(c.text)), c.expected) << '"' << c.text << '"';
    EXPECT_TRUE(std::isinf(lenientToDouble("1e999")));
}

TEST(NumberText, UnaffectedBySpanishLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "es_ES.UTF-8"), nullptr) << "locale es_ES.UTF-8 is not installed";

    EXPECT_DOUBLE_EQ(lenientToDouble("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(lenientToDouble("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(lenientToDouble("-1234.75"), -1234.75);
    EXPECT_EQ(lenientToInt("1.000"), 1);
    EXPECT_EQ(strictToInt("1234"), 1234);
    EXPECT_EQ(parseGroupAddress("1/2/3"), 2563);
    EXPECT_EQ(formatGroupAddress(65535), "31/7/255");
    EXPECT_EQ(formatAddressList({2563, 10}), "2563,10");
    EXPECT_EQ(parseAddressList("2563,10"), (AddressList{2563, 10}));
    EXPECT_FLOAT_EQ(decodeDpt9(encodeDpt9(21.5f)), 21.5f);

    std::setlocale(LC_ALL, saved.c_str());
}
