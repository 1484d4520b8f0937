#include "core/Theme.h"

#include <algorithm>

const std::array<const char*, Theme::kColorCount>& Theme::colorKeys()
{
    static const std::array<const char*, kColorCount> keys = {
        "icons_line",     "icons_bg",        "icons_color",    "panel_bg",       "panel_text",
        "slider_bg",      "slider_c1_on",    "slider_c1_off",  "slider_c2_on",   "slider_c2_off",
        "slider_text_on", "slider_text_off", "switch_bg",      "switch_c1_on",   "switch_c1_off",
        "switch_c2_on",   "switch_c2_off",   "switch_text_on", "switch_text_off", "icons_stroke",
        "icons_fill"};
    return keys;
}

int Theme::boundedAlpha(int alpha)
{
    return std::clamp(alpha, 0, kMaxAlpha);
}

int Theme::boundedRadius(int radius)
{
    return std::clamp(radius, 0, kMaxRadius);
}

void Theme::bound()
{
    for (int& value : alpha)
        value = boundedAlpha(value);
    if (!radius.empty())
        radius[0] = boundedRadius(radius[0]);
}
