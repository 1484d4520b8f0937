#include "core/BitmapHeader.h"

#include <algorithm>
#include <climits>

namespace {

constexpr qint64 kFileHeaderBytes = 14;
constexpr quint32 kCoreInfoBytes = 12;     // OS/2 1.x: 16-bit width and height, no compression
constexpr quint32 kWindowsInfoBytes = 40;  // the layout every other info header starts with
constexpr quint32 kOs2InfoBytes = 64;      // OS/2 2.x, read with the same layout
constexpr quint32 kLargestInfoBytes = 124;  // BITMAPV5HEADER

quint32 littleEndian(const QByteArray& bytes, int at, int count)
{
    quint32 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}

}  // namespace

std::optional<BitmapHeader> BitmapHeader::read(const QByteArray& head)
{
    if (head.size() < kFileHeaderBytes + 4 || !isBitmap(head))
        return std::nullopt;
    BitmapHeader header;
    header.pixelOffset_ = littleEndian(head, 10, 4);
    header.infoSize_ = littleEndian(head, 14, 4);
    if (header.infoSize_ == kCoreInfoBytes) {
        if (head.size() < kFileHeaderBytes + kCoreInfoBytes)
            return std::nullopt;
        header.width_ = int(littleEndian(head, 18, 2));
        header.height_ = int(littleEndian(head, 20, 2));
        header.planes_ = int(littleEndian(head, 22, 2));
        header.bitCount_ = int(littleEndian(head, 24, 2));
    } else {
        // Shorter OS/2 2.x headers are read with the same layout, as readers do.
        if (header.infoSize_ < 16 || head.size() < kFileHeaderBytes + kWindowsInfoBytes)
            return std::nullopt;
        const auto width = qint32(littleEndian(head, 18, 4));
        const auto height = qint32(littleEndian(head, 22, 4));
        if (width <= 0 || height == 0 || height == INT_MIN)
            return std::nullopt;
        header.width_ = width;
        header.height_ = height < 0 ? -height : height;
        header.topDown_ = height < 0;
        header.planes_ = int(littleEndian(head, 26, 2));
        header.bitCount_ = int(littleEndian(head, 28, 2));
        header.compression_ = littleEndian(head, 30, 4);
        header.coloursUsed_ = littleEndian(head, 46, 4);
    }
    if (header.width_ == 0 || header.height_ == 0 || header.bitCount_ == 0 || head.size() < header.headersEnd())
        return std::nullopt;
    return header;
}

qint64 BitmapHeader::maskBytes() const
{
    if (infoSize_ != kWindowsInfoBytes)
        return 0;
    return compression_ == BitFields ? 12 : compression_ == AlphaBitFields ? 16 : 0;
}

qint64 BitmapHeader::headersEnd() const
{
    return kFileHeaderBytes + std::min<qint64>(infoSize_, kLargestInfoBytes) + maskBytes();
}

int BitmapHeader::paletteEntries() const
{
    if (bitCount_ > 8)
        return 0;
    const quint32 most = 1u << bitCount_;
    return int(coloursUsed_ == 0 || coloursUsed_ > most ? most : coloursUsed_);
}

bool BitmapHeader::runLength() const
{
    return (compression_ == RunLength8 && bitCount_ == 8) || (compression_ == RunLength4 && bitCount_ == 4);
}

bool BitmapHeader::rawRows() const
{
    if (bitCount_ >= 16)
        return true;
    return infoSize_ == kCoreInfoBytes || compression_ == Plain;
}

bool BitmapHeader::plain24() const
{
    return (infoSize_ == 40 || infoSize_ == 108 || infoSize_ == 124) && planes_ == 1 && bitCount_ == 24 &&
           compression_ == Plain && !topDown_ && pixelOffset_ >= kFileHeaderBytes + infoSize_;
}

qint64 BitmapHeader::rowBytes() const
{
    return (qint64(width_) * bitCount_ + 31) / 32 * 4;
}

qint64 BitmapHeader::paletteEnd() const
{
    const qint64 entryBytes = infoSize_ == kCoreInfoBytes ? 3 : 4;
    return kFileHeaderBytes + qint64(infoSize_) + maskBytes() + entryBytes * paletteEntries();
}

qint64 BitmapHeader::rowsStart() const
{
    // OS/2 1.x bitmaps of 16 bits and more are read on from their header;
    // OS/2 2.x ones take their pixel offset only when it lies past a palette
    // of three-byte entries, and are read on from the header's common part
    // otherwise (that part is where their rows begin at the earliest).
    if (infoSize_ == kCoreInfoBytes && bitCount_ > 8)
        return kFileHeaderBytes + kCoreInfoBytes;
    const qint64 commonEnd = kFileHeaderBytes + kWindowsInfoBytes;
    if (infoSize_ == kOs2InfoBytes && pixelOffset_ <= commonEnd + 3 * paletteEntries())
        return commonEnd;
    return pixelOffset_;
}

qint64 BitmapHeader::latestRowsStart() const
{
    return std::max(pixelOffset_, paletteEnd());
}

bool BitmapHeader::holdsOs2Palette(qint64 fileSize) const
{
    const qint64 entries = paletteEntries();
    if (entries == 0 || (infoSize_ != kCoreInfoBytes && infoSize_ != kOs2InfoBytes))
        return true;
    qint64 entryBytes = 3;
    if (infoSize_ == kOs2InfoBytes) {
        // Entries of three or four bytes, as the pixel offset leaves room for;
        // none are read when it leaves room for neither.
        const qint64 room = (pixelOffset_ - kFileHeaderBytes - kOs2InfoBytes) / entries;
        entryBytes = room == 3 || room == 4 ? room : 0;
    }
    return fileSize >= kFileHeaderBytes + qint64(infoSize_) + entryBytes * entries;
}

bool BitmapHeader::holdsRows(qint64 fileSize, qint64 start) const
{
    const qint64 available = fileSize - start;
    // Divided rather than multiplied: a header can declare 2^31 rows of 2^37 bytes.
    return available >= 0 && available / rowBytes() >= height_;
}
