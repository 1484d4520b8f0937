#include "ui/common/BitmapFile.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

// Qt warns of a missing file it is told the format of; a missing file is no fault here.
bool present(const QString& path)
{
    return QFileInfo::exists(path);
}

}  // namespace

QImage BitmapFile::read(const QString& path)
{
    if (!present(path))
        return {};
    QImageReader bitmap(path, "bmp");
    bitmap.setAutoDetectImageFormat(false);
    const QImage picture = bitmap.read();
    return picture.isNull() ? QImageReader(path).read() : picture;
}

QSize BitmapFile::size(const QString& path)
{
    if (!present(path))
        return {};
    QImageReader bitmap(path, "bmp");
    bitmap.setAutoDetectImageFormat(false);
    const QSize size = bitmap.size();
    return size.isValid() ? size : QImageReader(path).size();
}
