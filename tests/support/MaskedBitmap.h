#pragma once

// 32-bit bitmaps as ImageMagick and GIMP write them: a BITMAPV4 (108-byte) or
// BITMAPV5 (124-byte) info header, BI_BITFIELDS with red, green, blue and
// alpha masks, and the sRGB colour space. FreeImage turns these down.

#include <QByteArray>
#include <QImage>
#include <QtEndian>

namespace masked_bitmap {

enum InfoHeader { V4 = 108, V5 = 124 };

inline void put16(QByteArray& out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

inline void put32(QByteArray& out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

// Which way the rows are stored: from the bottom up (a positive height, as
// most writers store them) or from the top down (a negative height).
enum RowOrder { BottomUp, TopDown };

// The file holding `picture` (its ARGB pixels, unpremultiplied). A `declared`
// size other than the picture's writes that size into the header and no pixels.
inline QByteArray write(const QImage& picture, InfoHeader info, QSize declared = QSize(), RowOrder order = BottomUp)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const QSize size = declared.isValid() ? declared : argb.size();
    const quint32 pixelBytes = declared.isValid() ? 0u : quint32(argb.width() * argb.height() * 4);
    const quint32 offset = 14 + quint32(info);
    QByteArray out;
    out.append("BM");
    put32(out, offset + pixelBytes);
    put32(out, 0);
    put32(out, offset);
    put32(out, quint32(info));
    put32(out, quint32(size.width()));
    put32(out, order == BottomUp ? quint32(size.height()) : quint32(-size.height()));
    put16(out, 1);   // planes
    put16(out, 32);  // bits per pixel
    put32(out, 3);   // BI_BITFIELDS
    put32(out, pixelBytes);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, 0);  // colours used
    put32(out, 0);  // colours important
    for (quint32 mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u})
        put32(out, mask);
    put32(out, 0x73524742u);       // LCS_sRGB
    out.append(QByteArray(36, 0));  // end points, unused with sRGB
    for (int gamma = 0; gamma < 3; ++gamma)
        put32(out, 0);
    if (info == V5) {
        put32(out, 4);  // LCS_GM_IMAGES
        put32(out, 0);  // no profile
        put32(out, 0);
        put32(out, 0);
    }
    if (declared.isValid())
        return out;
    for (int row = 0; row < argb.height(); ++row) {
        const int y = order == BottomUp ? argb.height() - 1 - row : row;
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            put32(out, line[x]);  // B, G, R, A in the file
    }
    return out;
}

}  // namespace masked_bitmap
