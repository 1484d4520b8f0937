#pragma once

#include <QImage>
#include <QString>

struct ProjectState;

// The imported icons as one picture for the panel: 120 pixels wide, one 60-pixel
// row per imported icon, its off picture left and its on picture right, in
// list order. Used by the transfer and by the main window.
enum class IconStripOutcome { Written, NoIcons, Failed };

// The strip picture; a null image when the project has no imported icons. A
// cell whose picture cannot be loaded stays black.
QImage renderImportedIconStrip(const ProjectState& state);

// Writes the strip as a quality-100 JPEG at path, replacing the file once it
// is complete but without waiting for the disk: the caller flushes its files
// all at once after the last (PanelTextFile::syncFiles). Writes nothing
// without imported icons; Failed with a message when the file cannot be written.
IconStripOutcome exportImportedIconStrip(const ProjectState& state, const QString& path, QString* errorMessage);
