#include "device/StatusLine.h"

#include "i18n/Translation.h"

QString StatusLine::text() const
{
    if (key.isEmpty())
        return {};
    QString shown = translate(key);
    if (!detailKey.isEmpty())
        shown += separator + translate(detailKey).arg(detailArg);
    else if (!detailArg.isEmpty())
        shown += separator + detailArg;
    return shown;
}
