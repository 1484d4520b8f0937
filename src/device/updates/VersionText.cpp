/*
 * Cuts version texts down to the bytes compared, and reads local copies no further than that.
 */
#include "device/updates/VersionText.h"

#include <QFile>

namespace VersionText {

QByteArray comparable(const QByteArray& text)
{
    QByteArray cut = text.left(CompareBytes);
    // Example: "2.1", then a NUL, then more bytes, compares as "2.1".
    const qsizetype nul = cut.indexOf('\0');
    if (nul >= 0)
        cut.truncate(nul);
    return cut;
}

bool same(const QByteArray& local, const QByteArray& server)
{
    return comparable(local) == comparable(server);
}

QByteArray readLocal(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(CompareBytes);
}

}  // namespace VersionText
