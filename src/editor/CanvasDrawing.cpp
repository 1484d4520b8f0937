#include "editor/CanvasDrawing.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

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
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(clipped.topLeft(), source, clipped);
}

QImage CanvasDrawing::asCanvasFormat(const QImage& image)
{
    if (image.isNull() || image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}
