#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// Line icons of the main window's toolbar, drawn as vectors so that they stay
// sharp at any size and screen scale. Names: "new", "open", "save", "saveAs",
// "mapOpen", "mapDelete", "previous", "next", "alarms", "intrusion",
// "presence", "transfer", "screenSaver", "palette", "generalSettings",
// "defaultAction", "grid". An unknown name gives an empty icon.
// Each icon is shared, and each of its sizes drawn when first shown.
// User-interface thread only.
QIcon editorIcon(const QString& name);

// The colour the icons are drawn in (and their accent colour).
QColor editorIconColor();
QColor editorIconAccent();
