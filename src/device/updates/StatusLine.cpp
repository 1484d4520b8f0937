#include "device/updates/StatusLine.h"

#include "i18n/Translation.h"

QString StatusLine::text() const
{
    if (key.isEmpty())
        return {};
    QString shown = translate(key);
    if (!detailKey.isEmpty()) {
        // A detail without a place for an argument is a whole sentence of its own.
        QString detail = translate(detailKey);
        if (detail.contains(QLatin1String("%1")))
            detail = detail.arg(detailArg);
        shown += separator + detail;
    }
    else if (!detailArg.isEmpty())
        shown += separator + detailArg;
    return shown;
}
