#include "core/Base64.h"

QString base64Encode(const void* block, std::size_t length)
{
    const QByteArray bytes =
        QByteArray::fromRawData(static_cast<const char*>(block), static_cast<qsizetype>(length));
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QByteArray> base64Decode(const QString& text)
{
    // Qt also takes unpadded text; stored blocks are always padded.
    if (text.size() % 4 != 0)
        return std::nullopt;
    QByteArray::FromBase64Result result =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return std::move(result.decoded);
}
