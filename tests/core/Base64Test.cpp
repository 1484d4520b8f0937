#include "core/Base64.h"

#include <gtest/gtest.h>

namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

}  // namespace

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
    for (const char* text : {"Z", "Zg", "Zg=", "Zm9vY", "Zm9vYg=", "Zm9v Zg==", "Zm9$", "Zm9\n", "Zm9é", "Zg==Zg==", "Z=9v"})
        EXPECT_FALSE(base64Decode(q(text)).has_value()) << text;
}
