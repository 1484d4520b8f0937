#pragma once

#include <FreeImage.h>
#include <QtGlobal>
#include <QRgb>

#include <cstring>

// One row of 24-bit pixels (blue, green, red, as bitmaps and FreeImage store
// them) into opaque 32-bit ones. Every pixel but the last is read as four
// bytes (its own three and the next pixel's first) where the byte order
// allows it: one load per pixel instead of three.
inline void copyBgrRow(const uchar* row, QRgb* out, int width)
{
    int x = 0;
#if FI_RGBA_BLUE == 0 && FI_RGBA_GREEN == 1 && FI_RGBA_RED == 2 && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    for (; x + 1 < width; ++x) {
        quint32 bgrx;
        std::memcpy(&bgrx, row + x * 3, sizeof bgrx);
        out[x] = bgrx | 0xFF000000u;
    }
#endif
    for (; x < width; ++x) {
        const uchar* p = row + x * 3;
        out[x] = qRgb(p[FI_RGBA_RED], p[FI_RGBA_GREEN], p[FI_RGBA_BLUE]);
    }
}
