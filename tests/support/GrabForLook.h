#pragma once

// Window pictures for a look by eye: saved into the folder that the variable
// QIVO_GRAB_DIR names, and nowhere without it, so test runs leave no files.

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QString>
#include <QWidget>

// A picture the test has already taken.
inline void saveGrabForLook(const QImage& picture, const QString& fileName)
{
    const QString folder = qEnvironmentVariable("QIVO_GRAB_DIR");
    if (!folder.isEmpty())
        picture.save(QDir(folder).filePath(fileName));
}

// The window as the user sees it: layouts that a change of texts asked for are
// done first (the event loop would do them before the next paint).
inline void saveGrabForLook(QWidget* window, const QString& fileName)
{
    if (!qEnvironmentVariableIsSet("QIVO_GRAB_DIR"))
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    saveGrabForLook(window->grab().toImage(), fileName);
}
