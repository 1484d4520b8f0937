#pragma once

// Pictures a stranger could send, written byte by byte: JPEGs whose EXIF
// block, frame header or scans lie, JPEGs and bitmaps cut short, bitmaps whose
// header declares what no file holds. Built on the well-formed files of
// PictureKindFiles.h, changed where each case needs it.

#include "support/PictureKindFiles.h"

#include <QByteArray>
#include <QImage>
#include <QtEndian>
#include <QSize>

#include <algorithm>
#include <functional>
#include <jpeglib.h>
#include <utility>
#include <vector>

namespace hostile_pictures {

using picture_kind_files::putLittleEndian;

// Soft gradients with some detail, `count` channels a pixel.
inline picture_kind_files::Samples gradient(int count)
{
    return [count](int x, int y) {
        std::vector<int> values;
        for (int c = 0; c < count; ++c)
            values.push_back((x * 7 + y * 13 + c * 70 + (x * y) % 17) % 256);
        return values;
    };
}

inline QByteArray smallJpeg(QSize size, picture_kind_files::JpegKind kind)
{
    const int channels = kind == picture_kind_files::JpegGrey ? 1 : kind == picture_kind_files::JpegCmyk ? 4 : 3;
    return picture_kind_files::jpeg(size.width(), size.height(), kind, gradient(channels));
}

// A JPEG of `size` and `kind` at quality 95 (CMYK as it comes, not inverted),
// the compressor's settings changed last by `configure`: arithmetic coding,
// restart markers, a scan script.
inline QByteArray jpegWithSettings(QSize size, picture_kind_files::JpegKind kind,
                                   const std::function<void(jpeg_compress_struct&)>& configure)
{
    const int channels = kind == picture_kind_files::JpegGrey ? 1 : kind == picture_kind_files::JpegCmyk ? 4 : 3;
    const picture_kind_files::Samples samples = gradient(channels);
    return picture_kind_files::jpegFromRows(
        size.width(), size.height(), kind, 95,
        [&](int y, JSAMPLE* row) {
            for (int x = 0; x < size.width(); ++x)
                for (const int value : samples(x, y))
                    *row++ = JSAMPLE(value);
        },
        configure);
}

// The markers of a JPEG in order, as (offset of the 0xFF, code), walked as a
// decoder walks them: segments by their lengths, the entropy-coded data of a
// scan up to the next marker that is not a restart or a stuffed byte.
inline std::vector<std::pair<qsizetype, int>> markers(const QByteArray& jpeg)
{
    std::vector<std::pair<qsizetype, int>> found;
    const auto byte = [&jpeg](qsizetype at) { return at < jpeg.size() ? int(quint8(jpeg[at])) : -1; };
    qsizetype at = 2;
    found.emplace_back(0, 0xD8);
    while (at + 1 < jpeg.size()) {
        const int code = byte(at + 1);
        found.emplace_back(at, code);
        if (code == 0xD9)
            break;
        const qsizetype length = byte(at + 2) << 8 | byte(at + 3);
        at += 2 + length;
        if (code != 0xDA)
            continue;
        while (at + 1 < jpeg.size() &&
               !(byte(at) == 0xFF && byte(at + 1) != 0 && !(byte(at + 1) >= 0xD0 && byte(at + 1) <= 0xD7)))
            ++at;
    }
    return found;
}

// The offset of the `index`-th (from 0) marker of `code`; -1 when there is none.
inline qsizetype markerOffset(const QByteArray& jpeg, int code, int index = 0)
{
    for (const auto& [offset, found] : markers(jpeg))
        if (found == code && index-- == 0)
            return offset;
    return -1;
}

// The JPEG with its frame header declaring `size`: its data then ends long
// before the declared last row.
inline QByteArray withFrameSize(QByteArray jpeg, QSize size)
{
    const qsizetype frame = std::max(markerOffset(jpeg, 0xC0), markerOffset(jpeg, 0xC2));
    jpeg[frame + 5] = char(size.height() >> 8);
    jpeg[frame + 6] = char(size.height());
    jpeg[frame + 7] = char(size.width() >> 8);
    jpeg[frame + 8] = char(size.width());
    return jpeg;
}

// The JPEG without its end-of-image marker, as some cameras write them.
inline QByteArray withoutEndMarker(const QByteArray& jpeg)
{
    return jpeg.left(markerOffset(jpeg, 0xD9));
}

// The JPEG cut right before its `scan`-th scan (from 0): the scans before it whole.
inline QByteArray cutBeforeScan(const QByteArray& jpeg, int scan)
{
    return jpeg.left(markerOffset(jpeg, 0xDA, scan));
}

// The JPEG cut halfway through the entropy-coded data of its last scan.
inline QByteArray cutInsideLastScan(const QByteArray& jpeg)
{
    qsizetype lastScan = -1;
    for (const auto& [offset, code] : markers(jpeg))
        if (code == 0xDA)
            lastScan = offset;
    return jpeg.left((lastScan + markerOffset(jpeg, 0xD9)) / 2);
}

// A 9 x 7 JPEG carrying an EXIF block whose first directory claims `claimed`
// entries; as many as fit in the block are there.
inline QByteArray jpegWithExifDirectory(int claimed)
{
    const QByteArray picture = smallJpeg(QSize(9, 7), picture_kind_files::JpegColour);
    constexpr int kMostEntries = (0xFFFF - 2 - 6 - 8 - 2 - 4) / 12;
    const int written = std::min(claimed, kMostEntries);
    QByteArray tiff("II\x2A\0", 4);
    putLittleEndian(tiff, 8, 4);  // the first directory follows the header
    putLittleEndian(tiff, quint32(claimed), 2);
    for (int i = 0; i < written; ++i) {
        putLittleEndian(tiff, 0x010F + quint32(i % 64), 2);  // a tag
        putLittleEndian(tiff, 2, 2);                          // ASCII
        putLittleEndian(tiff, 4, 4);                          // four characters, held in the entry
        tiff.append("QiV", 4);
    }
    putLittleEndian(tiff, 0, 4);  // no next directory
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char((body.size() + 2) >> 8)).append(char(body.size() + 2));
    return picture.left(2) + segment + body + picture.mid(2);
}

// A progressive colour JPEG of `size` sent in `scans` scans (4 to 2080): the
// DC coefficients in one scan, then the AC coefficients of each component in
// bands split until there are enough scans, then sent a bit at a time. Every
// coefficient reaches its last bit, so the picture decodes as its sequential
// form does.
inline QByteArray progressiveJpeg(QSize size, int scans)
{
    struct Band {
        int component, first, last, extraBits;
    };
    std::vector<Band> bands = {{0, 1, 63, 0}, {1, 1, 63, 0}, {2, 1, 63, 0}};
    int count = 1 + int(bands.size());
    while (count < scans) {
        const auto widest = std::max_element(bands.begin(), bands.end(),
                                             [](const Band& a, const Band& b) { return a.last - a.first < b.last - b.first; });
        if (widest->last == widest->first)
            break;
        const int middle = (widest->first + widest->last) / 2;
        const Band upper{widest->component, middle + 1, widest->last, 0};
        widest->last = middle;
        bands.push_back(upper);
        ++count;
    }
    for (std::size_t i = 0; count < scans && i < bands.size() * 10; ++i) {
        ++bands[i % bands.size()].extraBits;
        ++count;
    }
    std::vector<jpeg_scan_info> script;
    script.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
    for (const Band& band : bands) {
        script.push_back({1, {band.component, 0, 0, 0}, band.first, band.last, 0, band.extraBits});
        for (int bit = band.extraBits; bit > 0; --bit)
            script.push_back({1, {band.component, 0, 0, 0}, band.first, band.last, bit, bit - 1});
    }

    return jpegWithSettings(size, picture_kind_files::JpegColour, [&script](jpeg_compress_struct& info) {
        info.scan_info = script.data();
        info.num_scans = int(script.size());
    });
}

// The same picture as progressiveJpeg(size, ...) in one sequential scan:
// its pixels are what every progression of it decodes to.
inline QByteArray sequentialJpeg(QSize size)
{
    return picture_kind_files::jpeg(size.width(), size.height(), picture_kind_files::JpegColour, gradient(3));
}

// A bitmap's file header and info header (of `infoSize` bytes, those past the
// first 40 zero) declaring `size` (rows from the bottom up), `bitCount` and
// `compression`, then `pixelBytes` bytes of pixels.
inline QByteArray bitmapDeclaring(QSize size, int bitCount, int pixelBytes, int compression = 0, int infoSize = 40)
{
    const quint32 offset = 14 + quint32(infoSize);
    QByteArray out("BM");
    putLittleEndian(out, offset + quint32(pixelBytes), 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, offset, 4);
    putLittleEndian(out, quint32(infoSize), 4);
    putLittleEndian(out, quint32(size.width()), 4);
    putLittleEndian(out, quint32(size.height()), 4);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, quint32(bitCount), 2);
    putLittleEndian(out, quint32(compression), 4);
    putLittleEndian(out, quint32(pixelBytes), 4);
    putLittleEndian(out, 2835, 4);
    putLittleEndian(out, 2835, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, 0, 4);
    out.append(QByteArray(infoSize - 40, '\0'));
    for (int i = 0; i < pixelBytes; ++i)
        out.append(char(i * 37));
    return out;
}

// An OS/2 bitmap (12-byte info header) of 4 x 2 at 4 bits whose pixel offset
// points into its header, so that its rows seem all there, and whose file
// ends a byte into its 16-entry palette.
inline QByteArray os2BitmapEndingInItsPalette()
{
    QByteArray out("BM");
    putLittleEndian(out, 27, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, 2, 4);  // the pixel offset
    putLittleEndian(out, 12, 4);
    putLittleEndian(out, 4, 2);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, 4, 2);
    out.append('\0');
    return out;
}

// A 32-bit picture with alpha, every pixel different.
inline QImage alphaPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgba(x * 9 % 256, y * 23 % 256, (x * y) % 256, (x * 40 + y * 7) % 256));
    return picture;
}

// A 5 x 4 RLE8 bitmap whose runs fill the bottom row and one pixel of the
// next, then end by the bitmap's end code (`endCode`) or by running out; its
// info header of `infoSize` bytes.
inline QByteArray runLengthEndingEarly(bool endCode, int infoSize = 40)
{
    QByteArray palette;
    for (int i = 0; i < 256; ++i)
        palette.append(char(255 - i)).append(char(i)).append(char(i / 2)).append('\0');
    QByteArray runs("\x05\x07\x00\x00\x01\x09", 6);  // five of index 7, line end, one of index 9
    if (endCode)
        runs.append("\x00\x01", 2);
    QByteArray bytes = bitmapDeclaring(QSize(5, 4), 8, 0, 1, infoSize);
    qToLittleEndian(quint32(bytes.size() + palette.size()), bytes.data() + 10);  // the runs follow the palette
    return bytes + palette + runs;
}

// What runLengthEndingEarly(true) shows: palette colour 0 wherever no run reached.
inline QImage runLengthEndingEarlyPixels()
{
    const QRgb colour0 = qRgb(0, 0, 255);  // the palette's entries are blue, green, red
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(colour0);
    for (int x = 0; x < 5; ++x)
        picture.setPixel(x, 3, qRgb(7 / 2, 7, 255 - 7));
    picture.setPixel(0, 2, qRgb(9 / 2, 9, 255 - 9));
    return picture;
}

}  // namespace hostile_pictures
