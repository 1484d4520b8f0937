#include "core/PictureLoader.h"

#include "core/BitFieldBitmapDecoder.h"
#include "core/BitmapHeader.h"
#include "core/FreeImageDecoder.h"
#include "core/JpegDecoder.h"
#include "core/JpegLayout.h"
#include "core/PlainBitmapDecoder.h"
#include "core/PngChunkFilter.h"
#include "core/QtBitmapReader.h"
#include "core/RunLengthBitmap.h"
#include "core/UnusualInfoHeader.h"
#include "i18n/Translation.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <optional>

// Every byte of a picture may come from a stranger (a project sent by
// someone, a URL, a device on the network). So the format is told by the
// first bytes here, each format's size (and a JPEG's scans) is read from its
// headers by our own code, and a decoder is only given a file that is within
// the bounds and holds its rows: no decoder allocates for a size, or walks a
// file, that would be refused, and none is shown a byte it does not need.

namespace {

thread_local quint64 decodedHere = 0;

enum class Format { Unknown, Jpeg, Png, Bitmap };

constexpr int kPngSignatureBytes = 8;
constexpr int kPngHeadBytes = kPngSignatureBytes + 8 + 13;  // the signature and the IHDR chunk's start

Format formatOf(const QByteArray& head)
{
    if (head.startsWith("\xFF\xD8"))
        return Format::Jpeg;
    if (head.startsWith(QByteArray("\x89PNG\r\n\x1A\n", kPngSignatureBytes)))
        return Format::Png;
    if (BitmapHeader::isBitmap(head))
        return Format::Bitmap;
    return Format::Unknown;
}

// The size in a PNG's header chunk, which must come first; empty when it
// does not or declares a size no decoder reads.
QSize pngSize(const QByteArray& head)
{
    if (head.size() < kPngHeadBytes || head.mid(kPngSignatureBytes, 8) != QByteArray("\0\0\0\x0DIHDR", 8))
        return {};
    const quint32 width = qFromBigEndian<quint32>(head.constData() + 16);
    const quint32 height = qFromBigEndian<quint32>(head.constData() + 20);
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu)
        return {};
    return QSize(int(width), int(height));
}

QSize jpegSize(QIODevice& device)
{
    const JpegLayout layout = JpegLayout::read(device, JpegLayout::Depth::Frame);
    return layout.hasFrame && !layout.damaged ? layout.size : QSize();
}

// `buffer` opened for reading `bytes` (shared, not copied).
void openForReading(QBuffer& buffer, const QByteArray& bytes)
{
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
}

void setError(QString* errorMessage, const QString& text)
{
    if (errorMessage)
        *errorMessage = text;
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

// The kind of a valid picture no decoder here reads, as the user knows it;
// `number` is the components of a JPEG or the bits a pixel of a bitmap.
QString kindName(UnsupportedPicture kind, int number)
{
    switch (kind) {
    case UnsupportedPicture::Jpeg12Bit:
        return translate(QStringLiteral("JPEG de 12 bits"));
    case UnsupportedPicture::JpegLossless:
        return translate(QStringLiteral("JPEG sin pérdidas"));
    case UnsupportedPicture::JpegHierarchical:
        return translate(QStringLiteral("JPEG jerárquico"));
    case UnsupportedPicture::JpegLs:
        return QStringLiteral("JPEG-LS");
    case UnsupportedPicture::JpegComponents:
        return translate(QStringLiteral("JPEG de %1 componentes")).arg(number);
    case UnsupportedPicture::BitmapWithJpeg:
        return translate(QStringLiteral("BMP con una imagen JPEG dentro"));
    case UnsupportedPicture::BitmapWithPng:
        return translate(QStringLiteral("BMP con una imagen PNG dentro"));
    case UnsupportedPicture::BitmapHuffman:
        return translate(QStringLiteral("BMP de OS/2 con compresión Huffman"));
    case UnsupportedPicture::BitmapRunLength24:
        return translate(QStringLiteral("BMP de OS/2 con compresión RLE24"));
    case UnsupportedPicture::BitmapBitCount:
        return translate(QStringLiteral("BMP de %1 bits por píxel")).arg(number);
    case UnsupportedPicture::None:
        break;
    }
    return {};
}

// A valid picture that is not damaged, only of a kind no decoder here reads.
QString unsupported(UnsupportedPicture kind, int number)
{
    return translate(QStringLiteral("Este tipo de imagen no se admite (%1); guárdela de nuevo como JPEG, BMP o PNG "
                                    "corriente."))
        .arg(kindName(kind, number));
}

QString tooLarge()
{
    return translate(QStringLiteral("La imagen es demasiado grande para cargarla."));
}

// Refuses a size that is empty (damaged) or beyond the bounds; true when it may be decoded.
bool sizeAllowed(QSize size, QString* errorMessage)
{
    if (size.isEmpty()) {
        setError(errorMessage, damaged());
        return false;
    }
    if (!PictureLoader::withinBounds(size)) {
        setError(errorMessage, tooManyPixels(size));
        return false;
    }
    return true;
}

QImage freeImageResult(QImage image, FreeImageDecoder::Outcome outcome, QString* errorMessage)
{
    if (outcome == FreeImageDecoder::Outcome::NoMemory)
        setError(errorMessage, tooLarge());
    else if (outcome != FreeImageDecoder::Outcome::Decoded)
        setError(errorMessage, damaged());
    return image;
}

// ---- JPEG ----

QImage decodeJpeg(QIODevice& device, QSize shown, QString* errorMessage)
{
    const JpegLayout layout = JpegLayout::read(device, JpegLayout::Depth::Scans, PictureLoader::kMaxScans);
    if (layout.unsupported != UnsupportedPicture::None) {
        setError(errorMessage, unsupported(layout.unsupported, layout.components));
        return {};
    }
    if (!layout.hasFrame || layout.damaged) {
        setError(errorMessage, damaged());
        return {};
    }
    if (!sizeAllowed(layout.size, errorMessage))
        return {};
    // Too many scans, or a file that ends (without its end marker) leaving
    // coefficients unsent: refused before libjpeg allocates the whole
    // picture's coefficients. Arithmetic-coded data may stop short of its
    // last blocks by rule, so such a file that lacks its end marker cannot
    // tell that it is whole, and is taken as cut.
    const bool cut = !layout.ended && (!layout.everyCoefficientSent || layout.arithmetic);
    if (layout.scans > PictureLoader::kMaxScans || layout.scans == 0 || cut) {
        setError(errorMessage, damaged());
        return {};
    }
    ++decodedHere;
    QImage image;
    using Outcome = JpegDecoder::Outcome;
    Outcome outcome = Outcome::Warned;
    // Grey and colour pictures may be read reduced; whatever makes libjpeg
    // warn is read whole instead.
    const int reduction = layout.components == 1 || layout.components == 3
                              ? PictureLoader::reductionFor(layout.size, shown)
                              : 1;
    if (reduction > 1 && device.seek(0))
        outcome = JpegDecoder::decode(device, reduction, PictureLoader::kMaxScans, image);
    if (outcome == Outcome::Warned && device.seek(0))
        outcome = JpegDecoder::decode(device, 1, PictureLoader::kMaxScans, image);
    if (outcome == Outcome::NoMemory)
        setError(errorMessage, tooLarge());
    else if (outcome != Outcome::Decoded)
        setError(errorMessage, damaged());
    return image;
}

// ---- PNG ----

QImage decodePng(QIODevice& device, const QByteArray& head, QString* errorMessage)
{
    if (!sizeAllowed(pngSize(head), errorMessage))
        return {};
    ++decodedHere;
    PngChunkFilter chunks(device);
    FreeImageDecoder::Outcome outcome;
    QImage image = FreeImageDecoder::decode(chunks, FreeImageDecoder::Format::Png, outcome);
    return freeImageResult(image, outcome, errorMessage);
}

// ---- BMP ----

// FreeImage first, then Qt's reader for what FreeImage turns down (palette
// pictures with V4 and V5 headers, say; bit fields never come here), given
// only what QtBitmapReader::readableBytes lets through.
QImage decodeStoredWhole(QIODevice& device, QString* errorMessage)
{
    FreeImageDecoder::Outcome outcome;
    QImage image = FreeImageDecoder::decode(device, FreeImageDecoder::Format::Bitmap, outcome);
    if (outcome != FreeImageDecoder::Outcome::Refused)
        return freeImageResult(image, outcome, errorMessage);
    std::optional<QByteArray> readable;
    if (device.seek(0))
        readable = QtBitmapReader::readableBytes(device.readAll());
    image = readable ? QtBitmapReader::decode(*readable) : QImage();
    if (image.isNull())
        setError(errorMessage, damaged());
    return image;
}

// A run-length bitmap, unpacked by our own code into one stored whole.
QImage decodeRunLengthBitmap(QIODevice& device, const BitmapHeader& header, QString* errorMessage)
{
    const std::optional<QByteArray> unpacked = RunLengthBitmap::unpack(device.readAll(), header);
    if (!unpacked) {
        setError(errorMessage, damaged());
        return {};
    }
    QBuffer buffer;
    openForReading(buffer, *unpacked);
    return decodeStoredWhole(buffer, errorMessage);
}

// Rows stored whole; a plain 24-bit bitmap read by our own code, reduced
// when `shown` allows it.
QImage decodeRawBitmap(QIODevice& device, const BitmapHeader& header, QSize shown, QString* errorMessage)
{
    if (!header.plain24())
        return decodeStoredWhole(device, errorMessage);
    QImage image = PlainBitmapDecoder::decode(device, header, PictureLoader::reductionFor(header.size(), shown));
    if (image.isNull())
        setError(errorMessage, damaged());
    return image;
}

// A bitmap whose headers are checked and of a form the decoders know,
// decoded by the one its form needs.
QImage decodeKnownBitmap(QIODevice& device, const BitmapHeader& header, QSize shown, QString* errorMessage)
{
    if (header.bitFields()) {
        QImage image = BitFieldBitmapDecoder::decode(device, header);
        if (image.isNull())
            setError(errorMessage, damaged());
        return image;
    }
    if (header.runLength())
        return decodeRunLengthBitmap(device, header, errorMessage);
    return decodeRawBitmap(device, header, shown, errorMessage);
}

// A bitmap with an info header no decoder knows, read as the same bitmap
// with the 40-byte Windows header.
QImage decodeUnusualInfoHeader(QIODevice& device, const BitmapHeader& header, QSize shown, QString* errorMessage)
{
    const std::optional<QByteArray> rewritten = UnusualInfoHeader::rewrite(device.readAll(), header);
    const std::optional<BitmapHeader> standard =
        rewritten ? BitmapHeader::read(rewritten->left(BitmapHeader::kHeadBytes)) : std::nullopt;
    if (!standard) {
        setError(errorMessage, damaged());
        return {};
    }
    QBuffer buffer;
    openForReading(buffer, *rewritten);
    return decodeKnownBitmap(buffer, *standard, shown, errorMessage);
}

QImage decodeBitmap(QIODevice& device, const QByteArray& head, QSize shown, QString* errorMessage)
{
    const std::optional<BitmapHeader> header = BitmapHeader::read(head);
    if (!header) {
        setError(errorMessage, damaged());
        return {};
    }
    if (header->unsupported() != UnsupportedPicture::None) {
        setError(errorMessage, unsupported(header->unsupported(), header->bitCount()));
        return {};
    }
    if (!sizeAllowed(header->size(), errorMessage))
        return {};
    // Rows (or an OS/2 palette) that cannot all be in the file: refused
    // before a pixel is allocated.
    const qint64 fileSize = device.size();
    const bool rowsHeld =
        header->runLength() || (header->rawRows() && header->holdsRows(fileSize, header->rowsStart()));
    if (!rowsHeld || !header->holdsOs2Palette(fileSize)) {
        setError(errorMessage, damaged());
        return {};
    }
    ++decodedHere;
    if (header->unusualInfoHeader())
        return decodeUnusualInfoHeader(device, *header, shown, errorMessage);
    return decodeKnownBitmap(device, *header, shown, errorMessage);
}

// Recognises, checks and decodes the picture on `device` (a file or a buffer,
// at its start), reduced when `shown` allows it.
QImage decode(QIODevice& device, QSize shown, QString* errorMessage)
{
    const QByteArray head = device.peek(BitmapHeader::kHeadBytes);
    switch (formatOf(head)) {
    case Format::Jpeg:
        return decodeJpeg(device, shown, errorMessage);
    case Format::Png:
        return decodePng(device, head, errorMessage);
    case Format::Bitmap:
        return decodeBitmap(device, head, shown, errorMessage);
    case Format::Unknown:
        break;
    }
    setError(errorMessage, translate(QStringLiteral("El archivo no es una imagen JPEG, BMP o PNG.")));
    return {};
}

}  // namespace

bool PictureLoader::withinBounds(QSize size)
{
    return size.width() <= kMaxSide && size.height() <= kMaxSide && qint64(size.width()) * size.height() <= kMaxPixels;
}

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
    QBuffer buffer;
    openForReading(buffer, data);
    return decode(buffer, shown, errorMessage);
}

QSize PictureLoader::declaredSize(const QByteArray& data)
{
    const QByteArray head = data.left(BitmapHeader::kHeadBytes);
    switch (formatOf(head)) {
    case Format::Jpeg: {
        QBuffer buffer;
        openForReading(buffer, data);
        return jpegSize(buffer);
    }
    case Format::Png:
        return pngSize(head);
    case Format::Bitmap:
        if (const std::optional<BitmapHeader> header = BitmapHeader::read(head))
            return header->size();
        return {};
    case Format::Unknown:
        break;
    }
    return {};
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
    if (file.size() == 0)
        reason = translate(QStringLiteral("La imagen está vacía."));
    else
        image = decode(file, shown, &reason);
    if (image.isNull())
        setError(errorMessage,
                 translate(QStringLiteral("No se ha podido cargar la imagen \"%1\". %2")).arg(path, reason));
    return image;
}
