#include "editor/ThemePreviews.h"

#include "core/Theme.h"
#include "editor/CanvasDrawing.h"
#include "editor/ModelColor.h"
#include "editor/PixelBlend.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kSliderBg = 5;
constexpr int kSliderC1On = 6;
constexpr int kSliderC1Off = 7;
constexpr int kSliderC2On = 8;
constexpr int kSliderC2Off = 9;
constexpr int kSliderTextOn = 10;
constexpr int kSwitchBg = 12;
constexpr int kSwitchC1On = 13;
constexpr int kSwitchC2On = 15;
constexpr int kSwitchTextOn = 17;

int valueAt(const std::vector<int>& values, int index, int fallback)
{
    return index >= 0 && std::size_t(index) < values.size() ? values[std::size_t(index)] : fallback;
}

QColor colourOf(const Theme& theme, int index)
{
    return ModelColor::toQColor(valueAt(theme.colors, index, 0));
}

QImage backdrop(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ModelColor::toQColor(ThemePreviews::kBackdrop));
    return image;
}

// Qt's angle (degrees, counter-clockwise from three o'clock) of the ray from
// the box's centre through `point`.
double rayAngle(const QRectF& box, QPoint point)
{
    const QPointF centre = box.center();
    return qRadiansToDegrees(std::atan2(-(point.y() - centre.y()), point.x() - centre.x()));
}

// An arc around `box`, counter-clockwise from the direction of the start point
// to the direction of the end point, stroked with a solid pen.
void drawArc(QPainter& painter, const QRect& box, QPoint start, QPoint end, const QColor& colour, int width)
{
    const QRectF shape(box);
    const double from = rayAngle(shape, start);
    double span = rayAngle(shape, end) - from;
    while (span <= 0)
        span += 360.0;
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(shape, int(std::lround(from * 16)), int(std::lround(span * 16)));
}

void drawText(QPainter& painter, int points, int x, int y, const QString& text, const QColor& colour)
{
    painter.setFont(CanvasDrawing::canvasFont(points));
    CanvasDrawing::drawTextAt(painter, x, y, text, colour);
}

}  // namespace

QPoint ThemePreviews::arcPoint(double angle, int inset, int width, int height)
{
    return QPoint(int(std::trunc(std::cos(angle) * (width - inset) + width / 2)),
                  int(std::trunc(std::sin(angle) * (height - inset) + height / 2)));
}

QImage ThemePreviews::drawSliderPreview(const Theme& theme)
{
    const int w = kDialSize;
    const int h = kDialSize;
    QImage image = backdrop(w, h);
    PixelBlend::blendCircle(image, w / 2, h / 2, w / 2 - 1, valueAt(theme.colors, kSliderBg, 0),
                            valueAt(theme.alpha, kSliderBg, 255));

    struct Arc {
        int colour;
        int width;
        int inset;
        double start;
        double end;
    };
    const Arc arcs[] = {
        {kSliderC1Off, 14, 7, M_PI / 4, 3 * M_PI / 4},      // the whole track, open at the bottom
        {kSliderC2Off, 6, 3, M_PI / 4, 3 * M_PI / 4},
        {kSliderC1On, 14, 7, 3 * M_PI / 2, 3 * M_PI / 4},   // its left half: 50 %
        {kSliderC2On, 6, 3, 3 * M_PI / 2, 3 * M_PI / 4},
    };
    QPainter painter(&image);
    for (const Arc& arc : arcs) {
        const QRect box(QPoint(arc.inset, arc.inset), QPoint(w - arc.inset, h - arc.inset));
        drawArc(painter, box, arcPoint(arc.start, arc.inset, w, h), arcPoint(arc.end, arc.inset, w, h),
                colourOf(theme, arc.colour), arc.width);
    }
    drawText(painter, 40, w / 2 - 32, h / 2 - 30, QStringLiteral("37"), colourOf(theme, kSliderTextOn));
    return image;
}

QImage ThemePreviews::drawSwitchPreview(const Theme& theme)
{
    const int w = kSwitchWidth;
    const int h = kSwitchHeight;
    QImage image = backdrop(w, h);
    PixelBlend::blendRoundedRect(image, 0, 0, w, h, h / 2, valueAt(theme.colors, kSwitchBg, 0),
                                 valueAt(theme.alpha, kSwitchBg, 255));

    const QColor main = colourOf(theme, kSwitchC1On);
    QPainter painter(&image);
    // Outline: (0, 1) - (W - 1, H - 1) with corner ellipses of W/2 x W/2.
    constexpr double kOutlineWidth = 2;
    const QRectF outline(0, 1, w - 1, h - 2);
    const double corner = std::min(w / 4.0, outline.height() / 2);
    painter.setPen(QPen(main, kOutlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outline, w / 4.0, w / 4.0);
    // The knob fills the outline's right end up to the outline itself. A knob
    // a pixel or two inside it left a thin ring of the track between the two,
    // which read as a doubled ring around the knob.
    const QPointF knobCentre(outline.right() - corner, outline.center().y());
    const double knobRadius = corner - kOutlineWidth / 4;  // overlaps the outline: no seam
    painter.setPen(Qt::NoPen);
    painter.setBrush(main);
    painter.drawEllipse(knobCentre, knobRadius, knobRadius);
    painter.end();

    // The lower half of the knob in the second colour, inside a rim of the first.
    PixelBlend::blendHalfDisc(image, int(std::lround(knobCentre.x())), h / 2, 2, h / 2 - h / 8,
                              valueAt(theme.colors, kSwitchC2On, 0), 255);
    QPainter text(&image);
    drawText(text, 20, h / 5, h / 2 - 18, QStringLiteral("on"), colourOf(theme, kSwitchTextOn));
    return image;
}
