#pragma once

// Picture files of every kind the three formats allow, written byte by byte:
// PNG of each colour type and bit depth, BMP of each bit count, with its
// bit-field and run-length forms, and JPEG in grey, colour, progressive and
// CMYK. The pixels come from a `Samples` function, so that a test knows what
// each pixel holds whatever the file's packing.

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <jpeglib.h>
#include <vector>
#include <zlib.h>

namespace picture_kind_files {

// The channel values of the pixel at (x, y), each of the file's bit depth:
// grey; grey, alpha; red, green, blue; red, green, blue, alpha; or a palette index.
using Samples = std::function<std::vector<int>(int x, int y)>;

inline void putBigEndian32(QByteArray& out, quint32 value)
{
    const quint32 be = qToBigEndian(value);
    out.append(reinterpret_cast<const char*>(&be), 4);
}

inline void putLittleEndian(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char(value >> (8 * i)));
}

// ---- PNG ----

enum PngColour { PngGrey = 0, PngRgb = 2, PngPalette = 3, PngGreyAlpha = 4, PngRgba = 6 };

inline void putPngChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    putBigEndian32(out, quint32(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out.append(typed);
    putBigEndian32(out, quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
}

// Samples of fewer than 8 bits packed into bytes from the high bits down, as
// PNG and BMP rows hold them; a byte begun is completed with zero bits.
class BitPacker {
public:
    explicit BitPacker(QByteArray& out) : out_(out) {}

    void add(int value, int depth)
    {
        pending_ = pending_ << depth | quint32(value);
        bits_ += depth;
        if (bits_ == 8) {
            out_.append(char(pending_));
            pending_ = 0;
            bits_ = 0;
        }
    }

    void finish()
    {
        if (bits_ > 0)
            out_.append(char(pending_ << (8 - bits_)));
        pending_ = 0;
        bits_ = 0;
    }

private:
    QByteArray& out_;
    quint32 pending_ = 0;
    int bits_ = 0;
};

// One row of samples packed as PNG packs them: 16 bits big-endian; the row
// starts with filter "none".
inline QByteArray pngRow(int y, int width, int depth, const Samples& samples)
{
    QByteArray row(1, '\0');
    BitPacker packer(row);
    for (int x = 0; x < width; ++x)
        for (const int value : samples(x, y)) {
            if (depth == 16)
                row.append(char(value >> 8)).append(char(value));
            else if (depth == 8)
                row.append(char(value));
            else
                packer.add(value, depth);
        }
    packer.finish();
    return row;
}

// A PNG of `width` x `height`; `palette` (RGB triples) for palette pictures,
// `transparency` the raw contents of a tRNS chunk when not empty.
inline QByteArray png(int width, int height, PngColour colour, int depth, const Samples& samples,
                      const QByteArray& palette = {}, const QByteArray& transparency = {})
{
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    putBigEndian32(header, quint32(width));
    putBigEndian32(header, quint32(height));
    header.append(char(depth)).append(char(colour)).append('\0').append('\0').append('\0');
    putPngChunk(out, "IHDR", header);
    if (!palette.isEmpty())
        putPngChunk(out, "PLTE", palette);
    if (!transparency.isEmpty())
        putPngChunk(out, "tRNS", transparency);
    QByteArray rows;
    for (int y = 0; y < height; ++y)
        rows.append(pngRow(y, width, depth, samples));
    putPngChunk(out, "IDAT", qCompress(rows).mid(4));  // qCompress puts the length before the zlib stream
    putPngChunk(out, "IEND", {});
    return out;
}

// ---- BMP ----

enum BmpCompression { BmpPlain = 0, BmpRle8 = 1, BmpRle4 = 2, BmpBitFields = 3 };

// The pixel rows of an uncompressed bitmap, bottom-up, each padded to four
// bytes. Palette depths pack indexes from the high bits; 16 and 32 bits take
// the value `samples` gives as one little-endian word; 24 bits blue, green, red.
inline QByteArray bmpPlainRows(int width, int height, int depth, const Samples& samples)
{
    QByteArray rows;
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row;
        BitPacker packer(row);
        for (int x = 0; x < width; ++x) {
            const std::vector<int> s = samples(x, y);
            if (depth == 24)
                row.append(char(s[2])).append(char(s[1])).append(char(s[0]));
            else if (depth >= 16)
                putLittleEndian(row, quint32(s[0]), depth / 8);
            else if (depth == 8)
                row.append(char(s[0]));
            else
                packer.add(s[0], depth);
        }
        packer.finish();
        while (row.size() % 4 != 0)
            row.append('\0');
        rows.append(row);
    }
    return rows;
}

// Run-length rows: each pixel (RLE8) or pair of pixels (RLE4) an encoded run
// of its own, a line end after each row and the bitmap's end after the last.
inline QByteArray bmpRunLengthRows(int width, int height, int depth, const Samples& samples)
{
    QByteArray rows;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; x += depth == 8 ? 1 : 2) {
            if (depth == 8) {
                rows.append('\1').append(char(samples(x, y)[0]));
                continue;
            }
            const bool pair = x + 1 < width;
            const int high = samples(x, y)[0];
            const int low = pair ? samples(x + 1, y)[0] : 0;
            rows.append(char(pair ? 2 : 1)).append(char(high << 4 | low));
        }
        rows.append('\0').append(y == 0 ? '\1' : '\0');
    }
    return rows;
}

// A bitmap with a 40-byte info header. `palette`: its entries as RGB triples;
// `masks`: red, green and blue masks for the bit-field form.
inline QByteArray bmp(int width, int height, int depth, BmpCompression compression, const Samples& samples,
                      const QByteArray& palette = {}, const std::vector<quint32>& masks = {})
{
    const QByteArray pixels = compression == BmpRle8 || compression == BmpRle4
                                  ? bmpRunLengthRows(width, height, depth, samples)
                                  : bmpPlainRows(width, height, depth, samples);
    QByteArray table;
    for (int i = 0; i + 2 < palette.size(); i += 3)
        table.append(palette[i + 2]).append(palette[i + 1]).append(palette[i]).append('\0');
    for (const quint32 mask : masks)
        putLittleEndian(table, mask, 4);
    const quint32 offset = 14 + 40 + quint32(table.size());
    QByteArray out("BM");
    putLittleEndian(out, offset + quint32(pixels.size()), 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, offset, 4);
    putLittleEndian(out, 40, 4);
    putLittleEndian(out, quint32(width), 4);
    putLittleEndian(out, quint32(height), 4);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, quint32(depth), 2);
    putLittleEndian(out, quint32(compression), 4);
    putLittleEndian(out, quint32(pixels.size()), 4);
    putLittleEndian(out, 2835, 4);  // 72 dots per inch
    putLittleEndian(out, 2835, 4);
    putLittleEndian(out, quint32(palette.size() / 3), 4);
    putLittleEndian(out, 0, 4);
    return out + table + pixels;
}

// ---- JPEG ----

enum JpegKind { JpegGrey, JpegColour, JpegProgressive, JpegCmyk };

// A JPEG of `kind` written a row at a time: `fillRow` puts row y's samples
// (one, three or four a pixel, as the kind has) into its second argument, so
// that the whole picture is never held. `configure`, when given, changes the
// compressor's settings last (a scan script, say).
inline QByteArray jpegFromRows(int width, int height, JpegKind kind, int quality,
                               const std::function<void(int y, JSAMPLE* row)>& fillRow,
                               const std::function<void(jpeg_compress_struct&)>& configure = {})
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long bytes = 0;
    jpeg_mem_dest(&info, &buffer, &bytes);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = kind == JpegGrey ? 1 : kind == JpegCmyk ? 4 : 3;
    info.in_color_space = kind == JpegGrey ? JCS_GRAYSCALE : kind == JpegCmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (kind == JpegProgressive)
        jpeg_simple_progression(&info);
    if (configure)
        configure(info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(std::size_t(width) * std::size_t(info.input_components));
    while (info.next_scanline < info.image_height) {
        fillRow(int(info.next_scanline), row.data());
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray data(reinterpret_cast<const char*>(buffer), qsizetype(bytes));
    std::free(buffer);
    return data;
}

// A grey JPEG of one level: a large picture in a small file (10000 x 10000
// takes about a megabyte), whole to its last row.
inline QByteArray flatGreyJpeg(int width, int height)
{
    return jpegFromRows(width, height, JpegGrey, 50,
                        [width](int, JSAMPLE* row) { std::fill(row, row + width, JSAMPLE(128)); });
}

// A JPEG at quality 95; `samples` gives one value (grey), three (colour) or
// four (CMYK, stored inverted as Adobe's writers do) per pixel.
inline QByteArray jpeg(int width, int height, JpegKind kind, const Samples& samples)
{
    return jpegFromRows(width, height, kind, 95, [&](int y, JSAMPLE* row) {
        for (int x = 0; x < width; ++x) {
            const std::vector<int> s = samples(x, y);
            for (std::size_t c = 0; c < s.size(); ++c)
                *row++ = JSAMPLE(kind == JpegCmyk ? 255 - s[c] : s[c]);
        }
    });
}

}  // namespace picture_kind_files
