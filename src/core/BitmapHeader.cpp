#include "core/BitmapHeader.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace {

constexpr qint64 kFileHeaderBytes = 14;
constexpr quint32 kCoreInfoBytes = 12;      // OS/2 1.x: 16-bit width and height, no compression
constexpr quint32 kShortestInfoBytes = 16;  // OS/2 2.x cut to its width, height, planes and bit count
constexpr quint32 kWindowsInfoBytes = 40;   // the layout every other info header starts with
constexpr quint32 kMaskedInfoBytes = 52;    // 40 bytes and the red, green and blue masks
constexpr quint32 kAlphaMaskedInfoBytes = 56;  // and the alpha mask
constexpr quint32 kOs2InfoBytes = 64;       // OS/2 2.x, read with the same layout
constexpr quint32 kV4InfoBytes = 108;       // BITMAPV4HEADER
constexpr quint32 kLargestInfoBytes = 124;  // BITMAPV5HEADER
constexpr qint64 kMasksAt = kFileHeaderBytes + kWindowsInfoBytes;

quint32 littleEndian(const QByteArray& bytes, qint64 at, int count)
{
    quint32 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}

// One run of bits within the low `bitCount` bits of a pixel; 0 (no channel)
// is one too.
bool maskFits(quint32 mask, int bitCount)
{
    if (bitCount < 32 && mask >> bitCount != 0)
        return false;
    if (mask == 0)
        return true;
    const quint32 run = mask >> std::countr_zero(mask);
    return (run & (run + 1)) == 0;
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
        const qint64 infoEnd = kFileHeaderBytes + std::min(header.infoSize_, kLargestInfoBytes);
        if (header.infoSize_ < kShortestInfoBytes || head.size() < infoEnd)
            return std::nullopt;
        // A field a short OS/2 header leaves out is zero.
        const auto field = [&](qint64 at) { return at + 4 <= infoEnd ? littleEndian(head, at, 4) : 0u; };
        const auto width = qint32(littleEndian(head, 18, 4));
        const auto height = qint32(littleEndian(head, 22, 4));
        if (width <= 0 || height == 0 || height == INT_MIN)
            return std::nullopt;
        header.width_ = width;
        header.height_ = height < 0 ? -height : height;
        header.topDown_ = height < 0;
        header.planes_ = int(littleEndian(head, 26, 2));
        header.bitCount_ = int(littleEndian(head, 28, 2));
        header.compression_ = field(30);
        header.coloursUsed_ = field(46);
    }
    // No bit count but for pixels held as a JPEG or PNG stream, which say their own.
    const bool embedded = header.compression_ == Jpeg || header.compression_ == Png;
    if (header.width_ == 0 || header.height_ == 0 || (header.bitCount_ == 0 && !embedded) ||
        head.size() < header.headersEnd()) {
        return std::nullopt;
    }
    const int masks = header.maskCount();
    quint32* mask[4] = {&header.masks_.red, &header.masks_.green, &header.masks_.blue, &header.masks_.alpha};
    for (int i = 0; i < masks; ++i)
        *mask[i] = littleEndian(head, kMasksAt + 4 * i, 4);
    return header;
}

bool BitmapHeader::os2Version2() const
{
    if (infoSize_ == kOs2InfoBytes)
        return true;
    return infoSize_ >= kShortestInfoBytes && infoSize_ < kOs2InfoBytes && infoSize_ != kWindowsInfoBytes &&
           infoSize_ != kMaskedInfoBytes && infoSize_ != kAlphaMaskedInfoBytes;
}

UnsupportedPicture BitmapHeader::unsupported() const
{
    if (infoSize_ == kCoreInfoBytes)
        return bitCount_ == 2 || bitCount_ == 64 ? UnsupportedPicture::BitmapBitCount : UnsupportedPicture::None;
    // The compression codes 3 and 4 mean Huffman coding and 24-bit run
    // lengths in OS/2 2.x; Huffman coding is of one-bit bitmaps, which
    // bit fields are never of, whatever the header.
    if (compression_ == BitFields && bitCount_ == 1)
        return UnsupportedPicture::BitmapHuffman;
    if (compression_ == Jpeg)
        return os2Version2() ? UnsupportedPicture::BitmapRunLength24 : UnsupportedPicture::BitmapWithJpeg;
    if (compression_ == Png && !os2Version2())
        return UnsupportedPicture::BitmapWithPng;
    if ((bitCount_ == 2 || bitCount_ == 64) && compression_ == Plain)
        return UnsupportedPicture::BitmapBitCount;
    return UnsupportedPicture::None;
}

int BitmapHeader::maskCount() const
{
    if (infoSize_ == kWindowsInfoBytes)
        return compression_ == BitFields ? 3 : compression_ == AlphaBitFields ? 4 : 0;
    if (infoSize_ == kMaskedInfoBytes)
        return 3;
    if (infoSize_ == kAlphaMaskedInfoBytes || infoSize_ == kV4InfoBytes || infoSize_ == kLargestInfoBytes)
        return 4;
    return 0;
}

qint64 BitmapHeader::maskBytes() const
{
    return infoSize_ == kWindowsInfoBytes ? 4 * maskCount() : 0;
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
    const bool fits = (compression_ == RunLength8 && bitCount_ == 8) || (compression_ == RunLength4 && bitCount_ == 4);
    return fits && !topDown_;
}

bool BitmapHeader::rawRows() const
{
    // In OS/2 2.x code 3 is Huffman coding, of one-bit bitmaps only: at more
    // bits it says nothing a reader can follow (readers that try show memory).
    if (os2Version2() && compression_ == BitFields)
        return false;
    if (bitCount_ >= 16)
        return true;
    return infoSize_ == kCoreInfoBytes || compression_ == Plain;
}

bool BitmapHeader::plain24() const
{
    const bool windowsHeader =
        infoSize_ == kWindowsInfoBytes || infoSize_ == kV4InfoBytes || infoSize_ == kLargestInfoBytes;
    return windowsHeader && planes_ == 1 && bitCount_ == 24 && compression_ == Plain && !topDown_ &&
           pixelOffset_ >= kFileHeaderBytes + infoSize_;
}

std::optional<BitmapHeader::Masks> BitmapHeader::bitFields() const
{
    // Only Windows headers hold masks: maskCount() is 0 for every OS/2 one.
    if ((bitCount_ != 16 && bitCount_ != 32) || (compression_ != BitFields && compression_ != AlphaBitFields) ||
        maskCount() == 0) {
        return std::nullopt;
    }
    Masks masks = masks_;
    if (maskCount() < 4)
        masks.alpha = 0;
    const quint32 all[4] = {masks.red, masks.green, masks.blue, masks.alpha};
    quint32 taken = 0;
    for (const quint32 mask : all) {
        if (!maskFits(mask, bitCount_) || (taken & mask) != 0)
            return std::nullopt;
        taken |= mask;
    }
    if ((masks.red | masks.green | masks.blue) == 0)
        return std::nullopt;
    return masks;
}

bool BitmapHeader::unusualInfoHeader() const
{
    if (infoSize_ == kMaskedInfoBytes || infoSize_ == kAlphaMaskedInfoBytes)
        return !bitFields();
    return os2Version2() && infoSize_ != kOs2InfoBytes;
}

qint64 BitmapHeader::rowBytes() const
{
    return (qint64(width_) * bitCount_ + 31) / 32 * 4;
}

qint64 BitmapHeader::paletteStart() const
{
    return kFileHeaderBytes + qint64(infoSize_) + maskBytes();
}

qint64 BitmapHeader::paletteEnd() const
{
    const qint64 entryBytes = infoSize_ == kCoreInfoBytes ? 3 : 4;
    return paletteStart() + entryBytes * paletteEntries();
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
    const qint64 row = rowBytes();
    // Divided rather than multiplied: a header can declare 2^31 rows of 2^37 bytes.
    return available >= 0 && row > 0 && available / row >= height_;
}
