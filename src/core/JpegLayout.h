#pragma once

#include "core/UnsupportedPicture.h"

#include <QSize>

class QIODevice;

// What a JPEG's markers say, read from the markers alone: the frame header's
// size and components, and how many scans follow and what they send. No
// entropy-coded byte is decoded, so this costs a walk through the file and a
// few kilobytes whatever the picture declares: the size and the number of
// scans are known before a decoder is given the file.
//
// The markers are taken as libjpeg takes them: the frame header is the first
// SOF, the scans are the SOS markers up to the first EOI, restart markers and
// stuffed bytes belong to the entropy-coded data, and bytes between markers
// are skipped.
struct JpegLayout {
    // How far to read.
    enum class Depth {
        Frame,  // up to the frame header: the size only
        Scans,  // to the end: the scans too
    };

    // The layout of the JPEG on `device`, read from its current position to
    // the end or, at Depth::Scans, until more than `scanLimit` scans are
    // counted. The device is left wherever the reading stopped.
    static JpegLayout read(QIODevice& device, Depth depth, int scanLimit = 0);

    bool hasFrame = false;  // a frame header was read
    // A segment libjpeg refuses (a second frame header, an unknown marker, a
    // length too short for the segment), one that the end of the file cuts, or a
    // sequential file that sends a component in more than one scan (each
    // must be sent whole in one: a later scan would overwrite an earlier one,
    // so a copy cut between them could not be told from a whole file).
    bool damaged = false;
    // A valid JPEG of a kind the decoder does not read (12 bits a sample,
    // the lossless and hierarchical processes, JPEG-LS, more than four
    // components), told by the markers before and in its frame header; the
    // reading stops at the marker that tells it.
    UnsupportedPicture unsupported = UnsupportedPicture::None;
    QSize size;
    int components = 0;
    bool progressive = false;
    bool arithmetic = false;  // arithmetic rather than Huffman coding
    int scans = 0;       // counted up to the end marker, or to scanLimit + 1
    bool ended = false;  // an end-of-image marker closes the last scan
    // Every coefficient of every component was sent to its last bit: a file
    // that lacks its end marker but has this lacks no pixel.
    bool everyCoefficientSent = false;
};
