#include "device/Windows1252.h"

#include <QHash>
#include <QStringDecoder>

namespace {

// Unicode character -> byte, made once by decoding every byte of the code
// page; bytes the code page leaves undefined get no entry.
const QHash<char16_t, char>& reverseTable()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> map;
        QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
        for (int byte = 0; byte < 256; ++byte) {
            const char raw = char(byte);
            const QString decoded = decoder.decode(QByteArrayView(&raw, 1));
            if (decoded.size() == 1 && decoded.at(0) != QChar::ReplacementCharacter)
                map.insert(decoded.at(0).unicode(), raw);
        }
        if (map.isEmpty()) {
            // Without a windows-1252 codec the ASCII and Latin-1 letters still map to themselves.
            for (int byte = 0; byte < 256; ++byte)
                if (byte < 0x80 || byte >= 0xA0)
                    map.insert(char16_t(byte), char(byte));
        }
        return map;
    }();
    return table;
}

}  // namespace

QByteArray Windows1252::encode(const QString& text)
{
    const QHash<char16_t, char>& table = reverseTable();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            out.append('?');
            continue;
        }
        const auto found = table.constFind(ch.unicode());
        out.append(found == table.constEnd() ? '?' : found.value());
    }
    return out;
}
