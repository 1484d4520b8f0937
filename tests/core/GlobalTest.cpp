#include "core/Global.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace {

struct TextToInt {
    const char* text;
    int expected;
};

struct IntToText {
    int value;
    const char* expected;
};

QString q(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TEST(SplitText, KeepsEveryPartIncludingEmptyOnes)
{
    const struct {
        const char* text;
        QStringList expected;
    } cases[] = {
        {"", {""}},
        {"1/2/3", {"1", "2", "3"}},
        {"1//3", {"1", "", "3"}},
        {"1/2/", {"1", "2", ""}},
        {"/2", {"", "2"}},
        {"/", {"", ""}},
        {"abc", {"abc"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitText(q(c.text), "/"), c.expected) << c.text;
    EXPECT_EQ(splitText("a:b", ":"), QStringList({"a", "b"}));
    EXPECT_EQ(splitText("a/b", ""), QStringList({"a/b"}));
}

TEST(GroupAddress, ParseRangesAndFaults)
{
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
    EXPECT_TRUE(isThreeLevelAddress("a/b/c"));
    EXPECT_TRUE(isThreeLevelAddress("//"));
    EXPECT_TRUE(isThreeLevelAddress("1/2/3"));
    EXPECT_FALSE(isThreeLevelAddress("1/2"));
    EXPECT_FALSE(isThreeLevelAddress(""));
    EXPECT_FALSE(isThreeLevelAddress("1/2/3/4"));
}

TEST(Dpt9, EncodeKnownValues)
{
    const struct {
        float value;
        int raw;
    } cases[] = {
        {0.0f, 0}, {0.01f, 1}, {0.005f, 1}, {0.004f, 0}, {1.0f, 0x0064}, {-1.0f, 0x879C},
        {20.47f, 0x07FF}, {20.48f, 0x0C00}, {21.5f, 0x0C33}, {-21.5f, 0x8BCD}, {100.0f, 0x1CE2},
        {-0.005f, 0x87FF}, {-0.001f, 0}, {-0.0f, 0}, {-20.48f, 0x8C00}, {20.474f, 0x0C00},
        {670760.0f, 0x7FFF}, {-670760.0f, 0xF801}, {670760.96f, 0x7FFF}, {-670760.96f, 0xF801},
        // beyond the 4-bit exponent: clamped to the largest and smallest encodable values
        {670761.0f, 0x7FFF}, {-670761.0f, 0xF801}, {1e9f, 0x7FFF}, {-1e9f, 0xF801},
        {INFINITY, 0x7FFF}, {-INFINITY, 0xF801}, {NAN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(encodeDpt9(c.value), c.raw) << c.value;
}

TEST(Dpt9, DecodeKnownValues)
{
    const struct {
        int raw;
        float value;
    } cases[] = {
        {0x0C33, 21.5f}, {0x879C, -1.0f}, {0x8000, -20.48f}, {0x8800, -40.96f},
        {0x7FFF, 670760.94f}, {0x0001, 0.01f}, {0xF801, -670760.94f}, {0x0000, 0.0f},
        {0x10C33, 21.5f},  // bits above 15 are ignored
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(decodeDpt9(c.raw), c.value) << std::hex << c.raw;
}

TEST(Dpt9, RoundTripStaysWithinHalfAStep)
{
    // Decoding an encoding gives the input rounded to 0.01 x 2^E.
    auto check = [](float value) {
        const int raw = encodeDpt9(value);
        ASSERT_GE(raw, 0);
        ASSERT_LE(raw, 0xFFFF);
        const float step = 0.01f * static_cast<float>(1 << ((raw >> 11) & 15));
        EXPECT_LE(std::fabs(decodeDpt9(raw) - value), step / 2 + std::fabs(value) * 1e-6f) << value;
        EXPECT_EQ(encodeDpt9(decodeDpt9(raw)), raw) << value;  // stable once rounded
    };
    for (int hundredths = -5000; hundredths <= 5000; ++hundredths)
        check(static_cast<float>(hundredths) / 100.0f);
    for (float magnitude = 0.001f; magnitude < 670760.0f; magnitude *= 1.01f) {
        check(magnitude);
        check(-magnitude);
    }
}

TEST(AddressList, FormatAndLenientParse)
{
    EXPECT_EQ(formatAddressList({}), "");
    EXPECT_EQ(formatAddressList({0}), "0");
    EXPECT_EQ(formatAddressList({2563, 10}), "2563,10");
    EXPECT_EQ(formatAddressList({-5, 7}), "-5,7");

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

TEST(Base64, EncodeAndDecodeShortBlocks)
{
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\xfd", "//79"}, {"\xfb\xef", "++8="},
    };
    for (const auto& c : cases) {
        const QByteArray block(c.bytes);
        EXPECT_EQ(base64Encode(block.constData(), static_cast<std::size_t>(block.size())), c.text);
        const auto decoded = base64Decode(c.text);
        ASSERT_TRUE(decoded.has_value()) << c.text;
        EXPECT_EQ(*decoded, block) << c.text;
    }

    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    EXPECT_EQ(base64Decode(base64Encode(all.constData(), 256)), all);
}

TEST(Base64, RefusesBadLengthsAndForeignCharacters)
{
    for (const char* text : {"Z", "Zg", "Zg=", "Zm9vY", "Zm9vYg=", "Zm9v Zg==", "Zm9$", "Zm9\n", "Zm9é"})
        EXPECT_FALSE(base64Decode(q(text)).has_value()) << text;
}

TEST(DataTypeMap, SwapsSixAndSevenOnlyWhereTheFormatSays)
{
    for (int code = 0; code <= 5; ++code) {
        EXPECT_EQ(mapDataTypeOnLoad(code, 0), code == 2 ? 3 : code) << code;
        EXPECT_EQ(mapDataTypeOnLoad(code, 1), code) << code;
        EXPECT_EQ(mapDataTypeOnExport(code, 0), code) << code;
        EXPECT_EQ(mapDataTypeOnExport(code, 1), code == 2 ? 3 : code == 3 ? 2 : code) << code;
    }
}

TEST(NumericKey, DigitsCommaAndMinusOnly)
{
    for (char16_t c = 0; c < 0x3000; ++c) {
        const bool expected = (c >= u'0' && c <= u'9') || c == u',' || c == u'-';
        ASSERT_EQ(isNumericKey(QChar(c)), expected) << int(c);
    }
}

TEST(FileExtension, TextAfterTheLastDot)
{
    const struct {
        const char* name;
        const char* extension;
    } cases[] = {
        {"icon.bmp", "bmp"}, {"a.b.c", "c"}, {"file.", ""}, {".bmp", ""}, {"noext", ""}, {"", ""},
        {"dir.x\\file", "x\\file"}, {"..x", "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileExtension(q(c.name)), q(c.extension)) << c.name;
}

TEST(CopyThermostatButtons, CopiesEveryFieldAndKeepsTheDestinationLength)
{
    std::vector<Componente_Termostato> source(3);
    source[1] = {true, 42, "Luz", "lamp", 2563, 2564, 7, QImage(4, 4, QImage::Format_RGB32)};
    std::vector<Componente_Termostato> destination(10);
    destination[2].Label = "old";

    copyThermostatButtons(destination, source);

    ASSERT_EQ(destination.size(), 10u);
    for (std::size_t i = 0; i < source.size(); ++i)
        EXPECT_TRUE(destination[i] == source[i]) << i;
    EXPECT_EQ(static_cast<const QImage&>(destination[1].button), static_cast<const QImage&>(source[1].button));

    std::vector<Componente_Termostato> shortDestination(1);
    copyThermostatButtons(shortDestination, source);  // never writes past its end
    EXPECT_EQ(shortDestination.size(), 1u);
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

// Numbers in files must not follow the user's locale, where the decimal separator is a comma.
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
