#pragma once

// Pieces of a shown text, for tests that look up what a window shows in the
// translation table.
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A shown text and the parts it may be built of ("Caption (1 bit)", "+ name",
// "text: value", "Temporizaciones(1)", lines), each also trimmed.
inline QStringList textParts(const QString& text)
{
    QStringList parts{text, text.trimmed()};
    static const QRegularExpression separators(QStringLiteral("[\\n:()]|^[+-] "));
    for (const QString& part : text.split(separators, Qt::SkipEmptyParts))
        parts << part << part.trimmed();
    return parts;
}
