#include "core/QtBitmapReader.h"

#include "core/PictureLoader.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// A reader told the format, so that no other image plugin is asked to guess.
void prepare(QImageReader& reader)
{
    reader.setAutoDetectImageFormat(false);
    // Qt's default limit (256 MB) is below the largest picture the loader
    // admits: 32 bits for each of PictureLoader::kMaxPixels pixels.
    constexpr qint64 kLargestPictureMiB = (PictureLoader::kMaxPixels * 4 >> 20) + 1;
    reader.setAllocationLimit(int(kLargestPictureMiB));
}

}  // namespace

QSize QtBitmapReader::declaredSize(const QByteArray& head)
{
    QByteArray bytes = head;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    prepare(reader);
    const QSize size = reader.size();
    return size.isValid() ? size : QSize();
}

QImage QtBitmapReader::decode(const QByteArray& file)
{
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    prepare(reader);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}
