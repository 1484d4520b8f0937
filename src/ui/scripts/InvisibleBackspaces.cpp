#include "ui/scripts/InvisibleBackspaces.h"

#include <QTextCharFormat>

InvisibleBackspaces::InvisibleBackspaces(QTextDocument* document) : QSyntaxHighlighter(document) {}

void InvisibleBackspaces::highlightBlock(const QString& text)
{
    static constexpr QChar kBackspace(0x08);
    QTextCharFormat invisible;
    invisible.setForeground(Qt::transparent);
    for (qsizetype at = text.indexOf(kBackspace); at >= 0; at = text.indexOf(kBackspace, at + 1))
        setFormat(int(at), 1, invisible);
}
