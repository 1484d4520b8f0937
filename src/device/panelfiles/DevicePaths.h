#pragma once

#include <QString>

// Names and paths of the transfer: how stored project paths resolve and what
// the panel calls the files made from them.
namespace DevicePaths {

// The folder of the project file, without a trailing separator.
QString projectFolder(const QString& projectFilePath);

// A stored picture path as a file to open: "\" read as a separator, a
// relative path taken relative to the project folder (never the current directory).
QString resolve(const QString& projectFolder, const QString& storedPath);

// The part after the last "/" or "\".
QString fileNamePart(const QString& storedPath);
// The file name from its last "." on, the dot included; empty without a dot.
QString extensionPart(const QString& storedPath);
// The file name without that extension.
QString baseNamePart(const QString& storedPath);

// The panel's name of a custom-panel background: name, "_conf", extension
// (fondos\salon.png gives salon_conf.png; no background gives "_conf").
QString panelPictureName(const QString& imageBG);

}  // namespace DevicePaths
