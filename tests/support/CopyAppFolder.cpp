#include "support/CopyAppFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool copyAppFolder(const QString& name, const QString& target)
{
    const QDir from(QStringLiteral(QIVO_BUILD_APP_DIR "/") + name);
    if (!QDir().mkpath(target + QLatin1Char('/') + name))
        return false;
    for (const QFileInfo& file : from.entryInfoList(QDir::Files)) {
        const QString copy = target + QLatin1Char('/') + name + QLatin1Char('/') + file.fileName();
        if (!QFile::copy(file.filePath(), copy))
            return false;
        QFile::setPermissions(copy, file.permissions());
    }
    return true;
}
