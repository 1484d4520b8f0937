#pragma once

#include <QColor>
#include <QRgb>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstddef>

class QImage;
class QPainter;

// Small drawing steps shared by the plan canvas and the Lumiq page, with the
// pixel rules the editor relies on.
class CanvasDrawing {
public:
    // Pixel size of a font of `points` points on a 96-dpi screen.
    static int pixelsForPoints(int points);
    // A font of the canvas: DejaVu Sans at `points` points.
    static QFont canvasFont(int points, bool bold = false);

    // The outline of `figure` (right and bottom edges excluded) drawn with a pen
    // of `penWidth` pixels centred on it, as a rectangle of that pen is stroked.
    static void drawFrame(QPainter& painter, const QRect& figure, const QColor& colour, int penWidth);

    // Text with its top-left corner at (x, y); `background` filled behind the text
    // cell when it is valid (an invalid colour draws it transparently).
    static void drawTextAt(QPainter& painter, int x, int y, const QString& text, const QColor& colour,
                           const QColor& background = QColor());

    // The same with the text's width in the painter's font already known (`advance`).
    static void drawTextAt(QPainter& painter, QPoint topLeft, int advance, const QString& text,
                           const QColor& colour, const QColor& background = QColor());

    // Copies `area` of `source` onto the same place of `target`; parts outside either are left alone.
    static void copyArea(QImage& target, const QImage& source, const QRect& area);

    // Grid lines of `colour` on a canvas-format picture: the columns and the rows
    // at multiples of `step`, each across the whole picture, as one-pixel filled
    // rectangles give them; only their pixels inside `area` are drawn.
    static void drawGridLines(QImage& canvas, int step, QRgb colour, const QRect& area);

    // The same two on the raw 32-bit pixels of pictures of one layout, `area`
    // lying inside them; safe to run on different areas at once.
    static void copyPixels(uchar* target, const uchar* source, qsizetype bytesPerLine, const QRect& area);
    static void drawGridPixels(uchar* bits, qsizetype bytesPerLine, int step, QRgb colour, const QRect& area);

    // Lines of a canvas lie far apart in memory, and a copy touches a short
    // stretch of many of them: the processor is told this many lines ahead
    // which ones come next, as it cannot guess them in time.
    static constexpr int kLinesAhead = 4;
    // Tells the processor that the `bytes` from `line` on are read, or written, soon.
    static void prefetchLine(const uchar* line, std::size_t bytes, bool write)
    {
        if (write) {
            __builtin_prefetch(line, 1);
            __builtin_prefetch(line + bytes - 1, 1);
        } else {
            __builtin_prefetch(line);
            __builtin_prefetch(line + bytes - 1);
        }
    }

    // The canvas picture format every painter works on: opaque 32-bit.
    static QImage asCanvasFormat(const QImage& image);

    // A copy of `image` in a buffer of its own, laid out for a large canvas:
    // whole memory pages of the largest size the system offers, as redraws
    // touch short stretches of many lines far apart.
    static QImage largeCopy(const QImage& image);
};
