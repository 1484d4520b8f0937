#pragma once

#include "core/BitmapHeader.h"

#include <QImage>

class QIODevice;

// Decodes a raw 24-bit bitmap stored from the bottom up (BitmapHeader::plain24),
// the form most programs save plan pictures in, reading its rows a band at a
// time straight into the image: the pixels FreeImage gives for it, without the
// zeroed copy of the whole picture that FreeImage reads the file into first.
// Read reduced, only the reduced picture is ever held.
class PlainBitmapDecoder {
public:
    // The bitmap on `device` (a file or a picture in memory), whose headers
    // are `header` and whose rows the device holds, reduced by `reduction`
    // (1 for the whole picture): each pixel the rounded mean of its block of
    // pixels. A null image when the device cannot be read to the last row or
    // the image cannot be allocated.
    static QImage decode(QIODevice& device, const BitmapHeader& header, int reduction);
};
