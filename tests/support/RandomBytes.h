#pragma once

// Random content for the files a test sends.
#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

// `size` random bytes.
inline QByteArray randomBytes(qsizetype size)
{
    QList<quint32> words((size + 3) / 4);
    QRandomGenerator::global()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.constData()), size);
}
