#include "scripts/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace {

// One byte for every UTF-16 code unit. Built once with the platform's converter;
// the converter marks what it cannot map with 0x1A, which we turn into '?' so a
// real U+001A is the only code unit that gives 0x1A.
const std::array<char, 65536>& encodingTable()
{
    static const std::array<char, 65536> table = [] {
        std::array<char, 65536> result;
        result.fill('?');
        QString all;
        all.reserve(65536);
        for (int unit = 0; unit < 65536; ++unit) {
            const QChar ch(static_cast<char16_t>(unit));
            all.append(ch.isSurrogate() ? QChar(u' ') : ch);
        }
        QStringEncoder encoder("windows-1252");
        const QByteArray bytes = encoder.encode(all);
        if (!encoder.isValid() || encoder.hasError() || bytes.size() != all.size()) {
            // Without the converter keep what is certain: ASCII and Latin-1.
            for (int unit = 0; unit < 256; ++unit)
                result[unit] = (unit >= 0x80 && unit < 0xA0) ? '?' : static_cast<char>(unit);
            return result;
        }
        for (int unit = 0; unit < 65536; ++unit) {
            const char byte = bytes[unit];
            const bool unmapped = byte == 0x1A && unit != 0x1A;
            const bool surrogate = QChar(static_cast<char16_t>(unit)).isSurrogate();
            result[unit] = (unmapped || surrogate) ? '?' : byte;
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
