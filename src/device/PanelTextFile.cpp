#include "device/PanelTextFile.h"

#include "i18n/Translation.h"

#include <QSaveFile>

#include <array>
#include <charconv>
#include <cmath>

void PanelTextFile::line(QByteArrayView text)
{
    m_bytes.append(text);
    m_bytes.append("\r\n", 2);
}

void PanelTextFile::number(qint64 value)
{
    line(decimal(value));
}

QByteArray PanelTextFile::decimal(qint64 value)
{
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QByteArray(buffer.data(), result.ptr - buffer.data());
}

QByteArray PanelTextFile::fixedSix(double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    std::array<char, 400> buffer{};  // the largest double has 309 integer digits
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 6);
    return QByteArray(buffer.data(), result.ptr - buffer.data());
}

QString PanelTextFile::singleLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

bool PanelTextFile::saveBytes(const QString& path, const QByteArray& bytes, QString* errorMessage)
{
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written && errorMessage)
        *errorMessage = translate(QStringLiteral("No se puede escribir el archivo")) + QStringLiteral(" \"") +
                        path + QStringLiteral("\": ") + file.errorString();
    return written;
}
