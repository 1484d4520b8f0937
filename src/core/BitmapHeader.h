#pragma once

#include "core/UnsupportedPicture.h"

#include <QByteArray>
#include <QSize>

#include <optional>

// What the headers at the start of a BMP file say, read without decoding a
// pixel: the size, the bit count, the compression, the colour masks and
// where the rows begin. Every number comes from a stranger's file, so nothing
// here overflows whatever the header holds, and a file whose rows cannot all
// be in it is told apart before a byte of pixels is allocated.
//
// The info header comes in several sizes: OS/2 1.x (12 bytes), the Windows
// ones (40 bytes, 52 and 56 with the colour masks inside, 108 and 124), and
// OS/2 2.x (64 bytes, or cut to any size from 16 on, the fields it leaves out
// taken as zero).
class BitmapHeader {
public:
    enum Compression : quint32 {
        Plain = 0,
        RunLength8 = 1,
        RunLength4 = 2,
        BitFields = 3,  // OS/2: Huffman coding
        Jpeg = 4,       // OS/2: 24-bit run lengths
        Png = 5,
        AlphaBitFields = 6,
    };

    // The colour masks of a bit-field bitmap; an alpha mask of 0 means none.
    struct Masks {
        quint32 red = 0;
        quint32 green = 0;
        quint32 blue = 0;
        quint32 alpha = 0;
    };

    // The bytes read() needs at most: the file header, the largest info
    // header and the masks that may follow a 40-byte one.
    static constexpr int kHeadBytes = 14 + 124 + 16;

    // Whether `head` starts as a bitmap file does: "BM", or "BA" for an OS/2
    // array of bitmaps, which readers take as one bitmap.
    static bool isBitmap(const QByteArray& head) { return head.startsWith("BM") || head.startsWith("BA"); }

    // The headers at the start of `head` (the first kHeadBytes of the file, or
    // all of a shorter one); nothing when they are not a bitmap's, declare no
    // pixels or are not all in the file (readers would take what follows for
    // them). The size is not checked against any bound here.
    static std::optional<BitmapHeader> read(const QByteArray& head);

    // Width and height, whichever way the rows are stored.
    QSize size() const { return {width_, height_}; }
    // Rows stored from the top down (a negative height).
    bool topDown() const { return topDown_; }
    int bitCount() const { return bitCount_; }
    quint32 compression() const { return compression_; }
    quint32 infoSize() const { return infoSize_; }
    // The offset of the pixels the file header gives.
    qint64 pixelOffset() const { return pixelOffset_; }

    // A valid bitmap of a kind no decoder here reads (pixels held as a JPEG
    // or PNG stream, OS/2's Huffman and 24-bit run-length codings, 2 and 64
    // bits a pixel); None for every other header.
    UnsupportedPicture unsupported() const;

    // Rows compressed by run lengths whose form fits the bit count (RLE8 on
    // 8 bits, RLE4 on 4), stored from the bottom up as the format requires.
    bool runLength() const;
    // Rows stored whole: bit counts of 16 and more whatever the compression
    // field says (readers take them as raw rows) but OS/2's Huffman code, no
    // compression below that.
    bool rawRows() const;
    // A raw 24-bit bitmap stored from the bottom up, with one of the three
    // Windows info headers and its pixels where the file header says.
    bool plain24() const;
    // The masks of a 16- or 32-bit bitmap whose pixels are bit fields (a
    // Windows info header with bit-field or alpha bit-field compression),
    // when each mask is one run of bits within the pixel and no two overlap;
    // nothing for every other bitmap. The alpha mask counts only where the
    // header holds one (56 bytes and more, or alpha bit fields).
    std::optional<Masks> bitFields() const;
    // An info header that no decoder here reads but that holds nothing the
    // 40-byte Windows header does not: a 52- or 56-byte header of a bitmap
    // without bit fields, or an OS/2 2.x header cut short of 64 bytes.
    bool unusualInfoHeader() const;

    // The bytes of one stored row: its pixels, padded to four bytes.
    qint64 rowBytes() const;
    // Where the rows begin, as bitmap readers take it: the pixel offset,
    // wherever it points, but for the OS/2 forms that read their rows on from
    // the header (see the definition).
    qint64 rowsStart() const;
    // Where a reader that reads the whole palette before it seeks begins the
    // rows: the later of the pixel offset and the end of the palette.
    qint64 latestRowsStart() const;
    // Whether a file of `fileSize` bytes holds every row from `start` on.
    bool holdsRows(qint64 fileSize, qint64 start) const;
    // Whether a file of `fileSize` bytes holds the palette of an OS/2
    // bitmap, whose entries readers read one at a time into memory they do
    // not clear: an entry the file lacks would show what that memory held.
    // (A Windows bitmap's palette is read into cleared memory, and may run
    // on into the rows.) True for every other bitmap.
    bool holdsOs2Palette(qint64 fileSize) const;

    // The colours the palette holds: the count the header gives, or all that
    // the bit count allows when that count is 0 or too large; 0 above 8 bits.
    int paletteEntries() const;
    // Where the palette begins: after the whole info header and its masks.
    qint64 paletteStart() const;
    // An OS/2 2.x header, of 64 bytes or cut short.
    bool os2Version2() const;

private:
    // The colour masks stored after a 40-byte info header (bit fields).
    qint64 maskBytes() const;
    // How many masks the headers hold, inside the info header or after it.
    int maskCount() const;
    // Where the info header (of the largest known size at most) and its masks end.
    qint64 headersEnd() const;
    // Where the palette ends.
    qint64 paletteEnd() const;

    quint32 infoSize_ = 0;
    qint64 pixelOffset_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool topDown_ = false;
    int planes_ = 1;
    int bitCount_ = 0;
    quint32 compression_ = Plain;
    quint32 coloursUsed_ = 0;
    Masks masks_;
};
