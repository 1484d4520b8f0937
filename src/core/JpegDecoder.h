#pragma once

#include <QImage>

class QIODevice;

// Decodes a JPEG with libjpeg straight into a 32-bit QImage: the pixels of
// libjpeg's accurate transform, grey and colour as they are, CMYK (Adobe's
// inverted form) turned into RGB by multiplying each channel by K, two
// components read as a 16-bit 5-5-5 pixel. The markers between the segments
// libjpeg needs (EXIF, ICC profiles, comments, thumbnails) are skipped
// unread.
//
// The caller checks the size and the number of scans from the markers first
// (JpegLayout); the decoder bounds the scans again as it reads them.
class JpegDecoder {
public:
    enum class Outcome {
        Decoded,
        Warned,   // a reduced reading met something odd and stopped (see decode)
        Cut,      // the data ends before the last pixel
        Damaged,  // libjpeg refuses the data, or it has more scans than allowed
        NoMemory,
    };

    // Decodes the JPEG on `device`, from its current position, into `image`,
    // reduced by `reduction` (1, 2, 4 or 8; more than 1 only for grey and
    // colour pictures) and with at most `scanLimit` scans. A reduced reading
    // stops at libjpeg's first warning (damaged data, a missing end marker),
    // so that its caller reads the picture whole instead. A whole reading
    // keeps what libjpeg makes of damaged data, as long as the Huffman-coded
    // data does not run into the end of the image while blocks are still to
    // be decoded: a file that lacks only its end marker loads, one cut short
    // (in any row of blocks) or declaring more rows than its data holds is
    // Cut. (Arithmetic coding may end its data early by rule; the caller
    // judges those by their markers.)
    static Outcome decode(QIODevice& device, int reduction, int scanLimit, QImage& image);
};
