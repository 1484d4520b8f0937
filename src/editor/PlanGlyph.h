#pragma once

#include <QImage>
#include <QRect>

#include <vector>

// An object's icon as the plan draws it, made once per glyph: the glyph with
// its transparent colour left out. An icon whose pixels are each fully opaque
// or fully clear also keeps where its opaque pixels lie, line by line: drawn
// unscaled, it is those runs copied onto the canvas, the clear pixels neither
// read nor written.
struct PlanGlyph {
    struct Run {
        int line = 0;    // from the picture's top
        int left = 0;    // the run's first pixel
        int length = 0;  // in pixels
    };

    QImage picture;
    bool opaqueOrClear = false;   // premultiplied, every pixel fully opaque or fully clear
    std::vector<Run> opaqueRuns;  // when opaqueOrClear: the opaque pixels, top to bottom, left to right
    // The picture's pixels and line length, read once here: a repaint copies
    // runs without going back to the picture's own bookkeeping.
    const uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;

    // The icon of `glyph` as the plan draws it.
    static PlanGlyph of(const QImage& glyph);

    // Whether drawing it stretched into `box` copies its opaque runs: it lands
    // unscaled, where a painter would blend each pixel to exactly its value.
    bool copiesInto(const QRect& box) const;
};
