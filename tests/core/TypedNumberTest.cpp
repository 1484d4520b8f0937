#include "core/TypedNumber.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using TypedNumber::Blanks;
using TypedNumber::DecimalForm;

namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

constexpr std::optional<int> none = std::nullopt;

}  // namespace

TEST(TypedNumber, WholeNumbersWithEitherSetOfBlanks)
{
    const struct {
        const char* text;
        std::optional<int> cLibrary;
        std::optional<int> unicode;
    } cases[] = {
        {"12", 12, 12},
        {"-3", -3, -3},
        {"+7", 7, 7},
        {"007", 7, 7},
        {" \t12 \r\n", 12, 12},
        {"\xc2\xa0" "12", none, 12},         // no-break space before
        {"12\xe2\x80\x83", none, 12},        // em space after
        {"", none, none},
        {" ", none, none},
        {"-", none, none},
        {"+-1", none, none},
        {"1 2", none, none},
        {"1.0", none, none},
        {"1,0", none, none},
        {"1e3", none, none},
        {"0x10", none, none},
        {"\xd9\xa3", none, none},            // an Arabic-Indic digit
        {"2147483647", 2147483647, 2147483647},
        {"-2147483648", std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
        {"2147483648", none, none},
        {"-2147483649", none, none},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypedNumber::wholeNumber(q(c.text), Blanks::CLibrary), c.cLibrary) << '"' << c.text << '"';
        EXPECT_EQ(TypedNumber::wholeNumber(q(c.text), Blanks::Unicode), c.unicode) << '"' << c.text << '"';
    }
}

// The fields read their numbers with Qt's own reader before it was shared:
// QString::toInt on the text as typed (C-library blanks) or on the trimmed
// text (Unicode blanks). The shared reader must keep both answers.
TEST(TypedNumber, WholeNumbersReadAsQtReadsThem)
{
    const char16_t alphabet[] = {u'0', u'1', u'9', u'+', u'-', u' ', u'\t', u'\n', u'\v', u'\f', u'\r', 0x00A0,
                                 0x2003, 0x0085, 0x3000, 0x2028, 0x0660, 0xFF11, u'e', u'x', u'.', u',', 0xFEFF};
    std::mt19937 random(34);
    std::uniform_int_distribution<int> letter(0, int(std::size(alphabet)) - 1);
    const auto qtReading = [](const QString& text) {
        bool ok = false;
        const int value = text.toInt(&ok, 10);
        return ok ? std::optional<int>(value) : std::nullopt;
    };
    for (int round = 0; round < 200000; ++round) {
        QString text;
        for (int length = round % 7; length > 0; --length)
            text += QChar(alphabet[letter(random)]);
        ASSERT_EQ(TypedNumber::wholeNumber(text, Blanks::CLibrary), qtReading(text));
        ASSERT_EQ(TypedNumber::wholeNumber(text, Blanks::Unicode), qtReading(text.trimmed()));
    }
}

TEST(TypedNumber, WholeNumbersWithinBounds)
{
    EXPECT_EQ(TypedNumber::wholeNumber(q(" 0 "), 0, 1800), 0);
    EXPECT_EQ(TypedNumber::wholeNumber(q("1800"), 0, 1800), 1800);
    EXPECT_EQ(TypedNumber::wholeNumber(q("1801"), 0, 1800), none);
    EXPECT_EQ(TypedNumber::wholeNumber(q("-1"), 0, 1800), none);
    EXPECT_EQ(TypedNumber::wholeNumber(q("1,5"), 0, 1800), none);
}

TEST(TypedNumber, DecimalsInEachForm)
{
    const QString tiny = QStringLiteral("0.") + QString(400, u'0') + u'1';
    const QString huge = QString(400, u'9');
    constexpr double inf = std::numeric_limits<double>::infinity();
    const std::optional<double> no = std::nullopt;
    const struct {
        QString text;
        std::optional<double> plain;
        std::optional<double> plainInRange;
        std::optional<double> scientific;
    } cases[] = {
        {q("2,5"), 2.5, 2.5, 2.5},
        {q(" -2.5 "), -2.5, -2.5, -2.5},
        {q("+.5"), 0.5, 0.5, 0.5},
        {q("5."), 5.0, 5.0, 5.0},
        {q("\xc2\xa0" "7"), 7.0, 7.0, 7.0},
        {q("1e3"), no, no, 1000.0},
        {q("1,5,2"), no, no, no},
        {q("1,5.2"), no, no, no},
        {q(""), no, no, no},
        {q("."), no, no, no},
        {q("-"), no, no, no},
        {q("inf"), no, no, no},
        {q("nan"), no, no, no},
        {q("1 5"), no, no, no},
        {tiny, 0.0, no, no},
        {huge, inf, no, no},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypedNumber::decimalNumber(c.text, DecimalForm::Plain), c.plain) << c.text.left(20).toStdString();
        EXPECT_EQ(TypedNumber::decimalNumber(c.text, DecimalForm::PlainInRange), c.plainInRange)
            << c.text.left(20).toStdString();
        EXPECT_EQ(TypedNumber::decimalNumber(c.text, DecimalForm::Scientific), c.scientific)
            << c.text.left(20).toStdString();
    }
}
