#include "core/ScratchFolder.h"

#include "core/LeftoverFiles.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

const QString kPrefix = QStringLiteral("qivo-knx-");

// The template of this run's folder, once the folders of runs that were
// killed (and so never removed theirs) are gone.
QString templateAfterSweep()
{
    LeftoverFiles::removeAbandoned(QDir::tempPath(), kPrefix, LeftoverFiles::Kind::Folders);
    return QDir::tempPath() + QLatin1Char('/') + LeftoverFiles::ownPrefix(kPrefix) + QStringLiteral("XXXXXX");
}

QTemporaryDir& folder()
{
    // Made once, thread-safely; removed with everything in it at process end.
    static QTemporaryDir dir(templateAfterSweep());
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
