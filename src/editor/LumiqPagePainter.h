#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

struct EditorState;
struct ProjectState;
struct Theme;

// Paints a Lumiq page (272 x 480) on EditorState::canvas: the keys with their
// themed frames, icons and labels, the key selection marker and the status-bar
// preview. Colours come from the current theme. Areas are restored from
// EditorState::cleanBackground before they are drawn again.
class LumiqPagePainter {
public:
    static constexpr int kPageWidth = 272;
    static constexpr int kPageHeight = 480;
    static constexpr int kKeysPerPage = 8;
    static constexpr int kMaxObjects = 33;        // the status-bar thermostat and 32 keys
    static constexpr int kStatusBarLimitY = 420;  // a press below this is on the status bar
    static constexpr int kKeyCell = 90;           // icon cell and strip cell size

    LumiqPagePainter(const ProjectState& state, EditorState& editor);

    // Top-left corner of the key at (row, column); column taken modulo 2.
    static QPoint keyOrigin(int row, int column);
    // The label as a key shows it: whole up to 10 characters, else first 3 + "..." + last 3.
    static QString shownLabel(const QString& label);
    // The selection marker's bar of a key (right and bottom excluded); empty for a column other than 0 or 1.
    static QRect keySelectionMarker(int row, int column);
    // Objects of a plan; in a Lumiq project object 0 (the status-bar thermostat) is not counted.
    static int countObjectsOnPage(const ProjectState& state, int plan);

    // The icon strip with opaque black turned into icons_stroke and opaque white
    // into icons_fill of the theme; every other pixel kept.
    static QImage recolourIconStrip(const QImage& strip, const Theme& theme);

    // One key: frame, label, then the strip's icon composited over the frame.
    void drawKey(int icon, int row, int column, const QString& label);
    // Restores the key area from the clean background, draws the frame and the label.
    void drawKeyFrame(int row, int column, const QString& label);
    // Moves the marker (or the status-bar highlight for index 0) from oldIndex to newIndex (-1 none).
    void drawKeySelection(int oldIndex, int newIndex);
    // Removes one object's marker (step 1 of drawKeySelection).
    void eraseKeySelection(int index);
    // The 3-pixel status-bar frame when selected; nothing otherwise.
    void highlightStatusBar(bool selected);
    // Redraws the status bar by statusBarMode and flips statusBarToggle; nothing in a plan project.
    void drawStatusBarPreview();

private:
    const Theme* currentTheme() const;
    void restoreFromClean(const QRect& area);

    const ProjectState& state_;
    EditorState& editor_;
};
