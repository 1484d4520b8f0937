#pragma once

#include <QObject>

class QScrollArea;

// The main window's look on its two side columns, the icon palette and the
// property panel, given without a style sheet: the column's dark ground with a
// darker edge towards the canvas. Under a sheet every control of a column
// (hundreds, with the popup lists of the panel's combos) went through the slow
// sheet machinery, the greater part of the main window's making. The column's
// controls keep the application's palette, as they did under the sheet, so
// their outlines and fields are unchanged; their buttons carry their own
// rules. Applied once the column holds its widget; a child of the column's
// viewport, whose painting it adds the edge to.
class ColumnLook : public QObject {
public:
    enum class Edge { Left, Right };

    static void apply(QScrollArea& column, Edge edge);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ColumnLook(QWidget* viewport, Edge edge);

    Edge edge_;
};
