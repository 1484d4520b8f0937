#include "core/Windows1252.h"

#include <gtest/gtest.h>

namespace {

struct EncodeCase {
    const char* name;
    QString text;
    QByteArray bytes;
};

QString units(std::initializer_list<char16_t> list)
{
    QString text;
    for (char16_t unit : list)
        text.append(QChar(unit));
    return text;
}

// Every character takes exactly one byte: its own where the code page holds
// it, "?" otherwise, so positions and lengths in panel files stay as typed.
TEST(Windows1252, EncodesOneBytePerCharacter)
{
    const EncodeCase cases[] = {
        {"Empty", QString(), QByteArray()},
        {"LatinAndEuro", QString::fromUtf8("añ€→😀x"), QByteArray("a\xf1\x80??x")},
        {"UpperHalfOfTheCodePage", QString::fromUtf8("Œ‰ÿ"), QByteArray("\x8c\x89\xff")},
        {"ControlsAndTheSubstitutionByte", QString::fromUtf8("año €\u0001\u001A漢"),
         QByteArray("a\xF1o \x80\x01\x1A?")},
        // The converter silently drops these; here each still becomes "?".
        {"DefaultIgnorables", units({'a', 0x200B, 'b', 0xFEFF, 0x2060, 0x200D}), QByteArray("a?b???")},
        {"SoftHyphenIsInTheCodePage", units({'a', 0x00AD, 'b'}), QByteArray("a\xAD" "b")},
        {"SurrogatePairsAreOneCharacterEach", QString::fromUtf8("😀😀"), QByteArray("??")},
        {"LoneSurrogates", units({0xD800, 'a', 0xDC00, 0xD83D}), QByteArray("?a??")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Windows1252::encode(c.text), c.bytes) << c.name;
}

// Each of the 256 bytes reads as one character that writes back as the same byte.
TEST(Windows1252, DecodeRoundTripsEveryByte)
{
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray raw(1, char(byte));
        const QString text = Windows1252::decode(raw);
        ASSERT_EQ(text.size(), 1) << byte;
        EXPECT_EQ(Windows1252::encode(text), raw) << byte;
    }
    EXPECT_EQ(Windows1252::decode(QByteArray("a\x80\x9f\xf1")), QString::fromUtf8("a€Ÿñ"));
    EXPECT_EQ(Windows1252::decode(QByteArray()), QString());
}

}  // namespace
