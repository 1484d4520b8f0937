#include "core/ScratchFolder.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

QTemporaryDir& folder()
{
    // Made once, thread-safely; removed with everything in it at process end.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/qivo-knx-XXXXXX"));
    return dir;
}

}  // namespace

QString ScratchFolder::path()
{
    QTemporaryDir& dir = folder();
    return dir.isValid() ? QDir::cleanPath(dir.path()) : QString();
}

QString ScratchFolder::filePath(const QString& name)
{
    const QString base = path();
    return base.isEmpty() ? QString() : QDir(base).filePath(name);
}
