"""Colour themes of the key panel: the three default themes and the demo
themes offered by "Importar tema de apariencia".

A colour value is written red:green:blue:alpha. For the key frame border
(icons_line) and the status bar (panel_bg) the alpha only switches the part on
(not 0) or off (0); for icons_bg, slider_bg and switch_bg it is the opacity.
"""

# File keys in write order; the first 22 form a single-theme file.
COLOUR_KEYS = ["icons_line", "icons_bg", "icons_color", "icons_stroke", "icons_fill"]
PANEL_KEYS = ["panel_bg", "panel_text", "slider_bg", "slider_c1_on", "slider_c1_off", "slider_c2_on",
              "slider_c2_off", "slider_text_on", "slider_text_off", "switch_bg", "switch_c1_on",
              "switch_c1_off", "switch_c2_on", "switch_c2_off", "switch_text_on", "switch_text_off"]


def _theme(line, bg, colour, stroke, fill, radius, panel_bg, text, slider_bg, accent, accent_soft,
           track, track_soft, text_on, text_off, switch_bg, knob_off):
    return {
        "icons_line": line, "icons_bg": bg, "icons_color": colour, "icons_stroke": stroke,
        "icons_fill": fill, "icons_radius": radius, "panel_bg": panel_bg, "panel_text": text,
        "slider_bg": slider_bg, "slider_c1_on": accent, "slider_c1_off": track,
        "slider_c2_on": accent_soft, "slider_c2_off": track_soft, "slider_text_on": text_on,
        "slider_text_off": text_off, "switch_bg": switch_bg, "switch_c1_on": accent,
        "switch_c1_off": knob_off, "switch_c2_on": accent_soft, "switch_c2_off": track_soft,
        "switch_text_on": text_on, "switch_text_off": text_off,
    }


# (name, values): Graphite (dark), Daylight (light), Ocean (blue).
DEFAULT_THEMES = [
    ("Graphite", _theme(
        line=(74, 82, 96, 255), bg=(30, 34, 42, 200), colour=(232, 235, 240, 255),
        stroke=(242, 244, 247, 255), fill=(62, 70, 84, 255), radius=14,
        panel_bg=(18, 21, 26, 255), text=(236, 239, 244, 255), slider_bg=(30, 34, 42, 220),
        accent=(255, 163, 42, 255), accent_soft=(255, 206, 130, 255), track=(70, 76, 88, 255),
        track_soft=(48, 53, 63, 255), text_on=(255, 255, 255, 255), text_off=(150, 157, 169, 255),
        switch_bg=(30, 34, 42, 220), knob_off=(98, 105, 118, 255))),
    ("Daylight", _theme(
        line=(206, 211, 219, 255), bg=(255, 255, 255, 225), colour=(38, 44, 54, 255),
        stroke=(36, 42, 52, 255), fill=(226, 234, 244, 255), radius=16,
        panel_bg=(246, 247, 249, 255), text=(30, 34, 40, 255), slider_bg=(255, 255, 255, 230),
        accent=(0, 122, 255, 255), accent_soft=(128, 186, 255, 255), track=(208, 213, 221, 255),
        track_soft=(232, 235, 240, 255), text_on=(30, 34, 40, 255), text_off=(138, 145, 156, 255),
        switch_bg=(255, 255, 255, 230), knob_off=(186, 192, 202, 255))),
    ("Ocean", _theme(
        line=(84, 136, 206, 255), bg=(14, 40, 82, 205), colour=(222, 236, 255, 255),
        stroke=(236, 245, 255, 255), fill=(36, 84, 150, 255), radius=12,
        panel_bg=(8, 28, 60, 255), text=(222, 236, 255, 255), slider_bg=(14, 40, 82, 220),
        accent=(62, 198, 255, 255), accent_soft=(152, 226, 255, 255), track=(38, 70, 112, 255),
        track_soft=(26, 54, 94, 255), text_on=(255, 255, 255, 255), text_off=(138, 168, 208, 255),
        switch_bg=(14, 40, 82, 220), knob_off=(70, 102, 146, 255))),
]

# Further themes offered in "Demo Themes" next to the three defaults.
DEMO_THEMES = DEFAULT_THEMES + [
    ("Forest", _theme(
        line=(88, 128, 98, 255), bg=(22, 44, 32, 205), colour=(226, 240, 230, 255),
        stroke=(236, 246, 238, 255), fill=(46, 92, 64, 255), radius=18,
        panel_bg=(14, 32, 22, 255), text=(226, 240, 230, 255), slider_bg=(22, 44, 32, 220),
        accent=(124, 214, 120, 255), accent_soft=(190, 238, 180, 255), track=(52, 84, 64, 255),
        track_soft=(36, 64, 48, 255), text_on=(255, 255, 255, 255), text_off=(150, 180, 160, 255),
        switch_bg=(22, 44, 32, 220), knob_off=(84, 118, 96, 255))),
    ("Sunset", _theme(
        line=(0, 0, 0, 0), bg=(58, 30, 40, 190), colour=(255, 236, 222, 255),
        stroke=(255, 244, 236, 255), fill=(150, 66, 70, 255), radius=45,
        panel_bg=(40, 20, 30, 255), text=(255, 236, 222, 255), slider_bg=(58, 30, 40, 220),
        accent=(255, 120, 84, 255), accent_soft=(255, 186, 150, 255), track=(96, 56, 66, 255),
        track_soft=(74, 42, 52, 255), text_on=(255, 255, 255, 255), text_off=(200, 160, 160, 255),
        switch_bg=(58, 30, 40, 220), knob_off=(126, 86, 96, 255))),
]


def _value(v):
    if isinstance(v, int):
        return str(v)
    return ":".join(str(c) for c in v)


def _keys(theme, indent):
    lines = []
    for key in COLOUR_KEYS + ["icons_radius"] + PANEL_KEYS:
        lines.append("%s<%s>%s</%s>" % (indent, key, _value(theme[key]), key))
    return lines


def default_themes_xml():
    """The default-themes file: root Themes, Theme0..Theme2 with all 24 keys."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<Themes>"]
    for i, (_, theme) in enumerate(DEFAULT_THEMES):
        out.append("  <Theme%d>" % i)
        out += _keys(theme, "    ")
        out.append("    <skin_iconos>Iconos_White.png</skin_iconos>")
        out.append("    <background></background>")
        out.append("  </Theme%d>" % i)
    out.append("</Themes>")
    return "\n".join(out) + "\n"


def single_theme_xml(theme):
    """A single-theme file as the program exports it: root Theme, 22 keys."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<Theme>"]
    out += _keys(theme, "  ")
    out.append("</Theme>")
    return "\n".join(out) + "\n"
