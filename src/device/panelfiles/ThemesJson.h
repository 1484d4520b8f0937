#pragma once

#include <QByteArray>
#include <vector>

struct Theme;

// "themes_custom.json", the Lumiq panel's styles: per theme its colours as
// "red:green:blue:alpha", the icon frame radius and the names of its pictures
// (theme i names the pictures numbered i + 3). Tab-indented, CR LF lines, and
// no commas between the members of a theme: the panel reads exactly this form.
class ThemesJson {
public:
    static QByteArray build(const std::vector<Theme>& themes);
};
