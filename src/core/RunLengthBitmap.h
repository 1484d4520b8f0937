#pragma once

#include "core/BitmapHeader.h"

#include <QByteArray>

#include <optional>

// Unpacks the rows of a run-length bitmap (RLE8 or RLE4) into the same bitmap
// stored uncompressed, so that no decoder ever walks a stranger's runs with
// pointers of its own. The rows start cleared: a pixel the runs skip (a delta,
// a line ended early, the bitmap ended early by its end code) is palette
// entry 0, and nothing a reader left in memory can show through.
//
// The runs are taken as the bitmap readers before took them: an RLE8 run is
// cut at the end of its row, an RLE4 run goes on into the next row, the first
// row stored is the bottom one whatever the sign of the height.
class RunLengthBitmap {
public:
    // The whole file `file`, whose headers are `header` (header.runLength()
    // and within the size bounds), as an uncompressed bitmap: the same headers
    // and palette with no compression, then the unpacked rows. Nothing when
    // the runs end before the last pixel without the end-of-bitmap code, or
    // when the rows cannot start where the file header says.
    static std::optional<QByteArray> unpack(const QByteArray& file, const BitmapHeader& header);
};
