#pragma once

#include <QString>

// What the page shows again after a theme value changed.
enum class ThemeRefresh {
    None,       // nothing on screen uses the value
    IconStrip,  // the key icons are recoloured, then the page repainted
    Page,       // the page's keys
    StatusBar,  // the status-bar preview
    Dial,       // the editor's dimmer dial
    Switch,     // the editor's switch
};

// One control of the colour-theme editor and the theme value it edits.
struct ThemeControl {
    enum class Kind { Colour, Alpha, Radius };

    const char* name;  // the control's objectName
    Kind kind;
    int entry;    // colour or alpha index; the radius index for Kind::Radius
    int section;  // 1..5: the section whose panel holds the control
    ThemeRefresh refresh;
};
