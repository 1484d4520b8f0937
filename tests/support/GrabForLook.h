#pragma once

// Window pictures for a look by eye: saved into the folder that the variable
// QIVO_GRAB_DIR names, and nowhere without it, so test runs leave no files.

#include <QDir>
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

inline void saveGrabForLook(QWidget* window, const QString& fileName)
{
    if (qEnvironmentVariableIsSet("QIVO_GRAB_DIR"))
        saveGrabForLook(window->grab().toImage(), fileName);
}
