#include "core/PictureLoader.h"

#include "core/QtBitmapReader.h"
#include "i18n/Translation.h"

#include <FreeImage.h>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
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

// What became of turning a decoded bitmap into a QImage.
enum class Conversion { Done, NoMemory, UnknownPixels };

// FreeImage keeps rows from the bottom up, QImage from the top. 24- and
// 32-bit colour pictures (plan photos, most BMP and PNG files) are copied
// straight into the QImage, sparing the full extra copy that FreeImage's
// 32-bit conversion makes; the other kinds (palettes, grey levels, 16 bits
// per channel, CMYK) go through that conversion first. Both ways give the
// same pixels. `bitmapFile`: the picture is a BMP, whose 32-bit pixels carry
// alpha only when some of them say so.
QImage toQImage(FIBITMAP* source, bool bitmapFile, Conversion& outcome)
{
    outcome = Conversion::NoMemory;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(source);
    if (type == FIT_UINT16) {
        QImage image = greyLevels16ToQImage(source);
        if (!image.isNull())
            outcome = Conversion::Done;
        return image;
    }
    if (type != FIT_BITMAP && type != FIT_RGB16 && type != FIT_RGBA16) {
        outcome = Conversion::UnknownPixels;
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
            copyRow24(row, out, width);
        else
            copyRow32(row, out, width, hasAlpha);
    }
    outcome = Conversion::Done;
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

// ---- JPEG read reduced ----
//
// libjpeg scales while it decodes (in the DCT), so a reduced JPEG never
// exists at its full size. Its errors end the reading through a long jump;
// only plain data lives between the jump's set and its target.

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf failed;
    bool warned = false;
};

// The picture's bytes come from the same stream FreeImage reads.
struct JpegStreamSource {
    jpeg_source_mgr manager;
    Stream* stream;
    JOCTET buffer[64 * 1024];
};

boolean fillJpegInput(j_decompress_ptr info)
{
    auto* source = reinterpret_cast<JpegStreamSource*>(info->src);
    const unsigned read = source->stream->io.read_proc(source->buffer, 1, sizeof source->buffer, source->stream->handle);
    if (read == 0) {
        // A file cut short: an end marker ends the reading, and the warning
        // sends the picture to the whole decoding, which judges it as before.
        static const JOCTET end[2] = {0xFF, JPEG_EOI};
        reinterpret_cast<JpegErrors*>(info->err)->warned = true;
        source->manager.next_input_byte = end;
        source->manager.bytes_in_buffer = 2;
        return TRUE;
    }
    source->manager.next_input_byte = source->buffer;
    source->manager.bytes_in_buffer = read;
    return TRUE;
}

void skipJpegInput(j_decompress_ptr info, long count)
{
    jpeg_source_mgr* source = info->src;
    while (count > long(source->bytes_in_buffer)) {
        count -= long(source->bytes_in_buffer);
        fillJpegInput(info);
    }
    source->next_input_byte += count;
    source->bytes_in_buffer -= size_t(count);
}

// Decodes the JPEG on `stream` reduced by `reduction` into `image`. False when
// libjpeg fails or warns (damaged data, a CMYK picture): the caller then
// decodes it whole, as before, so that what is refused stays the same.
bool decodeReducedJpeg(Stream& stream, int reduction, QImage& image)
{
    stream.rewind();
    jpeg_decompress_struct info{};
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<JpegErrors*>(common->err)->failed, 1);
    };
    errors.manager.emit_message = [](j_common_ptr common, int level) {
        if (level < 0)
            reinterpret_cast<JpegErrors*>(common->err)->warned = true;
    };
    auto source = std::make_unique<JpegStreamSource>();
    if (setjmp(errors.failed)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    source->stream = &stream;
    source->manager.init_source = [](j_decompress_ptr) {};
    source->manager.fill_input_buffer = fillJpegInput;
    source->manager.skip_input_data = skipJpegInput;
    source->manager.resync_to_restart = jpeg_resync_to_restart;
    source->manager.term_source = [](j_decompress_ptr) {};
    info.src = &source->manager;
    jpeg_read_header(&info, TRUE);
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_BGRX;  // QImage's RGB32 on a little-endian machine
    info.scale_num = 1;
    info.scale_denom = unsigned(reduction);
    info.dct_method = JDCT_ISLOW;  // the accurate transform, as the whole decoding uses
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    if (errors.warned) {
        image = QImage();
        return false;
    }
    ++decodedHere;
    return true;
}

// Recognises, checks and decodes the picture the stream holds; a JPEG reduced
// (see PictureLoader::loadForShowing) when `shown` allows it.
QImage decode(Stream& stream, QString* errorMessage, QSize shown = QSize())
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
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    if (const int reduction = PictureLoader::reductionFor(size, shown); format == FIF_JPEG && reduction > 1) {
        QImage reduced;
        if (decodeReducedJpeg(stream, reduction, reduced))
            return reduced;
        stream.rewind();
    }
#endif
    ++decodedHere;
    Bitmap bitmap(
        FreeImage_LoadFromHandle(format, &stream.io, stream.handle, format == FIF_JPEG ? JPEG_ACCURATE : 0));
    if (!bitmap && format == FIF_BMP)
        return decodeBitmapWithQt(stream, errorMessage, true);
    if (!bitmap) {
        setError(errorMessage, damaged());
        return {};
    }
    Conversion outcome;
    QImage image = toQImage(bitmap.get(), format == FIF_BMP, outcome);
    if (outcome == Conversion::NoMemory)
        setError(errorMessage, translate(QStringLiteral("La imagen es demasiado grande para cargarla.")));
    else if (outcome == Conversion::UnknownPixels)
        setError(errorMessage, damaged());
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

// The rows of a plain bitmap reduced by a whole factor: each pixel the
// rounded mean of its block of source pixels (the blocks of the last column
// and row may be smaller). Rows arrive as stored, from the bottom up.
class BitmapReducer {
public:
    BitmapReducer(QImage& image, int sourceWidth, int reduction)
        : image_(image), width_(sourceWidth), reduction_(reduction), sums_(std::size_t(image.width()) * 3),
          row_(std::size_t(sourceWidth))
    {
    }

    void addRow(const BYTE* stored, int sourceY)
    {
        const int block = sourceY / reduction_;
        if (block != block_)
            flush();
        block_ = block;
        ++rows_;
        copyRow24(stored, row_.data(), width_);
        for (int x = 0; x < width_; ++x) {
            quint32* sum = &sums_[std::size_t(x / reduction_) * 3];
            sum[0] += quint32(qRed(row_[std::size_t(x)]));
            sum[1] += quint32(qGreen(row_[std::size_t(x)]));
            sum[2] += quint32(qBlue(row_[std::size_t(x)]));
        }
    }

    void flush()
    {
        if (block_ < 0 || rows_ == 0)
            return;
        auto* out = reinterpret_cast<QRgb*>(image_.scanLine(block_));
        for (int x = 0; x < image_.width(); ++x) {
            const quint32 count = quint32(rows_ * std::min(reduction_, width_ - x * reduction_));
            const quint32* sum = &sums_[std::size_t(x) * 3];
            out[x] = qRgb(int((sum[0] + count / 2) / count), int((sum[1] + count / 2) / count),
                          int((sum[2] + count / 2) / count));
        }
        std::fill(sums_.begin(), sums_.end(), 0u);
        rows_ = 0;
    }

private:
    QImage& image_;
    int width_;
    int reduction_;
    int block_ = -1;
    int rows_ = 0;
    std::vector<quint32> sums_;
    std::vector<QRgb> row_;
};

// A plain bitmap reduced by `reduction` while its rows are read (see decodePlainBitmap).
QImage decodeReducedPlainBitmap(QFile& file, const PlainBitmap& bitmap, int reduction)
{
    const int width = bitmap.size.width();
    const int height = bitmap.size.height();
    QImage image((width + reduction - 1) / reduction, (height + reduction - 1) / reduction, QImage::Format_RGB32);
    if (image.isNull() || !file.seek(bitmap.pixelOffset))
        return {};
    ++decodedHere;
    BitmapReducer reducer(image, width, reduction);
    constexpr qint64 kBandBytes = 256 * 1024;
    const int bandRows = int(std::max<qint64>(1, kBandBytes / bitmap.rowBytes));
    std::vector<char> band(std::size_t(bandRows * bitmap.rowBytes));
    for (int first = 0; first < height; first += bandRows) {
        const int rows = std::min(bandRows, height - first);
        const qint64 bytes = rows * bitmap.rowBytes;
        if (file.read(band.data(), bytes) != bytes)
            return {};
        for (int r = 0; r < rows; ++r)
            reducer.addRow(reinterpret_cast<const BYTE*>(band.data() + r * bitmap.rowBytes), height - 1 - (first + r));
    }
    reducer.flush();
    return image;
}

// Decodes a plain bitmap (see above) within the size bounds, reading its rows
// a band at a time straight into the image: the pixels FreeImage gives for it,
// without the zeroed copy of the whole picture that FreeImage reads the file
// into first. With a `reduction` above 1 only the reduced picture is held.
// A null image when the file cannot be read to its end.
QImage decodePlainBitmap(QFile& file, const PlainBitmap& bitmap, int reduction = 1)
{
    if (reduction > 1)
        return decodeReducedPlainBitmap(file, bitmap, reduction);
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

QImage PictureLoader::loadFromMemoryForShowing(const QByteArray& data, QSize shown, QString* errorMessage)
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
    return decode(stream, errorMessage, shown);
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

int PictureLoader::reductionFor(QSize size, QSize shown)
{
    if (!size.isValid() || shown.isEmpty())
        return 1;
    const int wanted[2] = {std::min(size.width(), shown.width()), std::min(size.height(), shown.height())};
    const int side[2] = {size.width(), size.height()};
    for (int reduction = 8; reduction > 1; reduction /= 2)
        if ((side[0] + reduction - 1) / reduction >= wanted[0] && (side[1] + reduction - 1) / reduction >= wanted[1])
            return reduction;
    return 1;
}

QImage PictureLoader::load(const QString& path, QString* errorMessage)
{
    return loadForShowing(path, QSize(), errorMessage);
}

QImage PictureLoader::loadFromMemory(const QByteArray& data, QString* errorMessage)
{
    return loadFromMemoryForShowing(data, QSize(), errorMessage);
}

QImage PictureLoader::loadForShowing(const QString& path, QSize shown, QString* errorMessage)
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
        image = decodePlainBitmap(file, *plain, reductionFor(plain->size, shown));
        if (image.isNull())
            reason = damaged();
    } else {
        Stream stream = fileStream(&file);
        image = decode(stream, &reason, shown);
    }
    if (image.isNull())
        setError(errorMessage,
                 translate(QStringLiteral("No se ha podido cargar la imagen \"%1\". %2")).arg(path, reason));
    return image;
}
