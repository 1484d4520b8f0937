/*
 * Drawing helpers for a 32-bit canvas image: font sizing, frames, text with an optional
 * background, region copies, grid lines and a large-image copy. Most work through a QPainter.
 * copyArea() and drawGridLines() instead write pixels directly once they have clipped the area to
 * the images, and that clipping is what keeps the raw loops inside bounds.
 */
#include "editor/CanvasDrawing.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

int CanvasDrawing::pixelsForPoints(int points)
{
    // Points to pixels at 96 per inch, rounded to nearest: 10 pt gives (960 + 36) / 72 = 13.
    return (points * 96 + 36) / 72;
}

QFont CanvasDrawing::canvasFont(int points, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelsForPoints(points));
    font.setBold(bold);
    return font;
}

void CanvasDrawing::drawFrame(QPainter& painter, const QRect& figure, const QColor& colour, int penWidth)
{
    if (penWidth <= 0)
        return;
    // The stroke is centred on the outline pixels (left/top edge and right-1/bottom-1).
    const int before = penWidth / 2;
    // Example: pen 3 around a 20 by 20 figure at (10, 10) gives before 1, left 9, right 28,
    // outerWidth 22. So x 9 to 30 are painted, with outline pixels 10 and 29 each in the middle of
    // their stroke.
    const int left = figure.left() - before;
    const int top = figure.top() - before;
    const int right = figure.left() + figure.width() - 1 - before;
    const int bottom = figure.top() + figure.height() - 1 - before;
    const int outerWidth = right - left + penWidth;
    const int outerHeight = bottom - top + penWidth;
    painter.fillRect(QRect(left, top, outerWidth, penWidth), colour);
    painter.fillRect(QRect(left, bottom, outerWidth, penWidth), colour);
    painter.fillRect(QRect(left, top, penWidth, outerHeight), colour);
    painter.fillRect(QRect(right, top, penWidth, outerHeight), colour);
}

void CanvasDrawing::drawTextAt(QPainter& painter, int x, int y, const QString& text, const QColor& colour,
                               const QColor& background)
{
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(painter.font());
    if (background.isValid())
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), background);
    painter.setPen(colour);
    // drawText takes the baseline, so adding the ascent puts the text's top at y, level with the
    // background box.
    painter.drawText(x, y + metrics.ascent(), text);
}

void CanvasDrawing::drawTextAt(QPainter& painter, QPoint topLeft, int advance, const QString& text,
                               const QColor& colour, const QColor& background)
{
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(painter.font());
    if (background.isValid())
        painter.fillRect(QRect(topLeft.x(), topLeft.y(), advance, metrics.height()), background);
    painter.setPen(colour);
    painter.drawText(topLeft.x(), topLeft.y() + metrics.ascent(), text);
}

void CanvasDrawing::copyArea(QImage& target, const QImage& source, const QRect& area)
{
    if (target.isNull() || source.isNull())
        return;
    const QRect clipped = area & source.rect() & target.rect();
    if (clipped.isEmpty())
        return;
    // Equal strides are required because copyPixels() uses one byte offset for both images.
    if (target.format() == source.format() && target.depth() == 32 && target.bytesPerLine() == source.bytesPerLine()) {
        // The same pixels either way; line copies spare a painter on a large picture.
        copyPixels(target.bits(), source.constBits(), target.bytesPerLine(), clipped);
        return;
    }
    QPainter painter(&target);
    // Source mode replaces target pixels, alpha included, instead of blending over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(clipped.topLeft(), source, clipped);
}

void CanvasDrawing::copyPixels(uchar* target, const uchar* source, qsizetype bytesPerLine, const QRect& area)
{
    const std::size_t bytes = std::size_t(area.width()) * 4;
    const qsizetype start = area.top() * bytesPerLine + area.left() * 4;
    uchar* to = target + start;
    const uchar* from = source + start;
    const qsizetype ahead = kLinesAhead * bytesPerLine;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Prefetching stops kLinesAhead lines before the bottom, so it never reaches a line
        // outside the area.
        if (y + kLinesAhead <= area.bottom()) {
            prefetchLine(from + ahead, bytes, false);
            prefetchLine(to + ahead, bytes, true);
        }
        std::memcpy(to, from, bytes);
        to += bytesPerLine;
        from += bytesPerLine;
    }
}

void CanvasDrawing::drawGridLines(QImage& canvas, int step, QRgb colour, const QRect& area)
{
    const QRect clipped = area & canvas.rect();
    if (step <= 0 || clipped.isEmpty() || canvas.depth() != 32)
        return;
    drawGridPixels(canvas.bits(), canvas.bytesPerLine(), step, colour, clipped);
}

void CanvasDrawing::drawGridPixels(uchar* bits, qsizetype bytesPerLine, int step, QRgb colour, const QRect& area)
{
    // An opaque fill stores the colour with full alpha.
    const QRgb pixel = colour | 0xff000000u;
    // area.left() rounded up to a multiple of step: left 5, step 4 gives 8.
    const int firstColumn = (area.left() + step - 1) / step * step;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
        // Rows on a multiple of step are filled across the clipped width; other rows get only the
        // column pixels.
        if (y % step == 0) {
            std::fill(line + area.left(), line + area.right() + 1, pixel);
            continue;
        }
        for (int x = firstColumn; x <= area.right(); x += step)
            line[x] = pixel;
    }
}

QImage CanvasDrawing::asCanvasFormat(const QImage& image)
{
    if (image.isNull() || image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage CanvasDrawing::largeCopy(const QImage& image)
{
    constexpr std::size_t kHugePage = std::size_t(2) << 20;
    const std::size_t bytes = std::size_t(image.sizeInBytes());
    // Below four huge pages (8 MiB) a plain copy is used.
    if (image.isNull() || bytes < 4 * kHugePage)
        return image.copy();
    // aligned_alloc wants a size that is a multiple of the alignment: 9 MiB rounds up to 10 MiB.
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* buffer = std::aligned_alloc(kHugePage, rounded);
    if (!buffer)
        return image.copy();
#ifdef MADV_HUGEPAGE
    madvise(buffer, rounded, MADV_HUGEPAGE);
#endif
    std::memcpy(buffer, image.constBits(), bytes);
    // The QImage wraps the buffer without copying and calls the free lambda when its last copy
    // goes, so the image owns the buffer from here.
    QImage copy(static_cast<uchar*>(buffer), image.width(), image.height(), image.bytesPerLine(), image.format(),
                [](void* data) { std::free(data); }, buffer);
    copy.setDotsPerMeterX(image.dotsPerMeterX());
    copy.setDotsPerMeterY(image.dotsPerMeterY());
    return copy;
}
