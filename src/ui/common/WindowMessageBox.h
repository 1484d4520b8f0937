#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// A message box modal to one window: it stays in front of that window, the
// window's controls wait until it is closed, and the event loop goes on. It
// closes with its window (when that is hidden or closed) and deletes itself.
class WindowMessageBox {
public:
    // Opens the box over `window` with `text`, `icon` and the object name
    // `objectName` (so tests find it). The box answers finished() when it closes,
    // also when it closes with its window.
    static QMessageBox* open(QWidget* window, QMessageBox::Icon icon, const QString& text, const char* objectName);
};
