#pragma once

#include "core/BitmapHeader.h"

#include <QByteArray>

#include <optional>

// Bitmaps whose info header no decoder here knows although it says nothing
// new (BitmapHeader::unusualInfoHeader): the 52- and 56-byte Windows headers
// of bitmaps without bit fields, and OS/2 2.x headers cut short of 64 bytes.
// They are rewritten as the same bitmap with the 40-byte Windows info header,
// which every decoder reads.
class UnusualInfoHeader {
public:
    // The whole file `file`, whose headers are `header`, with a 40-byte info
    // header and a palette of four-byte entries (an OS/2 palette of
    // three-byte ones widened; the entries the file leaves out before its
    // rows black), then its rows as stored from the pixel offset on. Nothing
    // when the rows start inside the headers, or the compression is not
    // none or run lengths.
    static std::optional<QByteArray> rewrite(const QByteArray& file, const BitmapHeader& header);
};
