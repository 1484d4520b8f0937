#include "core/FreeImageDecoder.h"

#include "core/PixelRows.h"

#include <FreeImage.h>
#include <QIODevice>

#include <cstdio>
#include <memory>

namespace {

struct BitmapDeleter {
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// One row of 32-bit pixels; their alpha kept only when the picture has any.
void copyRow32(const BYTE* row, QRgb* out, int width, bool hasAlpha)
{
    for (int x = 0; x < width; ++x) {
        const BYTE* p = row + x * 4;
        out[x] = qRgba(p[FI_RGBA_RED], p[FI_RGBA_GREEN], p[FI_RGBA_BLUE], hasAlpha ? p[FI_RGBA_ALPHA] : 255);
    }
}

// 16-bit grey levels (a PNG of colour type 0 and depth 16), which FreeImage's
// 32-bit conversion does not take: each level keeps its high byte, as that
// conversion does for 16-bit colour channels.
QImage greyLevels16ToQImage(FIBITMAP* source)
{
    const int width = int(FreeImage_GetWidth(source));
    const int height = int(FreeImage_GetHeight(source));
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const WORD*>(FreeImage_GetScanLine(source, height - 1 - y));
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int level = row[x] >> 8;
            out[x] = qRgb(level, level, level);
        }
    }
    return image;
}

// Whether every pixel of a 32-bit bitmap has alpha 0. The fourth byte of a
// plain 32-bit BMP pixel is reserved, and most writers leave it 0: taken as
// alpha, the picture would be wholly transparent. Qt's reader, and the
// programs that wrote the file, show it opaque.
bool alphaAllZero(FIBITMAP* bitmap)
{
    const unsigned width = FreeImage_GetWidth(bitmap);
    const unsigned height = FreeImage_GetHeight(bitmap);
    for (unsigned y = 0; y < height; ++y) {
        const BYTE* row = FreeImage_GetScanLine(bitmap, int(y));
        for (unsigned x = 0; x < width; ++x)
            if (row[x * 4 + FI_RGBA_ALPHA] != 0)
                return false;
    }
    return true;
}

// FreeImage keeps rows from the bottom up, QImage from the top. 24- and
// 32-bit colour pictures (plan photos, most BMP and PNG files) are copied
// straight into the QImage, sparing the full extra copy that FreeImage's
// 32-bit conversion makes; the other kinds (palettes, grey levels, 16 bits
// per channel, CMYK) go through that conversion first. Both ways give the
// same pixels. `bitmapFile`: the picture is a BMP, whose 32-bit pixels carry
// alpha only when some of them say so.
QImage toQImage(FIBITMAP* source, bool bitmapFile, FreeImageDecoder::Outcome& outcome)
{
    using Outcome = FreeImageDecoder::Outcome;
    outcome = Outcome::NoMemory;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(source);
    if (type == FIT_UINT16) {
        QImage image = greyLevels16ToQImage(source);
        if (!image.isNull())
            outcome = Outcome::Decoded;
        return image;
    }
    if (type != FIT_BITMAP && type != FIT_RGB16 && type != FIT_RGBA16) {
        outcome = Outcome::UnknownPixels;
        return {};
    }
    const unsigned bpp = FreeImage_GetBPP(source);
    const bool cmyk = (FreeImage_GetICCProfile(source)->flags & FIICC_COLOR_IS_CMYK) != 0;
    const bool direct = type == FIT_BITMAP && (bpp == 24 || bpp == 32) && !cmyk;
    Bitmap converted(direct ? nullptr : FreeImage_ConvertTo32Bits(source));
    FIBITMAP* pixels = direct ? source : converted.get();
    if (!pixels)
        return {};
    const bool packed24 = FreeImage_GetBPP(pixels) == 24;
    const int width = int(FreeImage_GetWidth(pixels));
    const int height = int(FreeImage_GetHeight(pixels));
    const bool hasAlpha = FreeImage_IsTransparent(source) &&
                          !(bitmapFile && bpp == 32 && type == FIT_BITMAP && alphaAllZero(source));
    QImage image(width, height, hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const BYTE* row = FreeImage_GetScanLine(pixels, height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (packed24)
            copyBgrRow(row, out, width);
        else
            copyRow32(row, out, width, hasAlpha);
    }
    outcome = Outcome::Decoded;
    return image;
}

// FreeImage's reading callbacks on a device.
FreeImageIO deviceCalls()
{
    FreeImageIO io{};
    io.read_proc = [](void* buffer, unsigned size, unsigned count, fi_handle handle) -> unsigned {
        if (size == 0)
            return 0;
        const qint64 read = static_cast<QIODevice*>(handle)->read(static_cast<char*>(buffer), qint64(size) * count);
        return read <= 0 ? 0u : unsigned(read / size);
    };
    // A seek past the end fails, as a buffer's does (a file's would succeed
    // and read nothing): the same bytes give the same picture from a file
    // and from memory.
    io.seek_proc = [](fi_handle handle, long offset, int origin) {
        auto* device = static_cast<QIODevice*>(handle);
        const qint64 base = origin == SEEK_CUR ? device->pos() : origin == SEEK_END ? device->size() : 0;
        const qint64 target = base + offset;
        return target >= 0 && target <= device->size() && device->seek(target) ? 0 : -1;
    };
    io.tell_proc = [](fi_handle handle) { return long(static_cast<QIODevice*>(handle)->pos()); };
    return io;
}

}  // namespace

QImage FreeImageDecoder::decode(QIODevice& device, Format format, Outcome& outcome)
{
    FreeImageIO io = deviceCalls();
    const FREE_IMAGE_FORMAT kind = format == Format::Png ? FIF_PNG : FIF_BMP;
    Bitmap bitmap(FreeImage_LoadFromHandle(kind, &io, &device, 0));
    if (!bitmap) {
        outcome = Outcome::Refused;
        return {};
    }
    return toQImage(bitmap.get(), format == Format::Bitmap, outcome);
}
