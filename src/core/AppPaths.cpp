#include "core/AppPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString& appDirOverride()
{
    static QString dir;
    return dir;
}

}  // namespace

QString appDir()
{
    if (!appDirOverride().isEmpty())
        return appDirOverride();
    const QString fromEnv = qEnvironmentVariable("QIVO_APP_DIR");
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(fromEnv);
    if (QCoreApplication::instance())
        return QDir::cleanPath(QCoreApplication::applicationDirPath());
    return QDir::currentPath();
}

void setAppDir(const QString& dir)
{
    appDirOverride() = QDir::cleanPath(dir);
}

QString stockIconPath(const QString& stem)
{
    return appDir() + QStringLiteral("/Iconos bmp/") + stem + QStringLiteral(".bmp");
}

QString resourcePath(const QString& fileName)
{
    return appDir() + QStringLiteral("/Resources/") + fileName;
}
