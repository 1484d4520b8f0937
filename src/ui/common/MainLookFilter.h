#pragma once

#include <QObject>

class QWidget;

// Gives the tool buttons and status bars of every window and dialog that the
// main window owns the main window's look (MainLook). The rules are set on
// those controls alone, just before each is first polished, instead of on the
// whole main window: a sheet on a window puts every control below it, and the
// popups of every combo, through the slow sheet machinery, which made the
// start-up several times slower. A control below a widget with a sheet of its
// own is left alone: the main window's own areas carry the whole sheet, and the
// windows with a tool-button look of their own override every rule of it.
// A child of the main window; installs itself on the application.
class MainLookFilter : public QObject {
public:
    explicit MainLookFilter(QWidget* mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The rules `control` takes; empty for a control the look does not concern.
    static QString rulesFor(const QWidget* control);
    bool followsMainLook(const QWidget* control) const;

    QWidget* mainWindow_;
};
