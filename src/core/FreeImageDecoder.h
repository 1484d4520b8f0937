#pragma once

#include <QImage>

class QIODevice;

// Decodes a PNG or a BMP with FreeImage, read from a device in place (the
// decoder fills its pixels straight from the file, not from a whole copy of
// it), into a 32-bit QImage. The caller has checked the picture's size and,
// for a bitmap, that the file holds its rows; FreeImage is never asked what a
// file is, only to read the format it is told.
class FreeImageDecoder {
public:
    enum class Format { Png, Bitmap };
    enum class Outcome {
        Decoded,
        Refused,        // FreeImage could not read the file
        NoMemory,       // the pixels could not be allocated
        UnknownPixels,  // a pixel type no conversion takes
    };

    // The picture on `device`, read from its current position; null unless
    // `outcome` is Decoded.
    static QImage decode(QIODevice& device, Format format, Outcome& outcome);
};
