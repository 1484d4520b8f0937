#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Qt's own BMP reader, for the bitmaps FreeImage turns down although they are
// ordinary files: the 32-bit pictures with BITMAPV4 or BITMAPV5 headers and
// colour and alpha masks that ImageMagick and GIMP write. PictureLoader asks it
// only after FreeImage has refused a BMP, and keeps its own size bounds.
class QtBitmapReader {
public:
    // The size the BMP header at the start of `head` declares; an empty size
    // when Qt cannot read it. Reads the header only.
    static QSize declaredSize(const QByteArray& head);
    // Decodes the whole BMP file held in `file` into a 32-bit image (with an
    // alpha channel when the picture has one); a null image when Qt cannot.
    static QImage decode(const QByteArray& file);
};
