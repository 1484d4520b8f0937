#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

// What the headers at the start of a BMP file say, read without decoding a
// pixel: the size, the bit count, the compression and where the rows begin.
// Every number comes from a stranger's file, so nothing here overflows
// whatever the header holds, and a file whose rows cannot all be in it is
// told apart before a byte of pixels is allocated.
class BitmapHeader {
public:
    enum Compression : quint32 { Plain = 0, RunLength8 = 1, RunLength4 = 2, BitFields = 3, AlphaBitFields = 6 };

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
    quint32 compression() const { return compression_; }
    quint32 infoSize() const { return infoSize_; }
    // The offset of the pixels the file header gives.
    qint64 pixelOffset() const { return pixelOffset_; }

    // Rows compressed by run lengths whose form fits the bit count: RLE8 on
    // 8 bits, RLE4 on 4.
    bool runLength() const;
    // Rows stored whole: bit counts of 16 and more whatever the compression
    // field says (readers take them as raw rows), no compression below that.
    bool rawRows() const;
    // A raw 24-bit bitmap stored from the bottom up, with one of the three
    // Windows info headers and its pixels where the file header says.
    bool plain24() const;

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

private:
    // The colours the palette holds: the count the header gives, or all that
    // the bit count allows when that count is 0 or too large.
    int paletteEntries() const;
    // The colour masks stored after a 40-byte info header (bit fields).
    qint64 maskBytes() const;
    // Where the info header (of the largest known size at most) and its masks end.
    qint64 headersEnd() const;
    // Where the palette ends, after the whole info header and its masks.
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
};
