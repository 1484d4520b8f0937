#include "core/QtBitmapReader.h"

#include "core/BitmapHeader.h"
#include "core/PictureLoader.h"
#include "core/RunLengthBitmap.h"
#include "core/UnusualInfoHeader.h"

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

std::optional<QByteArray> QtBitmapReader::readableBytes(const QByteArray& file)
{
    const std::optional<BitmapHeader> header = BitmapHeader::read(file.left(BitmapHeader::kHeadBytes));
    if (!header || header->unsupported() != UnsupportedPicture::None || !PictureLoader::withinBounds(header->size()) ||
        !header->holdsOs2Palette(file.size())) {
        return std::nullopt;
    }
    // A header Qt does not know is rewritten, and run lengths are unpacked;
    // what comes out is held to the rules of any stored bitmap, so that the
    // rows of an unpacked bitmap whose pixels start inside its palette (where
    // Qt would look for them only after the palette) are not read from memory.
    if (header->unusualInfoHeader()) {
        const std::optional<QByteArray> rewritten = UnusualInfoHeader::rewrite(file, *header);
        return rewritten ? readableBytes(*rewritten) : std::nullopt;
    }
    if (header->runLength()) {
        const std::optional<QByteArray> unpacked = RunLengthBitmap::unpack(file, *header);
        return unpacked ? readableBytes(*unpacked) : std::nullopt;
    }
    if (!header->rawRows() || !header->holdsRows(file.size(), header->latestRowsStart()))
        return std::nullopt;
    return file;
}

QImage QtBitmapReader::read(const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    prepare(reader);
    return reader.read();
}

QImage QtBitmapReader::decode(const QByteArray& file)
{
    const QImage image = read(file);
    if (image.isNull())
        return {};
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}
