#pragma once

// Pictures in the less common forms their formats allow, and near misses of
// them, written byte by byte: bitmaps whose pixels are bit fields of any
// width and order, info headers of every size, bitmaps of kinds no decoder
// here reads; JPEGs of processes the decoder does not know, cut within their
// last row of blocks, or sending a component twice. Built on the files of
// PictureKindFiles.h and HostilePictureFiles.h, changed where each case needs.

#include "support/HostilePictureFiles.h"

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <vector>

namespace picture_variants {

using picture_kind_files::putLittleEndian;

// The colour masks of a bit-field bitmap; alpha 0 for none.
struct Masks {
    quint32 red, green, blue, alpha;
};

// The bits `mask` covers holding `level` (0-255) at their full width.
inline quint32 field(int level, quint32 mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0)
        ++shift;
    const quint64 largest = mask >> shift;
    return quint32((quint64(level) * largest + 127) / 255) << shift;
}

// A bitmap of `picture` whose `bitCount`-bit pixels (16 or 32) are bit
// fields by `masks`. `infoSize` 40 puts the masks after the info header
// (bit fields, or alpha bit fields when there is an alpha mask); 52, 56, 108
// and 124 put them inside it. Rows from the bottom up, or from the top down.
inline QByteArray bitFieldBitmap(const QImage& picture, int infoSize, int bitCount, Masks masks, bool topDown = false)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width();
    const int height = argb.height();
    const int rowBytes = (width * bitCount + 31) / 32 * 4;
    const bool alphaAfter = infoSize == 40 && masks.alpha != 0;
    QByteArray info;
    putLittleEndian(info, quint32(infoSize), 4);
    putLittleEndian(info, quint32(width), 4);
    putLittleEndian(info, topDown ? quint32(-height) : quint32(height), 4);
    putLittleEndian(info, 1, 2);
    putLittleEndian(info, quint32(bitCount), 2);
    putLittleEndian(info, alphaAfter ? 6 : 3, 4);
    putLittleEndian(info, quint32(rowBytes * height), 4);
    putLittleEndian(info, 2835, 4);
    putLittleEndian(info, 2835, 4);
    putLittleEndian(info, 0, 4);
    putLittleEndian(info, 0, 4);
    QByteArray maskBytes;
    for (const quint32 mask : {masks.red, masks.green, masks.blue})
        putLittleEndian(maskBytes, mask, 4);
    if (infoSize != 40 || alphaAfter)
        putLittleEndian(maskBytes, masks.alpha, 4);
    if (infoSize == 40) {
        info += maskBytes;  // after the header
    } else {
        info += maskBytes;  // inside it
        if (infoSize >= 108)
            putLittleEndian(info, 0x73524742u, 4);  // sRGB
        info = info.left(infoSize);
        info.append(QByteArray(infoSize - info.size(), '\0'));
    }
    const quint32 offset = 14 + quint32(info.size());
    QByteArray out("BM");
    putLittleEndian(out, offset + quint32(rowBytes * height), 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, offset, 4);
    out += info;
    for (int row = 0; row < height; ++row) {
        const int y = topDown ? row : height - 1 - row;
        QByteArray stored;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = argb.pixel(x, y);
            const quint32 value = field(qRed(pixel), masks.red) | field(qGreen(pixel), masks.green) |
                                  field(qBlue(pixel), masks.blue) | field(qAlpha(pixel), masks.alpha);
            putLittleEndian(stored, value, bitCount / 8);
        }
        stored.append(QByteArray(rowBytes - stored.size(), '\0'));
        out += stored;
    }
    return out;
}

// A picture of the colours a channel of any width holds exactly (each level
// 0 or 255), opaque or, with `alpha`, some pixels wholly transparent.
inline QImage fullLevels(int width, int height, bool alpha)
{
    QImage picture(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int n = x + y * 3;
            picture.setPixel(x, y, qRgba(n & 1 ? 255 : 0, n & 2 ? 255 : 0, n & 4 ? 255 : 0,
                                         alpha && (n & 8) ? 0 : 255));
        }
    return picture;
}

// The bitmap `standard` (a 40-byte info header, four-byte palette entries)
// with an info header of `infoSize` bytes instead: cut short (an OS/2 2.x
// header keeps the fields it has room for) or lengthened with zero bytes,
// and its palette's entries cut to `entryBytes`.
inline QByteArray reheaded(const QByteArray& standard, int infoSize, int entryBytes = 4)
{
    const quint32 pixelOffset = qFromLittleEndian<quint32>(standard.constData() + 10);
    QByteArray info = standard.mid(14, 40);
    qToLittleEndian(quint32(infoSize), info.data());
    if (infoSize < 40)
        info = info.left(infoSize);
    else
        info.append(QByteArray(infoSize - 40, '\0'));
    QByteArray palette;
    for (qsizetype at = 54; at + 4 <= qsizetype(pixelOffset); at += 4)
        palette += standard.mid(at, entryBytes);
    QByteArray out = standard.left(14) + info + palette;
    qToLittleEndian(quint32(out.size()), out.data() + 10);
    out += standard.mid(pixelOffset);
    qToLittleEndian(quint32(out.size()), out.data() + 2);
    return out;
}

// A 13 x 7 bitmap of 8 bits, its 256 palette entries all different.
inline QByteArray paletteBitmap()
{
    QByteArray palette;
    for (int i = 0; i < 256; ++i)
        palette.append(char(i)).append(char(255 - i)).append(char(i * 7));
    return picture_kind_files::bmp(
        13, 7, 8, picture_kind_files::BmpPlain, [](int x, int y) { return std::vector<int>{(x * 13 + y * 29) % 256}; },
        palette);
}

// `bytes` with the `count`-byte little-endian field at `at` set to `value`.
inline QByteArray withField(QByteArray bytes, int at, quint32 value, int count = 4)
{
    for (int i = 0; i < count; ++i)
        bytes[at + i] = char(value >> (8 * i));
    return bytes;
}

// An 8 x 4 bitmap whose header says `bitCount` and `compression`, with rows
// enough for 64 bits a pixel after it.
inline QByteArray bitmapOfKind(int bitCount, int compression, int infoSize = 40)
{
    return withField(hostile_pictures::bitmapDeclaring(QSize(8, 4), 24, 64 * 4, compression, infoSize), 28,
                     quint32(bitCount), 2);
}

// A bitmap whose pixels are the JPEG or PNG stream `stream` (compression 4
// or 5, no bit count: the stream says its own), as printers are sent them.
inline QByteArray bitmapHolding(const QByteArray& stream, int compression, QSize size)
{
    QByteArray bytes = hostile_pictures::bitmapDeclaring(size, 0, 0, compression);
    bytes = withField(bytes, 34, quint32(stream.size()));
    bytes += stream;
    return withField(bytes, 2, quint32(bytes.size()));
}

// A 16 x 12 RLE8 bitmap whose runs start inside its palette: the header
// counts 210 colours, the pixel offset lies after the 200th. A reader that
// takes the whole palette first looks for the rows after the palette.
inline QByteArray runLengthInsideItsPalette()
{
    QByteArray palette;
    for (int i = 0; i < 200; ++i)
        palette.append(char(i)).append(char(255 - i)).append(char(i / 2)).append('\0');
    QByteArray runs;
    for (int y = 0; y < 12; ++y)
        runs.append(char(16)).append(char(y * 10)).append('\0').append(y == 11 ? '\1' : '\0');
    QByteArray bytes = hostile_pictures::bitmapDeclaring(QSize(16, 12), 8, 0, 1);
    bytes = withField(bytes, 10, quint32(bytes.size() + palette.size()));
    bytes = withField(bytes, 46, 210);
    bytes += palette + runs;
    return withField(bytes, 2, quint32(bytes.size()));
}

// ---- JPEG ----

// The JPEG with its frame header's marker code `code` and sample precision `precision`.
inline QByteArray withFrame(QByteArray jpeg, int code, int precision = 8)
{
    const qsizetype frame = hostile_pictures::markerOffset(jpeg, 0xC0);
    jpeg[frame + 1] = char(code);
    jpeg[frame + 4] = char(precision);
    return jpeg;
}

// The JPEG with a segment of marker `code` (an empty one) before its first frame header.
inline QByteArray withSegmentBeforeFrame(const QByteArray& jpeg, int code)
{
    const qsizetype frame = hostile_pictures::markerOffset(jpeg, 0xC0);
    return jpeg.left(frame) + QByteArray("\xFF") + char(code) + QByteArray("\x00\x02", 2) + jpeg.mid(frame);
}

// The JPEG with one more byte of padding (all ones, stuffed) after its last
// scan's data: a byte the decoder never needs.
inline QByteArray withPaddingByte(const QByteArray& jpeg)
{
    const qsizetype end = hostile_pictures::markerOffset(jpeg, 0xD9);
    return jpeg.left(end) + QByteArray("\xFF\x00", 2) + jpeg.mid(end);
}

// A colour JPEG whose scans are given by `script` (one scan a component, say).
inline QByteArray jpegWithScans(QSize size, std::vector<jpeg_scan_info> script)
{
    return hostile_pictures::jpegWithSettings(size, picture_kind_files::JpegColour,
                                              [&script](jpeg_compress_struct& info) {
                                                  info.scan_info = script.data();
                                                  info.num_scans = int(script.size());
                                              });
}

// A sequential colour JPEG sent in one scan a component (Y, Cb, Cr).
inline QByteArray scanEachComponent(QSize size)
{
    return jpegWithScans(size, {{1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}});
}

// A sequential JPEG that sends its first component twice: its three
// components in one scan, then the first again in a scan of its own, taken
// from a file of the same tables sent one scan a component.
inline QByteArray sequentialSendingAComponentTwice(QSize size)
{
    const QByteArray interleaved = hostile_pictures::smallJpeg(size, picture_kind_files::JpegColour);
    const QByteArray separate = scanEachComponent(size);
    const qsizetype firstScan = hostile_pictures::markerOffset(separate, 0xDA, 0);
    const qsizetype secondScan = hostile_pictures::markerOffset(separate, 0xDA, 1);
    const qsizetype end = hostile_pictures::markerOffset(interleaved, 0xD9);
    return interleaved.left(end) + separate.mid(firstScan, secondScan - firstScan) + interleaved.mid(end);
}

}  // namespace picture_variants
