#include "core/Windows1252.h"

#include <QStringDecoder>
#include <array>

namespace {

// Both directions of the code page, made once by decoding each of its 256
// bytes with the platform's converter. Building the encoding side from the
// decoder (rather than asking the encoder) keeps out the converter's own
// substitution byte 0x1A and its habit of dropping default-ignorable
// characters: whatever no byte decodes to becomes "?".
struct CodePageTables {
    std::array<char16_t, 256> toUnicode{};
    std::array<char, 65536> fromUnicode{};
};

CodePageTables buildTables()
{
    CodePageTables tables;
    tables.fromUnicode.fill('?');
    QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) {
        // Without a windows-1252 converter keep what is certain: ASCII and
        // Latin-1 map to themselves; the bytes 0x80-0x9F are read as Latin-1.
        for (int byte = 0; byte < 256; ++byte) {
            tables.toUnicode[byte] = char16_t(byte);
            if (byte < 0x80 || byte >= 0xA0)
                tables.fromUnicode[byte] = char(byte);
        }
        return tables;
    }
    for (int byte = 0; byte < 256; ++byte) {
        const char raw = char(byte);
        const QString decoded = decoder.decode(QByteArrayView(&raw, 1));
        if (decoded.size() != 1 || decoded.at(0) == QChar::ReplacementCharacter) {
            // A byte the code page leaves undefined: no character encodes to it.
            tables.toUnicode[byte] = QChar::ReplacementCharacter;
            continue;
        }
        tables.toUnicode[byte] = decoded.at(0).unicode();
        tables.fromUnicode[decoded.at(0).unicode()] = raw;
    }
    return tables;
}

const CodePageTables& tables()
{
    static const CodePageTables built = buildTables();
    return built;
}

}  // namespace

QByteArray Windows1252::encode(QStringView text)
{
    const auto& fromUnicode = tables().fromUnicode;
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // A surrogate pair is one character outside the code page: one "?".
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        out.append(fromUnicode[ch.unicode()]);
    }
    return out;
}

QString Windows1252::decode(QByteArrayView bytes)
{
    const auto& toUnicode = tables().toUnicode;
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(toUnicode[static_cast<unsigned char>(bytes[i])]);
    return text;
}
