#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The one way the program reads plan, panel and icon pictures: JPEG, BMP and PNG
// are recognised by their content, not by the file name's extension.
class PictureLoader {
public:
    // No plan, panel or icon picture comes near these: a picture beyond them is
    // refused from its header, before a single pixel is decoded (a small file
    // can declare a size whose decoding would take gigabytes).
    static constexpr int kMaxSide = 16384;
    static constexpr qint64 kMaxPixels = 100'000'000;
    // The most scans a JPEG may have. Each scan of a progressive or multi-scan
    // JPEG makes the decoder walk the picture's blocks once more, so a small
    // file of many empty scans costs minutes; progressive files from cameras
    // and image tools have about 10 (libjpeg's standard script: 10 for colour,
    // 6 for grey) and those tuned for size a few dozen at most. A JPEG with
    // more is refused as damaged, from its markers, before it is decoded.
    static constexpr int kMaxScans = 100;

    // Whether a picture of `size` is within kMaxSide and kMaxPixels.
    static bool withinBounds(QSize size);

    // Decodes the file into a 32-bit image; a null image and a message when the
    // file is missing, unreadable, not a picture or larger than the bounds above
    // (the message then names the file and its size in pixels). A picture
    // whose data ends before its last pixel is damaged; a run-length bitmap may
    // end early by its end code (what it leaves out is palette colour 0), and
    // a JPEG that lacks only its end marker loads. A valid picture of a kind
    // no decoder here reads (a 12-bit JPEG, a bitmap holding a PNG, ...) is
    // refused with a message that names its kind as not supported.
    static QImage load(const QString& path, QString* errorMessage = nullptr);

    // Decodes a picture held in memory, as load() does.
    static QImage loadFromMemory(const QByteArray& data, QString* errorMessage = nullptr);

    // For a picture that is only shown squeezed to at most `shown` (a panel
    // background): as load(), with the same refusals and messages, but a JPEG
    // or a plain 24-bit bitmap (from a file or from memory alike) comes
    // reduced by 2, 4 or 8 while that keeps it
    // at least min(its own size, `shown`) on each axis, and only the reduced
    // pixels are ever held (a 10000 x 10000 JPEG shown at 480 x 270 takes
    // about 6 MB instead of 700). PNG files, compressed or palette bitmaps,
    // CMYK JPEGs and JPEGs the reduced reading finds damaged (or lacking their
    // end marker) are decoded whole, as load() does, within its bounds.
    static QImage loadForShowing(const QString& path, QSize shown, QString* errorMessage = nullptr);
    static QImage loadFromMemoryForShowing(const QByteArray& data, QSize shown, QString* errorMessage = nullptr);

    // The largest of 1, 2, 4 and 8 by which a picture of `size` can be reduced
    // (each axis rounded up) and stay at least min(size, `shown`) on both axes.
    static int reductionFor(QSize size, QSize shown);

    // The width and height a JPEG, BMP or PNG held in memory declares, read from
    // its header (a JPEG's markers up to its frame header) without decoding;
    // an empty size when it is none of them or its header cannot be read.
    static QSize declaredSize(const QByteArray& data);

    // How many pictures the calling thread has decoded to pixels (reading a
    // header does not count): lets a caller see that a picture was not decoded
    // twice, or that a thread decoded none at all.
    static quint64 decodedOnThisThread();
};
