#pragma once

#include "editor/ThemeControl.h"

#include <QString>
#include <vector>

class PlanRenderer;
struct EditorState;
struct ProjectState;
struct Theme;

// The rules of the colour-theme editor of Lumiq projects, without widgets. It
// reads and writes `themes[currentTheme]` directly (there is no OK or Cancel),
// marks the project modified when a value really changes and repaints what the
// value shows on: the page through the renderer (when there is one) or, for the
// dial and the switch, tells the window to repaint its own previews.
class ThemeEditor {
public:
    static constexpr int kThemeCount = 3;

    ThemeEditor(ProjectState& state, EditorState& editor, PlanRenderer* renderer);

    // The 21 swatches and 6 edits, in the editor's order, with what each edits.
    static const std::vector<ThemeControl>& controls();
    // The control called `name`, or null.
    static const ThemeControl* control(const QString& name);

    // The theme being edited, or null when the project has none at currentTheme.
    Theme* theme();
    const Theme* theme() const;

    // A swatch's colour (0x00BBGGRR), 0 without a theme.
    int colourOf(const QString& control) const;
    // An edit's value as it stands in the theme.
    int numberOf(const QString& control) const;

    // Stores a swatch's colour. Returns the refresh it ran (None when nothing changed).
    ThemeRefresh setColour(const QString& control, int colour);
    // Stores an edit's text: a whole number within the control's bounds (0..255
    // for an alpha, 0..45 for the radius), 0 when the text is not a whole number.
    ThemeRefresh setNumberText(const QString& control, const QString& text);

    // The value an alpha or radius text stores, given its upper bound.
    static int readBounded(const QString& text, int bound);

    // Translation key of the title: "Personalizado 1" .. "Personalizado 3".
    QString titleKey() const;

    // Next (+1) or previous (-1) theme with wrap-around; page 0 takes the
    // theme's background and the page is shown again.
    void stepTheme(int direction);

    // Runs a refresh of the page; Dial and Switch are the window's.
    void refresh(ThemeRefresh what);

private:
    int* valueSlot(const ThemeControl& control);
    ThemeRefresh store(const ThemeControl& control, int value);

    ProjectState& state_;
    EditorState& editor_;
    PlanRenderer* renderer_;
};
