#include "core/TextSplitting.h"

QStringList splitText(const QString& text, const QString& delimiter)
{
    if (delimiter.isEmpty())
        return {text};  // nothing to split at: the whole text is the one part
    return text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseSensitive);
}
