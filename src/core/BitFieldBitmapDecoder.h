#pragma once

#include "core/BitmapHeader.h"

#include <QImage>

class QIODevice;

// Decodes a 16- or 32-bit bitmap whose pixels are bit fields
// (BitmapHeader::bitFields) by its masks as written: each channel is the
// run of bits its mask covers, of any width from 1 to 32 bits, scaled to
// 8 bits (v * 255 / (2^bits - 1), rounded down: the levels the 5-5-5 and
// 5-6-5 pixels have always been given). Alpha comes only from an alpha mask;
// without one the picture is opaque, whatever the bits no mask covers hold.
class BitFieldBitmapDecoder {
public:
    // The bitmap on `device`, whose headers are `header` and whose rows the
    // device holds from the pixel offset on: RGB32, or ARGB32 with an alpha
    // mask. A null image when the pixel offset points inside the headers or
    // the masks, the device cannot be read to the last row or the image
    // cannot be allocated.
    static QImage decode(QIODevice& device, const BitmapHeader& header);
};
