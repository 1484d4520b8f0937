#pragma once

#include <QString>

// The style sheet of the main window's dark look, and the parts of it that
// reach beyond the main window's own areas: the tool buttons and status bars of
// the windows and dialogs the main window owns follow the same look. The side
// columns (icon palette, property panel) take their ground from ColumnLook and
// the rules of their buttons from here.
class MainLook {
public:
    // The whole sheet of the main window's areas (toolbar, canvas, status bar).
    static QString sheet();
    // The rules of the sheet that reach the controls of the windows the main
    // window owns: every tool button, and every status bar with its labels.
    static QString ownedWindowRules();
    // Those rules for tool buttons, and those for status bars: a control that
    // carries a sheet pays for reading it, so each takes only its own.
    static QString toolButtonRules();
    static QString statusBarRules();
    // The icon palette's category headings, and its icons.
    static QString paletteHeadingRules();
    static QString paletteIconRules();
};
