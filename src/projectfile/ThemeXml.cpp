#include "projectfile/ThemeXml.h"

#include "core/TextSplitting.h"
#include "projectfile/ProjectXml.h"

#include <QByteArray>
#include <QStringList>

namespace {

constexpr int kRadiusKey = -1;

struct ThemeKey {
    const char* name;
    int slot;  // colour slot, or kRadiusKey for the icon frame radius
};

// File order: slots 19 and 20 follow slot 2, then the radius, then slots 3..18.
constexpr ThemeKey kKeys[] = {
    {"icons_line", 0},       {"icons_bg", 1},          {"icons_color", 2},     {"icons_stroke", 19},
    {"icons_fill", 20},      {"icons_radius", kRadiusKey}, {"panel_bg", 3},    {"panel_text", 4},
    {"slider_bg", 5},        {"slider_c1_on", 6},      {"slider_c1_off", 7},   {"slider_c2_on", 8},
    {"slider_c2_off", 9},    {"slider_text_on", 10},   {"slider_text_off", 11}, {"switch_bg", 12},
    {"switch_c1_on", 13},    {"switch_c1_off", 14},    {"switch_c2_on", 15},   {"switch_c2_off", 16},
    {"switch_text_on", 17},  {"switch_text_off", 18},
};

QString colourText(const Theme& theme, int slot)
{
    if (size_t(slot) >= theme.colors.size() || size_t(slot) >= theme.alpha.size())
        return QString();
    const int colour = theme.colors[size_t(slot)];
    return QStringLiteral("%1:%2:%3:%4")
        .arg(colour & 0xFF)
        .arg((colour >> 8) & 0xFF)
        .arg((colour >> 16) & 0xFF)
        .arg(theme.alpha[size_t(slot)]);
}

// "r:g:b:a": the colour needs the first three parts, the alpha only the fourth.
void readColour(const QString& text, Theme& theme, int slot)
{
    if (size_t(slot) >= theme.colors.size() || size_t(slot) >= theme.alpha.size())
        return;
    const QStringList parts = splitText(text, QStringLiteral(":"));
    if (parts.size() < 3)
        return;
    const std::optional<int> red = ProjectXml::parseInt(parts[0]);
    const std::optional<int> green = ProjectXml::parseInt(parts[1]);
    const std::optional<int> blue = ProjectXml::parseInt(parts[2]);
    if (!red || !green || !blue)
        return;
    theme.colors[size_t(slot)] = ((*blue & 0xFF) << 16) | ((*green & 0xFF) << 8) | (*red & 0xFF);
    if (parts.size() < 4)
        return;
    if (const std::optional<int> alpha = ProjectXml::parseInt(parts[3]))
        theme.alpha[size_t(slot)] = *alpha;
}

}  // namespace

void ThemeXml::writeTheme(pugi::xml_node node, const Theme& theme, bool withFiles)
{
    for (const ThemeKey& key : kKeys) {
        if (key.slot == kRadiusKey)
            ProjectXml::appendInt(node, key.name, theme.radius.empty() ? 0 : theme.radius[0]);
        else
            ProjectXml::appendText(node, key.name, colourText(theme, key.slot));
    }
    if (!withFiles)
        return;
    ProjectXml::appendText(node, "skin_iconos", theme.skin_iconos);
    ProjectXml::appendText(node, "background", theme.background);
}

void ThemeXml::readTheme(pugi::xml_node node, Theme& theme, bool withFiles)
{
    if (!node)
        return;
    for (const ThemeKey& key : kKeys) {
        const std::optional<QString> text = ProjectXml::childText(node, key.name);
        if (!text)
            continue;
        if (key.slot == kRadiusKey) {
            const std::optional<int> radius = ProjectXml::parseInt(*text);
            if (radius && !theme.radius.empty())
                theme.radius[0] = *radius;
        } else {
            readColour(*text, theme, key.slot);
        }
    }
    if (!withFiles)
        return;
    ProjectXml::readText(node, "skin_iconos", theme.skin_iconos);
    ProjectXml::readText(node, "background", theme.background);
}

void ThemeXml::writeThemes(pugi::xml_node node, const std::vector<Theme>& themes)
{
    for (size_t i = 0; i < themes.size(); ++i) {
        const QByteArray name = "Theme" + QByteArray::number(qulonglong(i));
        writeTheme(node.append_child(name.constData()), themes[i], true);
    }
}

void ThemeXml::readThemes(pugi::xml_node node, std::vector<Theme>& themes)
{
    if (!node)
        return;
    for (size_t i = 0; i < themes.size(); ++i) {
        const QByteArray name = "Theme" + QByteArray::number(qulonglong(i));
        const pugi::xml_node theme = node.child(name.constData());
        if (!theme)
            return;  // this theme and the later ones stay as they were
        readTheme(theme, themes[i], true);
    }
}
