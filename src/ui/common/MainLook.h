#pragma once

#include <QString>

// The style sheet of the main window's dark look, and the parts of it that
// reach beyond the main window's own areas: the tool buttons and status bars of
// the windows and dialogs the main window owns follow the same look, and so do
// the tool buttons of the property panel (PropertyColumnLook).
class MainLook {
public:
    // The whole sheet of the main window's areas (toolbar, icon palette with its
    // headings and icons, canvas, status bar).
    static QString sheet();
    // The rules of the sheet that reach the controls of the windows the main
    // window owns: every tool button, and every status bar with its labels.
    static QString ownedWindowRules();
    // Those rules for tool buttons, and those for status bars: a control that
    // carries a sheet pays for reading it, so each takes only its own.
    static QString toolButtonRules();
    static QString statusBarRules();

private:
    static QString paletteRules();
};
