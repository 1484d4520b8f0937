#include "scripts/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace {

// One byte for every UTF-16 code unit, built once with the platform's converter.
// The converter marks what it cannot map with 0x1A and drops the default-ignorable
// characters; both become '?'. Nothing from U+2200 on is in the code page (its
// highest character is U+2122), so only the units below are asked.
const std::array<char, 65536>& encodingTable()
{
    static const std::array<char, 65536> table = [] {
        std::array<char, 65536> result;
        result.fill('?');
        QStringEncoder encoder("windows-1252");
        if (!encoder.isValid()) {
            // Without the converter keep what is certain: ASCII and Latin-1.
            for (int unit = 0; unit < 256; ++unit)
                result[unit] = (unit >= 0x80 && unit < 0xA0) ? '?' : static_cast<char>(unit);
            return result;
        }
        constexpr int kBeyondCodePage = 0x2200;
        for (int unit = 0; unit < kBeyondCodePage; ++unit) {
            const QChar ch(static_cast<char16_t>(unit));
            const QByteArray bytes = encoder.encode(QStringView(&ch, 1));
            if (bytes.size() == 1 && (bytes[0] != 0x1A || unit == 0x1A))
                result[unit] = bytes[0];
        }
        return result;
    }();
    return table;
}

}  // namespace

std::string toScriptBytes(const QString& text)
{
    const auto& table = encodingTable();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // A surrogate pair is one character outside the code page: one '?'.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes.push_back(table[ch.unicode()]);
    }
    return bytes;
}

QString fromScriptBytes(std::string_view bytes)
{
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}
