#pragma once

#include <QObject>

class QScrollArea;

// The main window's look on the property panel's column, given without a style
// sheet: the column's dark ground with its darker left edge. Under a sheet
// every control of the panel (some two hundred, with the popup lists of its
// combos) went through the slow sheet machinery, the greater part of the main
// window's making. The panel's controls keep the application's palette, as
// they did under the sheet, so their outlines and fields are unchanged; its
// tool buttons carry the main look's rules for them. Applied once the panel is
// in the column; a child of the column's viewport, whose painting it adds the
// edge to.
class PropertyColumnLook : public QObject {
public:
    static void apply(QScrollArea& column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PropertyColumnLook(QWidget* viewport);
};
