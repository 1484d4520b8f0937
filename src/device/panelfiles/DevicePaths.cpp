#include "device/panelfiles/DevicePaths.h"

#include <QDir>
#include <QFileInfo>

namespace DevicePaths {

QString projectFolder(const QString& projectFilePath)
{
    return QFileInfo(QDir::fromNativeSeparators(projectFilePath)).absolutePath();
}

QString resolve(const QString& projectFolder, const QString& storedPath)
{
    QString path = storedPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    return QDir::cleanPath(QDir(projectFolder).filePath(path));
}

QString fileNamePart(const QString& storedPath)
{
    const qsizetype cut = std::max(storedPath.lastIndexOf(QLatin1Char('/')), storedPath.lastIndexOf(QLatin1Char('\\')));
    return storedPath.mid(cut + 1);
}

QString extensionPart(const QString& storedPath)
{
    const QString name = fileNamePart(storedPath);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

QString baseNamePart(const QString& storedPath)
{
    const QString name = fileNamePart(storedPath);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString panelPictureName(const QString& imageBG)
{
    return baseNamePart(imageBG) + QStringLiteral("_conf") + extensionPart(imageBG);
}

}  // namespace DevicePaths
