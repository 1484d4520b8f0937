#include "core/PictureLoader.h"

#include "i18n/Translation.h"

#include <FreeImage.h>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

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

// FreeImage keeps 32-bit pixels as BGRA rows from the bottom up; QImage's
// ARGB32 is the same byte order on little-endian machines, rows from the top.
QImage toQImage(FIBITMAP* source)
{
    Bitmap converted(FreeImage_ConvertTo32Bits(source));
    if (!converted)
        return {};
    const int width = int(FreeImage_GetWidth(converted.get()));
    const int height = int(FreeImage_GetHeight(converted.get()));
    const bool hasAlpha = FreeImage_IsTransparent(source);
    QImage image(width, height, hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const BYTE* row = FreeImage_GetScanLine(converted.get(), height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const BYTE* p = row + x * 4;
            const int alpha = hasAlpha ? p[FI_RGBA_ALPHA] : 255;
            out[x] = qRgba(p[FI_RGBA_RED], p[FI_RGBA_GREEN], p[FI_RGBA_BLUE], alpha);
        }
    }
    return image;
}

// Reads only the header: the plugins of the three formats fill in the size
// without decoding when asked for no pixels.
QSize readHeaderSize(FREE_IMAGE_FORMAT format, FIMEMORY* memory)
{
    FreeImage_SeekMemory(memory, 0, SEEK_SET);
    Bitmap header(FreeImage_LoadFromMemory(format, memory, FIF_LOAD_NOPIXELS));
    FreeImage_SeekMemory(memory, 0, SEEK_SET);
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

}  // namespace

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
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileTypeFromMemory(memory.get(), 0);
    if (!isSupported(format)) {
        setError(errorMessage, translate(QStringLiteral("El archivo no es una imagen JPEG, BMP o PNG.")));
        return {};
    }
    const QSize size = readHeaderSize(format, memory.get());
    if (size.isEmpty()) {
        setError(errorMessage,
                 translate(QStringLiteral("La imagen está dañada y no se ha podido descodificar.")));
        return {};
    }
    if (!withinBounds(size)) {
        setError(errorMessage, tooManyPixels(size));
        return {};
    }
    Bitmap bitmap(FreeImage_LoadFromMemory(format, memory.get(), format == FIF_JPEG ? JPEG_ACCURATE : 0));
    if (!bitmap) {
        setError(errorMessage,
                 translate(QStringLiteral("La imagen está dañada y no se ha podido descodificar.")));
        return {};
    }
    QImage image = toQImage(bitmap.get());
    if (image.isNull())
        setError(errorMessage, translate(QStringLiteral("La imagen es demasiado grande para cargarla.")));
    return image;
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
    return isSupported(format) ? readHeaderSize(format, memory.get()) : QSize();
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
    QImage image = loadFromMemory(file.readAll(), &reason);
    if (image.isNull())
        setError(errorMessage,
                 translate(QStringLiteral("No se ha podido cargar la imagen \"%1\". %2")).arg(path, reason));
    return image;
}
