#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// Qt's own BMP reader, for the bitmaps FreeImage turns down although they are
// ordinary files (palette pictures with BITMAPV4 or BITMAPV5 headers, say;
// bit fields are read by BitFieldBitmapDecoder), and for the pictures that
// BitmapFile reads. PictureLoader asks it only after FreeImage has refused a
// BMP.
//
// Qt leaves a row it cannot read as the memory held it, and the pixels a
// run-length bitmap skips likewise: nothing reaches it but what
// readableBytes() gives.
class QtBitmapReader {
public:
    // The bytes of the BMP file `file` as Qt's reader may be given them: the
    // file itself when its rows are stored whole and all there (wherever Qt
    // starts them), a run-length bitmap unpacked into one stored whole with
    // its skipped pixels cleared, a header Qt does not know rewritten as the
    // 40-byte one (UnusualInfoHeader); nothing when the headers are not a
    // bitmap's or of a kind no decoder reads, the size is beyond the picture
    // loader's bounds, the rows (or an OS/2 palette) are not all there, also
    // after unpacking, or the runs end too soon.
    static std::optional<QByteArray> readableBytes(const QByteArray& file);

    // The picture in the whole BMP file `file` (as readableBytes gives it)
    // as Qt's reader gives it (a palette picture indexed, say), within the
    // loader's bounds; a null image when Qt cannot read it.
    static QImage read(const QByteArray& file);

    // The same picture in 32 bits (with an alpha channel when it has one).
    static QImage decode(const QByteArray& file);
};
