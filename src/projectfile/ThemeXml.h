#pragma once

#include "core/Theme.h"

#include <pugixml.hpp>
#include <vector>

// The XML form of a colour theme, shared by the project's "Themes" section, the
// default-themes file and the single-theme file. A colour is written
// "red:green:blue:alpha"; keys are looked up by name, so their order is free.
class ThemeXml {
public:
    // Appends the colour keys and icons_radius (and, with `withFiles`, skin_iconos
    // and background) of `theme` under `node`, in the file order.
    static void writeTheme(pugi::xml_node node, const Theme& theme, bool withFiles);

    // Reads the same keys from `node` into `theme`; each key on its own, so a
    // missing or malformed key leaves that value as it was.
    static void readTheme(pugi::xml_node node, Theme& theme, bool withFiles);

    // "Theme0", "Theme1", ... under `node`, one per theme, all keys.
    static void writeThemes(pugi::xml_node node, const std::vector<Theme>& themes);

    // Reads Theme0, Theme1, ... in turn; stops at the first one missing.
    static void readThemes(pugi::xml_node node, std::vector<Theme>& themes);
};
