#include "projectfile/ScratchFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

QString ScratchFolder::path()
{
    // Made once per process; QTemporaryDir removes it with everything in it at exit.
    static const std::unique_ptr<QTemporaryDir> folder =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/qivo-knx-XXXXXX"));
    if (!folder->isValid())
        return QString();
    return QDir::cleanPath(folder->path());
}

bool ScratchFolder::contains(const QString& candidate)
{
    const QString root = path();
    if (root.isEmpty() || candidate.isEmpty())
        return false;
    const QString cleaned = QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
    return cleaned.startsWith(root + QLatin1Char('/'));
}
