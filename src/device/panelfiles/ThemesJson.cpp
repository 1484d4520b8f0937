/*
 * Writes the themes file as text, line by line, through PanelTextFile. Each theme, in list order,
 * becomes a block keyed "theme<i>". The block holds the five icon colour slots, the icon radius,
 * colour slots 3 to 18, and then five picture names numbered i + 3. A slot the theme's vectors
 * lack is written with a fallback value instead of failing.
 */
#include "device/panelfiles/ThemesJson.h"

#include "core/Theme.h"
#include "device/panelfiles/PanelTextFile.h"

namespace {

// Colour slots in the order the file lists them: the icon colours, the radius, the rest.
constexpr int kIconSlots[] = {0, 1, 2, 19, 20};
// Slots 3..18 inclusive give 16 lines. Together with the five in kIconSlots, every slot from 0 to
// 20 is written exactly once.
constexpr int kFirstOtherSlot = 3;
constexpr int kLastOtherSlot = 18;

QByteArray memberLine(const QByteArray& key, const QByteArray& value)
{
    // Example: key "a" and value "1:2:3:255" give two tabs followed by "a" : "1:2:3:255". No comma
    // is added.
    return "\t\t\"" + key + "\" : \"" + value + "\"";
}

// A slot the theme lacks reads as its fresh value (black, opaque).
int slotValue(const std::vector<int>& values, int slot, int fallback)
{
    // Example: when colors has 19 entries, slots 19 and 20 take the fallback.
    return slot < int(values.size()) ? values[std::size_t(slot)] : fallback;
}

QByteArray colourText(const Theme& theme, int slot)
{
    // A missing slot is written as colour 0 with alpha 255, that is "0:0:0:255". Alpha passes
    // through Theme::boundedAlpha before it is written.
    const int colour = slotValue(theme.colors, slot, 0);
    return PanelTextFile::decimal(colour & 0xFF) + ':' + PanelTextFile::decimal((colour >> 8) & 0xFF) + ':' +
           PanelTextFile::decimal((colour >> 16) & 0xFF) + ':' +
           PanelTextFile::decimal(Theme::boundedAlpha(slotValue(theme.alpha, slot, 255)));
}

void colourLine(PanelTextFile& file, const Theme& theme, int slot)
{
    file.line(memberLine(Theme::colorKeys().at(std::size_t(slot)), colourText(theme, slot)));
}

}  // namespace

QByteArray ThemesJson::build(const std::vector<Theme>& themes)
{
    PanelTextFile file;
    file.line("{");
    for (std::size_t i = 0; i < themes.size(); ++i) {
        const Theme& theme = themes[i];
        // Theme 0 names Plano3.jpg and iconos_t3.png. These are the same numbers the builder uses
        // for theme backgrounds and the skin program uses for its sheets.
        const QByteArray n = PanelTextFile::decimal(qint64(i) + 3);
        file.line("\t\"theme" + PanelTextFile::decimal(qint64(i)) + "\" : {");
        for (const int slot : kIconSlots)
            colourLine(file, theme, slot);
        // The radius comes from the first entry of theme.radius, or 0 when that vector is empty,
        // and is bounded by Theme::boundedRadius. It is written unquoted, unlike the colours.
        file.line("\t\t\"icons_radius\" : " + PanelTextFile::decimal(Theme::boundedRadius(slotValue(theme.radius, 0, 0))));
        for (int slot = kFirstOtherSlot; slot <= kLastOtherSlot; ++slot)
            colourLine(file, theme, slot);
        file.line(memberLine("skin_iconos", "/iconos_t" + n + ".png"));
        file.line(memberLine("skin_iconos_especiales_vemtor", "/iconos_especiales_t" + n + ".png"));
        file.line(memberLine("skin_iconos_especiales_knx", "/iconos_especiales_knx_t" + n + ".png"));
        file.line(memberLine("skin_background", "Plano" + n + ".jpg"));
        file.line(memberLine("skin_background_blur", "Plano" + n + "_blur.jpg"));
        // Only the last theme's closing brace has no comma. With no themes, the file is just "{"
        // and "}".
        file.line(i + 1 == themes.size() ? "\t}" : "\t},");
    }
    file.line("}");
    return file.bytes();
}
