#pragma once

#include "functions/TimingCalendarModel.h"

#include <QWidget>
#include <functional>

// The month grid of the timings window: seven columns by seven rows (the weekday
// header and six weeks), every cell painted from what the calendar model says it
// shows. A click on a cell reports its row and column.
class TimingCalendarGrid : public QWidget {
    Q_OBJECT
public:
    using CellSource = std::function<TimingCalendarModel::Cell(int row, int column)>;

    // The cell size the grid is designed for; it grows with the window.
    static constexpr int kCellWidth = 87;
    static constexpr int kCellHeight = 44;

    explicit TimingCalendarGrid(QWidget* parent = nullptr);

    void setCellSource(CellSource source) { source_ = std::move(source); }
    // The rectangle of a cell in the widget.
    QRect cellRect(int row, int column) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void cellClicked(int row, int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintCell(QPainter& painter, const QRect& rect, const TimingCalendarModel::Cell& cell) const;

    CellSource source_;
};
