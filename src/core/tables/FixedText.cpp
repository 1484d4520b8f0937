#include "core/tables/FixedText.h"

#include <cstring>

namespace {

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

QByteArray utf8Prefix(const QString& text, std::size_t maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (static_cast<std::size_t>(bytes.size()) <= maxBytes)
        return bytes;
    // Back off from the cut until it falls before the lead byte of a character.
    qsizetype cut = static_cast<qsizetype>(maxBytes);
    while (cut > 0 && isContinuationByte(bytes.at(cut)))
        --cut;
    bytes.truncate(cut);
    return bytes;
}

QByteArray readFixedBytes(const std::uint8_t* field, std::size_t fieldSize)
{
    const void* end = std::memchr(field, 0, fieldSize);
    const std::size_t length =
        end ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - field) : fieldSize;
    return QByteArray(reinterpret_cast<const char*>(field), static_cast<qsizetype>(length));
}

QString readFixedUtf8(const std::uint8_t* field, std::size_t fieldSize)
{
    return QString::fromUtf8(readFixedBytes(field, fieldSize));
}

QString writeFixedUtf8(std::uint8_t* field, std::size_t fieldSize, const QString& text)
{
    if (fieldSize == 0)
        return QString();
    QByteArray bytes = utf8Prefix(text, fieldSize - 1);
    // A zero inside the text would end it early for every reader; store what they will read.
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    std::memset(field, 0, fieldSize);
    std::memcpy(field, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return QString::fromUtf8(bytes);
}
