#pragma once

#include <QString>

// The application folder: the executable's folder, or QIVO_APP_DIR when set
// (tests point it at a temporary copy). Root of "Resources", "Iconos bmp",
// "Update", "Ejecutables" and the background folders. Always ends without "/".
QString appDir();

// Overrides the application folder for the rest of the run (start-up and tests).
void setAppDir(const QString& dir);

// Full path of a stock icon bitmap: appDir()/Iconos bmp/<stem>.bmp
QString stockIconPath(const QString& stem);

// Full path of a file in the application's "Resources" folder.
QString resourcePath(const QString& fileName);
