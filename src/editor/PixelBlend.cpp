/*
 * Blends rectangles, rounded rectangles, discs and half discs of a picture toward a colour, one
 * pixel at a time. Every public call converts the picture to a 32-bit format first, then walks a
 * pixel range through forEachPixel. The visitor then decides per pixel whether the pixel is inside
 * the shape and rewrites its red, green and blue, keeping its alpha. A null picture is left alone.
 */
#include "editor/PixelBlend.h"

#include "core/Theme.h"

#include <QImage>
#include <cmath>

namespace {

// The helpers read and write one pixel at a time; work on a 32-bit picture.
void ensure32Bit(QImage& image)
{
    const QImage::Format format = image.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32)
        return;
    // After this each scan line can be read as an array of QRgb, which forEachPixel relies on.
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

int channel(int value)
{
    // Keeps the low 8 bits, so 300 becomes 44 and -1 becomes 255.
    return int(std::trunc(double(value))) & 0xFF;
}

// old + alpha * ((target - old) / 255), per channel. An opacity outside 0..255
// (an old project may hold one) would overshoot and wrap the channel.
QRgb blendAlpha(QRgb old, int colour, int alpha)
{
    alpha = Theme::boundedAlpha(alpha);
    const int target[3] = {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
    const int before[3] = {qRed(old), qGreen(old), qBlue(old)};
    int after[3];
    for (int i = 0; i < 3; ++i)
        after[i] = int(std::trunc(before[i] + alpha * ((target[i] - before[i]) / 255.0))) & 0xFF;
    return qRgba(after[0], after[1], after[2], qAlpha(old));
}

double distance(int dx, int dy)
{
    // Squares are taken in double, so large offsets do not overflow int.
    return std::sqrt(double(dx) * dx + double(dy) * dy);
}

// Visits columns x0..x1 and rows y0..y1 (both included) under the edge rules:
// at or beyond the right/bottom edge the loop ends, left/above is skipped.
template <typename Visit>
void forEachPixel(QImage& image, int x0, int x1, int y0, int y1, Visit visit)
{
    for (int row = y0; row <= y1; ++row) {
        if (row >= image.height())
            break;
        if (row < 0)
            continue;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int col = x0; col <= x1; ++col) {
            if (col >= image.width())
                break;
            if (col < 0)
                continue;
            visit(col, row, line[col]);
        }
    }
}

bool inHalf(int half, int col, int row, int cx, int cy)
{
    switch (half) {
    case 0: return row <= cy;
    case 1: return col >= cx;
    case 2: return row >= cy;
    case 3: return col <= cx;
    default: return true;
    }
}

}  // namespace

void PixelBlend::blendGradient(QImage& image, int x, int y, int w, int h, int colour)
{
    if (image.isNull())
        return;
    ensure32Bit(image);
    const int target[3] = {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
    forEachPixel(image, x, x + w, y, y + h, [&](int, int row, QRgb& pixel) {
        const int before[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
        int after[3];
        for (int i = 0; i < 3; ++i) {
            // The step per row first, then scaled by the row's distance from the top.
            const double step = h != 0 ? (target[i] - before[i]) / double(h) : 0.0;
            // Example: channel 0, target 255, h 5: the step is 51, so row y + 2 becomes 102. With
            // h 0 the step is 0 and the pixel keeps its colour.
            after[i] = channel(int(std::trunc(before[i] + step * (row - y))));
        }
        pixel = qRgba(after[0], after[1], after[2], qAlpha(pixel));
    });
}

void PixelBlend::blendRoundedRect(QImage& image, int x, int y, int w, int h, int r, int colour, int alpha)
{
    if (image.isNull())
        return;
    ensure32Bit(image);
    forEachPixel(image, x, x + w - 1, y, y + h - 1, [&](int col, int row, QRgb& pixel) {
        int cx = 0;
        int cy = 0;
        bool corner = true;
        // Corner centres sit r inside each edge: for x 0, w 10, r 3 the right corners cover
        // columns 8 and 9 around centre column 7, so pixel (9, 0) lies 3.6 from (7, 3) and is left
        // out.
        if (col < x + r && row < y + r) {
            cx = x + r;
            cy = y + r;
        } else if (col > x + w - r && row < y + r) {
            cx = x + w - r;
            cy = y + r;
        } else if (col < x + r && row > y + h - r) {
            cx = x + r;
            cy = y + h - r;
        } else if (col > x + w - r && row > y + h - r) {
            cx = x + w - r;
            cy = y + h - r;
        } else {
            corner = false;
        }
        if (corner && distance(col - cx, row - cy) > r)
            return;
        pixel = blendAlpha(pixel, colour, alpha);
    });
}

void PixelBlend::blendCircle(QImage& image, int cx, int cy, int r, int colour, int alpha)
{
    blendHalfDisc(image, cx, cy, -1, r, colour, alpha);
}

void PixelBlend::blendHalfDisc(QImage& image, int cx, int cy, int half, int r, int colour, int alpha)
{
    if (image.isNull())
        return;
    ensure32Bit(image);
    // The visited box runs from cx - r to cx + r - 1 in each axis; the distance test then trims it
    // to the disc, and the half test to the chosen side.
    forEachPixel(image, cx - r, cx + r - 1, cy - r, cy + r - 1, [&](int col, int row, QRgb& pixel) {
        if (distance(col - cx, row - cy) <= r && inHalf(half, col, row, cx, cy))
            pixel = blendAlpha(pixel, colour, alpha);
    });
}
