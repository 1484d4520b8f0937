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
    if (target.format() == source.format() && target.depth() == 32) {
        // The same pixels either way; line copies spare a painter on a large picture.
        const std::size_t bytes = std::size_t(clipped.width()) * 4;
        uchar* to = target.bits() + clipped.top() * target.bytesPerLine() + clipped.left() * 4;
        const uchar* from = source.constBits() + clipped.top() * source.bytesPerLine() + clipped.left() * 4;
        for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
            std::memcpy(to, from, bytes);
            to += target.bytesPerLine();
            from += source.bytesPerLine();
        }
        return;
    }
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(clipped.topLeft(), source, clipped);
}

void CanvasDrawing::drawGridLines(QImage& canvas, int step, QRgb colour, const QRect& area)
{
    const QRect clipped = area & canvas.rect();
    if (step <= 0 || clipped.isEmpty() || canvas.depth() != 32)
        return;
    // An opaque fill stores the colour with full alpha.
    const QRgb pixel = colour | 0xff000000u;
    const int firstColumn = (clipped.left() + step - 1) / step * step;
    uchar* bits = canvas.bits();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * canvas.bytesPerLine());
        if (y % step == 0) {
            std::fill(line + clipped.left(), line + clipped.right() + 1, pixel);
            continue;
        }
        for (int x = firstColumn; x <= clipped.right(); x += step)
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
    if (image.isNull() || bytes < 4 * kHugePage)
        return image.copy();
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* buffer = std::aligned_alloc(kHugePage, rounded);
    if (!buffer)
        return image.copy();
#ifdef MADV_HUGEPAGE
    madvise(buffer, rounded, MADV_HUGEPAGE);
#endif
    std::memcpy(buffer, image.constBits(), bytes);
    QImage copy(static_cast<uchar*>(buffer), image.width(), image.height(), image.bytesPerLine(), image.format(),
                [](void* data) { std::free(data); }, buffer);
    copy.setDotsPerMeterX(image.dotsPerMeterX());
    copy.setDotsPerMeterY(image.dotsPerMeterY());
    return copy;
}
