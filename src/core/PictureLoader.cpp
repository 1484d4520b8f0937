#include "core/PictureLoader.h"

#include "core/QtBitmapReader.h"
#include "i18n/Translation.h"

#include <FreeImage.h>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <limits>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

thread_local quint64 decodedHere = 0;

struct BitmapDeleter {
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

struct MemoryDeleter {
    void operator()(FIMEMORY* memory) const { FreeImage_CloseMemory(memory); }
};

void setError(QString* errorMessage, const QString& text)
{
    if (errorMessage)
        *errorMessage = text;
}

bool isSupported(FREE_IMAGE_FORMAT format)
{
    return format == FIF_JPEG || format == FIF_BMP || format == FIF_PNG;
}

// One row of 24-bit pixels, opaque. Every pixel but the last is read as four
// bytes (its own three and the next pixel's first) where the byte order
// allows it: one load per pixel instead of three.
void copyRow24(const BYTE* row, QRgb* out, int width)
{
    int x = 0;
#if FI_RGBA_BLUE == 0 && FI_RGBA_GREEN == 1 && FI_RGBA_RED == 2 && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    for (; x + 1 < width; ++x) {
        quint32 bgrx;
        std::memcpy(&bgrx, row + x * 3, sizeof bgrx);
        out[x] = bgrx | 0xFF000000u;
    }
#endif
    for (; x < width; ++x) {
        const BYTE* p = row + x * 3;
        out[x] = qRgb(p[FI_RGBA_RED], p[FI_RGBA_GREEN], p[FI_RGBA_BLUE]);
    }
}

// One row of 32-bit pixels; their alpha kept only when the picture has any.
void copyRow32(const BYTE* row, QRgb* out, int width, bool hasAlpha)
{
    for (int x = 0; x < width; ++x) {
        const BYTE* p = row + x * 4;
        out[x] = qRgba(p[FI_RGBA_RED], p[FI_RGBA_GREEN], p[FI_RGBA_BLUE], hasAlpha ? p[FI_RGBA_ALPHA] : 255);
    }
}

// FreeImage keeps rows from the bottom up, QImage from the top. 24- and
// 32-bit colour pictures (plan photos, most BMP and PNG files) are copied
// straight into the QImage, sparing the full extra copy that FreeImage's
// 32-bit conversion makes; the other kinds (palettes, grey levels, 16 bits
// per channel, CMYK) go through that conversion first. Both ways give the
// same pixels.
QImage toQImage(FIBITMAP* source)
{
    const unsigned bpp = FreeImage_GetBPP(source);
    const bool cmyk = (FreeImage_GetICCProfile(source)->flags & FIICC_COLOR_IS_CMYK) != 0;
    const bool direct = FreeImage_GetImageType(source) == FIT_BITMAP && (bpp == 24 || bpp == 32) && !cmyk;
    Bitmap converted(direct ? nullptr : FreeImage_ConvertTo32Bits(source));
    FIBITMAP* pixels = direct ? source : converted.get();
    if (!pixels)
        return {};
    const bool packed24 = FreeImage_GetBPP(pixels) == 24;
    const int width = int(FreeImage_GetWidth(pixels));
    const int height = int(FreeImage_GetHeight(pixels));
    const bool hasAlpha = FreeImage_IsTransparent(source);
    QImage image(width, height, hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const BYTE* row = FreeImage_GetScanLine(pixels, height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (packed24)
            copyRow24(row, out, width);
        else
            copyRow32(row, out, width, hasAlpha);
    }
    return image;
}

// Where FreeImage reads a picture from: its reading callbacks and their handle.
struct Stream {
    FreeImageIO io;
    fi_handle handle;

    void rewind() { io.seek_proc(handle, 0, SEEK_SET); }
};

// FreeImage's own memory reader, as FreeImage_LoadFromMemory uses it.
Stream memoryStream(FIMEMORY* memory)
{
    FreeImageIO io{};
    io.read_proc = [](void* buffer, unsigned size, unsigned count, fi_handle handle) {
        return FreeImage_ReadMemory(buffer, size, count, static_cast<FIMEMORY*>(handle));
    };
    io.seek_proc = [](fi_handle handle, long offset, int origin) {
        return FreeImage_SeekMemory(static_cast<FIMEMORY*>(handle), offset, origin) ? 0 : -1;
    };
    io.tell_proc = [](fi_handle handle) { return FreeImage_TellMemory(static_cast<FIMEMORY*>(handle)); };
    return {io, memory};
}

// An open file read in place: the decoder fills its pixel buffer straight
// from the file instead of from a whole copy of the file held in memory.
Stream fileStream(QFile* file)
{
    FreeImageIO io{};
    io.read_proc = [](void* buffer, unsigned size, unsigned count, fi_handle handle) -> unsigned {
        if (size == 0)
            return 0;
        const qint64 read = static_cast<QFile*>(handle)->read(static_cast<char*>(buffer), qint64(size) * count);
        return read <= 0 ? 0u : unsigned(read / size);
    };
    io.seek_proc = [](fi_handle handle, long offset, int origin) {
        auto* file = static_cast<QFile*>(handle);
        const qint64 base = origin == SEEK_CUR ? file->pos() : origin == SEEK_END ? file->size() : 0;
        return base + offset >= 0 && file->seek(base + offset) ? 0 : -1;
    };
    io.tell_proc = [](fi_handle handle) { return long(static_cast<QFile*>(handle)->pos()); };
    return {io, file};
}

// Reads only the header: the plugins of the three formats fill in the size
// without decoding when asked for no pixels.
QSize readHeaderSize(FREE_IMAGE_FORMAT format, Stream& stream)
{
    stream.rewind();
    Bitmap header(FreeImage_LoadFromHandle(format, &stream.io, stream.handle, FIF_LOAD_NOPIXELS));
    stream.rewind();
    if (!header)
        return {};
    return QSize(int(std::min<unsigned>(FreeImage_GetWidth(header.get()), INT_MAX)),
                 int(std::min<unsigned>(FreeImage_GetHeight(header.get()), INT_MAX)));
}

bool withinBounds(QSize size)
{
    return size.width() <= PictureLoader::kMaxSide && size.height() <= PictureLoader::kMaxSide &&
           qint64(size.width()) * size.height() <= PictureLoader::kMaxPixels;
}

QString tooManyPixels(QSize size)
{
    return translate(QStringLiteral("La imagen mide %1 × %2 píxeles; como máximo se admiten %3 píxeles por lado y %4 "
                                    "megapíxeles."))
        .arg(QString::number(size.width()), QString::number(size.height()),
             QString::number(PictureLoader::kMaxSide), QString::number(PictureLoader::kMaxPixels / 1'000'000));
}

QString damaged()
{
    return translate(QStringLiteral("La imagen está dañada y no se ha podido descodificar."));
}

// Up to `limit` bytes of the stream from its start (all of it by default).
QByteArray readFromStart(Stream& stream, qint64 limit = std::numeric_limits<qint64>::max())
{
    stream.rewind();
    QByteArray bytes;
    char chunk[64 * 1024];
    while (bytes.size() < limit) {
        const unsigned wanted = unsigned(std::min<qint64>(sizeof chunk, limit - bytes.size()));
        const unsigned read = stream.io.read_proc(chunk, 1, wanted, stream.handle);
        if (read == 0)
            break;
        bytes.append(chunk, read);
    }
    return bytes;
}

// A BMP that FreeImage turned down, read by Qt under the same bounds: its
// header is checked before the whole file is taken in. `counted`: FreeImage's
// attempt at the pixels was counted as this picture's decoding already.
QImage decodeBitmapWithQt(Stream& stream, QString* errorMessage, bool counted)
{
    constexpr qint64 kHeaderBytes = 4096;  // the file header and the largest info header, with room
    const QSize size = QtBitmapReader::declaredSize(readFromStart(stream, kHeaderBytes));
    if (size.isEmpty()) {
        setError(errorMessage, damaged());
        return {};
    }
    if (!withinBounds(size)) {
        setError(errorMessage, tooManyPixels(size));
        return {};
    }
    if (!counted)
        ++decodedHere;
    QImage image = QtBitmapReader::decode(readFromStart(stream));
    if (image.isNull())
        setError(errorMessage, damaged());
    return image;
}

// Recognises, checks and decodes the picture the stream holds.
QImage decode(Stream& stream, QString* errorMessage)
{
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileTypeFromHandle(&stream.io, stream.handle, 0);
    if (!isSupported(format)) {
        setError(errorMessage, translate(QStringLiteral("El archivo no es una imagen JPEG, BMP o PNG.")));
        return {};
    }
    const QSize size = readHeaderSize(format, stream);
    if (size.isEmpty() && format == FIF_BMP)
        return decodeBitmapWithQt(stream, errorMessage, false);
    if (size.isEmpty()) {
        setError(errorMessage, damaged());
        return {};
    }
    if (!withinBounds(size)) {
        setError(errorMessage, tooManyPixels(size));
        return {};
    }
    ++decodedHere;
    Bitmap bitmap(
        FreeImage_LoadFromHandle(format, &stream.io, stream.handle, format == FIF_JPEG ? JPEG_ACCURATE : 0));
    if (!bitmap && format == FIF_BMP)
        return decodeBitmapWithQt(stream, errorMessage, true);
    if (!bitmap) {
        setError(errorMessage, damaged());
        return {};
    }
    QImage image = toQImage(bitmap.get());
    if (image.isNull())
        setError(errorMessage, translate(QStringLiteral("La imagen es demasiado grande para cargarla.")));
    return image;
}

// The bytes that recognise a plain bitmap (see plainBitmap): the file header
// and the smallest info header.
constexpr int kPlainBitmapHead = 14 + 40;

// The header fields of an uncompressed 24-bit BMP stored bottom-up, the form
// most programs save plan pictures in.
struct PlainBitmap {
    qint64 pixelOffset = 0;
    qint64 rowBytes = 0;  // a row's pixels and its padding to four bytes
    QSize size;
};

quint32 littleEndian(const uchar* bytes, int count)
{
    quint32 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

// Recognises such a file from its first bytes: the file header, then an info
// header of the three kinds FreeImage reads alike (40, 108 or 124 bytes), one
// plane, 24 bits, no compression, a positive height (rows from the bottom up)
// and every row present in the file.
std::optional<PlainBitmap> plainBitmap(const QByteArray& head, qint64 fileSize)
{
    if (head.size() < kPlainBitmapHead || !head.startsWith("BM"))
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    const quint32 infoSize = littleEndian(bytes + 14, 4);
    const qint32 width = qint32(littleEndian(bytes + 18, 4));
    const qint32 height = qint32(littleEndian(bytes + 22, 4));
    if ((infoSize != 40 && infoSize != 108 && infoSize != 124) || width <= 0 || height <= 0 ||
        littleEndian(bytes + 26, 2) != 1 || littleEndian(bytes + 28, 2) != 24 || littleEndian(bytes + 30, 4) != 0)
        return std::nullopt;
    PlainBitmap bitmap;
    bitmap.pixelOffset = littleEndian(bytes + 10, 4);
    bitmap.rowBytes = (qint64(width) * 3 + 3) & ~qint64(3);
    bitmap.size = QSize(width, height);
    if (bitmap.pixelOffset < 14 + qint64(infoSize) || bitmap.pixelOffset + bitmap.rowBytes * height > fileSize)
        return std::nullopt;
    return bitmap;
}

// Decodes a plain bitmap (see above) within the size bounds, reading its rows
// a band at a time straight into the image: the pixels FreeImage gives for it,
// without the zeroed copy of the whole picture that FreeImage reads the file
// into first. A null image when the file cannot be read to its end.
QImage decodePlainBitmap(QFile& file, const PlainBitmap& bitmap)
{
    QImage image(bitmap.size, QImage::Format_RGB32);
    if (image.isNull() || !file.seek(bitmap.pixelOffset))
        return {};
    ++decodedHere;
    constexpr qint64 kBandBytes = 256 * 1024;  // stays in the processor's cache while it is copied
    const int bandRows = int(std::max<qint64>(1, kBandBytes / bitmap.rowBytes));
    std::vector<char> band(std::size_t(bandRows * bitmap.rowBytes));
    const int height = bitmap.size.height();
    for (int first = 0; first < height; first += bandRows) {  // rows counted from the bottom, as stored
        const int rows = std::min(bandRows, height - first);
        const qint64 bytes = rows * bitmap.rowBytes;
        if (file.read(band.data(), bytes) != bytes)
            return {};
        for (int r = 0; r < rows; ++r)
            copyRow24(reinterpret_cast<const BYTE*>(band.data() + r * bitmap.rowBytes),
                      reinterpret_cast<QRgb*>(image.scanLine(height - 1 - (first + r))), bitmap.size.width());
    }
    return image;
}

}  // namespace

quint64 PictureLoader::decodedOnThisThread()
{
    return decodedHere;
}

QImage PictureLoader::loadFromMemory(const QByteArray& data, QString* errorMessage)
{
    if (data.isEmpty()) {
        setError(errorMessage, translate(QStringLiteral("La imagen está vacía.")));
        return {};
    }
    std::unique_ptr<FIMEMORY, MemoryDeleter> memory(
        FreeImage_OpenMemory(reinterpret_cast<BYTE*>(const_cast<char*>(data.constData())), DWORD(data.size())));
    if (!memory) {
        setError(errorMessage, translate(QStringLiteral("No se ha podido leer la imagen.")));
        return {};
    }
    Stream stream = memoryStream(memory.get());
    return decode(stream, errorMessage);
}

QSize PictureLoader::declaredSize(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    std::unique_ptr<FIMEMORY, MemoryDeleter> memory(
        FreeImage_OpenMemory(reinterpret_cast<BYTE*>(const_cast<char*>(data.constData())), DWORD(data.size())));
    if (!memory)
        return {};
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileTypeFromMemory(memory.get(), 0);
    Stream stream = memoryStream(memory.get());
    const QSize size = isSupported(format) ? readHeaderSize(format, stream) : QSize();
    return size.isEmpty() && format == FIF_BMP ? QtBitmapReader::declaredSize(data) : size;
}

QImage PictureLoader::load(const QString& path, QString* errorMessage)
{
    // Paths come from project files: a device or a pipe would block or never
    // end, and an absurd size would exhaust memory before the decoder says no.
    constexpr qint64 kMaxPictureBytes = qint64(512) << 20;
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        setError(errorMessage, translate(QStringLiteral("\"%1\" no es un archivo de imagen.")).arg(path));
        return {};
    }
    if (info.size() > kMaxPictureBytes) {
        setError(errorMessage, translate(QStringLiteral("La imagen \"%1\" ocupa más de 512 MiB.")).arg(path));
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(errorMessage, translate(QStringLiteral("No se ha podido abrir la imagen \"%1\": %2"))
                                   .arg(path, file.errorString()));
        return {};
    }
    QString reason;
    QImage image;
    if (file.size() == 0) {
        reason = translate(QStringLiteral("La imagen está vacía."));
    } else if (const std::optional<PlainBitmap> plain = plainBitmap(file.peek(kPlainBitmapHead), file.size());
               plain && withinBounds(plain->size)) {
        image = decodePlainBitmap(file, *plain);
        if (image.isNull())
            reason = damaged();
    } else {
        Stream stream = fileStream(&file);
        image = decode(stream, &reason);
    }
    if (image.isNull())
        setError(errorMessage,
                 translate(QStringLiteral("No se ha podido cargar la imagen \"%1\". %2")).arg(path, reason));
    return image;
}
