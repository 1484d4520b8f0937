#pragma once

// Window pictures for a look by eye: saved into the folder that the variable
// QIVO_GRAB_DIR names, and nowhere without it, so test runs leave no files.

#include <QDir>
#include <QString>
#include <QWidget>

inline void saveGrabForLook(QWidget* window, const QString& fileName)
{
    const QString folder = qEnvironmentVariable("QIVO_GRAB_DIR");
    if (!folder.isEmpty())
        window->grab().save(QDir(folder).filePath(fileName));
}
