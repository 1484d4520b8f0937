#include "core/Base64.h"

#include <array>
#include <cstdint>

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotBase64 = -1;

// Reverse table of the alphabet, built once; every other code is kNotBase64.
const std::array<int, 128>& base64ReverseTable()
{
    static const std::array<int, 128> table = [] {
        std::array<int, 128> t{};
        t.fill(kNotBase64);
        for (int i = 0; i < 64; ++i)
            t[static_cast<unsigned char>(kBase64Alphabet[i])] = i;
        t['='] = 0;  // padding reads as zero bits
        return t;
    }();
    return table;
}

}  // namespace

QString base64Encode(const void* block, std::size_t length)
{
    const auto* bytes = static_cast<const unsigned char*>(block);
    QString text;
    text.reserve(static_cast<qsizetype>((length + 2) / 3 * 4));
    for (std::size_t i = 0; i < length; i += 3) {
        const std::size_t left = length - i;
        const std::uint32_t group = bytes[i] << 16 | (left > 1 ? bytes[i + 1] << 8 : 0) |
                                    (left > 2 ? bytes[i + 2] : 0);
        text += QLatin1Char(kBase64Alphabet[(group >> 18) & 63]);
        text += QLatin1Char(kBase64Alphabet[(group >> 12) & 63]);
        text += left > 1 ? QLatin1Char(kBase64Alphabet[(group >> 6) & 63]) : QLatin1Char('=');
        text += left > 2 ? QLatin1Char(kBase64Alphabet[group & 63]) : QLatin1Char('=');
    }
    return text;
}

std::optional<QByteArray> base64Decode(const QString& text)
{
    const qsizetype length = text.size();
    if (length % 4 != 0)
        return std::nullopt;
    if (length == 0)
        return QByteArray();

    qsizetype blockLength = length / 4 * 3;
    blockLength -= (text[length - 1] == u'=') + (text[length - 2] == u'=');

    const auto& reverse = base64ReverseTable();
    QByteArray block(blockLength, '\0');
    qsizetype written = 0;
    for (qsizetype i = 0; i < length; i += 4) {
        std::uint32_t group = 0;
        for (qsizetype j = 0; j < 4; ++j) {
            const char16_t c = text[i + j].unicode();
            const int sextet = c < 128 ? reverse[c] : kNotBase64;
            if (sextet == kNotBase64)
                return std::nullopt;  // refuse rather than decode garbage
            group = group << 6 | static_cast<std::uint32_t>(sextet);
        }
        for (int shift = 16; shift >= 0 && written < blockLength; shift -= 8)
            block[written++] = static_cast<char>((group >> shift) & 0xFF);
    }
    return block;
}
