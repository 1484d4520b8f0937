/*
 * Draws the timing calendar as a grid of TimingCalendar::kRows by kColumns cells that share the
 * widget's current size. Each cell's content comes from the `source_` callback at paint time.
 * Header cells get a rule line and the day. Other cells may be highlighted, and may show an entry
 * in small type with the day in bold. A mouse release over any row but the first emits cellClicked
 * with that row and column.
 */
#include "ui/functions/TimingCalendarGrid.h"

#include "core/tables/TimingCalendar.h"
#include "ui/common/VclColor.h"
#include "ui/functions/TimingsWindowNames.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kHighlightColour = 0x33AAFF;  // orange, 0x00BBGGRR

QColor inkColour(TimingCalendarModel::Ink ink)
{
    switch (ink) {
    case TimingCalendarModel::Ink::Red:
        return Qt::red;
    case TimingCalendarModel::Ink::Blue:
        return Qt::blue;
    case TimingCalendarModel::Ink::Black:
        break;
    }
    // Black and any value outside the listed cases both end here.
    return Qt::black;
}

// The grid's own font: 13 pixels high.
QFont gridFont(const QFont& base)
{
    QFont font = base;
    font.setPixelSize(13);
    font.setBold(false);
    return font;
}

// Draws `text` centred in `rect` as measured in `measure`, moved by (dx, dy).
void drawCentred(QPainter& painter, const QRect& rect, const QString& text, const QFontMetrics& measure,
                 int dx = 0, int dy = 0)
{
    // A rect from 0 to 99 has its centre at 49, so a 20-pixel-wide text starts at x = 39 before
    // the offset.
    const int x = (rect.left() + rect.right()) / 2 - measure.horizontalAdvance(text) / 2 + dx;
    const int y = (rect.top() + rect.bottom()) / 2 - measure.height() / 2 + dy;
    painter.drawText(QRect(x, y, rect.width(), measure.height()), Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace

TimingCalendarGrid::TimingCalendarGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QLatin1String(TimingsWindowNames::kCalendar));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize TimingCalendarGrid::sizeHint() const
{
    return {kCellWidth * TimingCalendar::kColumns, kCellHeight * TimingCalendar::kRows};
}

QSize TimingCalendarGrid::minimumSizeHint() const
{
    return {60 * TimingCalendar::kColumns, 34 * TimingCalendar::kRows};
}

QRect TimingCalendarGrid::cellRect(int row, int column) const
{
    // Each edge is scaled from the index itself, so cells tile without gaps and the rounding is
    // spread out. For example, a width of 100 split in 3 gives edges at 0, 33, 66 and 100.
    const int left = width() * column / TimingCalendar::kColumns;
    const int right = width() * (column + 1) / TimingCalendar::kColumns;
    const int top = height() * row / TimingCalendar::kRows;
    const int bottom = height() * (row + 1) / TimingCalendar::kRows;
    // QRect built from two points includes both corners, hence the minus one, which keeps
    // neighbouring cells from overlapping.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void TimingCalendarGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // With no source set, only the white background is drawn.
    if (!source_)
        return;
    for (int row = 0; row < TimingCalendar::kRows; ++row)
        for (int column = 0; column < TimingCalendar::kColumns; ++column)
            paintCell(painter, cellRect(row, column), source_(row, column));
}

void TimingCalendarGrid::paintCell(QPainter& painter, const QRect& rect, const TimingCalendarModel::Cell& cell) const
{
    const QFont font = gridFont(this->font());
    const QFontMetrics measure(font);
    painter.fillRect(rect, Qt::white);
    painter.setFont(font);
    painter.setPen(inkColour(cell.ink));
    if (cell.header) {
        painter.setPen(Qt::black);
        // The rule runs across the whole widget, not just this cell, two pixels above the cell's
        // bottom.
        painter.drawLine(0, rect.bottom() - 2, width(), rect.bottom() - 2);
        painter.setPen(inkColour(cell.ink));
        drawCentred(painter, rect, cell.day, measure);
        return;
    }
    // A cell without a day stays blank and is never highlighted.
    if (cell.day.isEmpty())
        return;
    if (cell.highlighted)
        painter.fillRect(rect, vclColor(kHighlightColour));
    if (cell.entry.isEmpty()) {
        drawCentred(painter, rect, cell.day, measure);
        return;
    }
    QFont small = font;
    small.setPixelSize(9);
    painter.setFont(small);
    painter.drawText(rect.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, cell.entry);
    QFont number = font;
    number.setBold(true);
    // Enlarged days are drawn at 16 pixels, yet `measure` still holds the 13-pixel metrics used
    // for centring.
    if (cell.enlarged)
        number.setPixelSize(16);
    painter.setFont(number);
    // Centred as the plain number would be, then moved clear of the entry.
    drawCentred(painter, rect, cell.day, measure, 2, 2);
}

void TimingCalendarGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Row 0 is skipped, so header cells never emit. Since cells do not overlap, at most one cell
    // matches.
    for (int row = 1; row < TimingCalendar::kRows; ++row)
        for (int column = 0; column < TimingCalendar::kColumns; ++column)
            if (cellRect(row, column).contains(at)) {
                emit cellClicked(row, column);
                return;
            }
}
