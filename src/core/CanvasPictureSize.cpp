#include "core/CanvasPictureSize.h"

#include <QFileInfo>

bool CanvasPictureSize::stretchedToDoorPhoneSize(bool doorPhoneProject, const QString& resolvedPath)
{
    // Case kept: only a lower-case ".jpg" counts.
    return doorPhoneProject && QFileInfo(resolvedPath).suffix() == QLatin1String("jpg");
}

QSize CanvasPictureSize::shown(bool doorPhoneProject, const QString& resolvedPath, QSize pictureSize)
{
    return stretchedToDoorPhoneSize(doorPhoneProject, resolvedPath) ? kDoorPhoneSize : pictureSize;
}
