#!/usr/bin/python3
"""Draws every picture and data file of the application folder's resources.

Run from anywhere with Debian's Python 3 and Pillow (python3-pil) and the
DejaVu fonts (fonts-dejavu-core):

    /usr/bin/python3 tools/resources/generate_resources.py

It rewrites resources/ and the generated table of src/core/StockIcons.cpp.
Nothing is downloaded; the output is the same on every run.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import icons  # noqa: E402
import logic_gates  # noqa: E402
import pictures  # noqa: E402
import remote_desktop  # noqa: E402
import scenes  # noqa: E402
import stock_icons as T  # noqa: E402
import themes  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "resources")
STOCK_ICONS_CPP = os.path.join(ROOT, "src", "core", "StockIcons.cpp")
JPEG_QUALITY = 90


def _path(*parts):
    p = os.path.join(OUT, *parts)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    return p


def _bmp(img, *parts):
    img.convert("RGB").save(_path(*parts), "BMP")


def _jpeg(img, *parts):
    img.convert("RGB").save(_path(*parts), "JPEG", quality=JPEG_QUALITY, optimize=True)


def _text(text, *parts):
    with open(_path(*parts), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def stock_icon_pictures():
    for row in T.ICONS + T.CHOOSER_ONLY:
        _bmp(icons.render_icon(row), "Iconos bmp", row[1] + ".bmp")
    for _, stem, w, h in T.PANEL_PALETTE:
        _bmp(pictures.designer_picture(stem, w, h), "Iconos bmp", stem + ".bmp")
    icons.render_strip().save(_path("Resources", "iconos_bw.png"), "PNG", optimize=True)


def window_pictures():
    _bmp(pictures.thermostat_row(), "Resources", "row.bmp")
    _bmp(pictures.screensaver_switch(True), "Resources", "Screensaver_on.bmp")
    _bmp(pictures.screensaver_switch(False), "Resources", "Screensaver_off.bmp")
    for stem in pictures.BUTTONS:
        for lang in ("es", "en"):
            _bmp(pictures.localised_button(stem, lang), "Resources", "button_%s_%s.bmp" % (stem, lang))
    _jpeg(pictures.image_not_available(), "Resources", "bacground_image_not_available.jpg")
    pictures.logo().save(_path("Resources", "logo.png"), "PNG", optimize=True)
    remote_desktop_pictures()
    logic_gate_pictures()


def logic_gate_pictures():
    for code in range(len(logic_gates.NAMES)):
        _png_1x_2x(lambda scale: logic_gates.gate_picture(code, scale), "gate_%d" % code)
    _png_1x_2x(lambda scale: logic_gates.line_piece(True, scale), "gate_line_h")
    _png_1x_2x(lambda scale: logic_gates.line_piece(False, scale), "gate_line_v")


def _png_1x_2x(draw, stem):
    """`draw(scale)` saved as Resources/<stem>.png and Resources/<stem>@2x.png."""
    draw(1).save(_path("Resources", stem + ".png"), "PNG", optimize=True)
    draw(2).save(_path("Resources", stem + "@2x.png"), "PNG", optimize=True)


def remote_desktop_pictures():
    _png_1x_2x(remote_desktop.device_frame, "remote_frame")
    for direction in ("up", "down", "left", "right"):
        _png_1x_2x(lambda scale: remote_desktop.swipe_arrow(direction, scale), "remote_arrow_" + direction)


def theme_files():
    _text(themes.default_themes_xml(), "Resources", "default_theme_values.xml")
    for name, theme in themes.DEMO_THEMES:
        _text(themes.single_theme_xml(theme), "Demo Themes", name + ".xml")


def backgrounds():
    _jpeg(scenes.apartment(), "Demo BGs", "apartment.jpg")
    _jpeg(scenes.house(), "Demo BGs", "house.jpg")
    _jpeg(scenes.office(), "Demo BGs", "office.jpg")
    for kind in ("graphite", "daylight", "ocean"):
        _jpeg(scenes.lumiq_background(kind), "Demo BGs", "lumiq_%s.jpg" % kind)
    for name, draw in (("living_room", scenes.living_room), ("kitchen", scenes.kitchen),
                       ("bedroom", scenes.bedroom), ("bathroom", scenes.bathroom)):
        _jpeg(draw(), "Yatu Backgrounds", "Rooms", name + ".jpg")
    for name, colour in scenes.COLOURS:
        _jpeg(scenes.colour_background(colour), "Yatu Backgrounds", "Colors", name + ".jpg")


BEGIN = "// BEGIN GENERATED TABLE (tools/resources/generate_resources.py)"
END = "// END GENERATED TABLE"


def stock_icons_table():
    """The C++ table between the markers of src/core/StockIcons.cpp."""
    lines = [BEGIN, "// clang-format off", "const StockIcon kStockIcons[] = {"]
    for (tag, stem, cat, meaning, *_), (r, c) in zip(T.ICONS, T.cells()):
        lines.append('    {%2d, "%s", %d, %d, %d},%s// %s' % (
            tag, stem, cat, r, c, " " * max(1, 18 - len(stem)), meaning))
    lines.append("};")
    cell = dict(zip((row[1] for row in T.ICONS), T.cells()))[T.CHOOSER_ONLY_CELL]
    lines.append("")
    lines.append("// Offered by the icon chooser only, on the cell of %s." % T.CHOOSER_ONLY_CELL)
    lines.append("const StockIcon kChooserOnlyIcons[] = {")
    for tag, stem, cat, meaning, *_ in T.CHOOSER_ONLY:
        lines.append('    {%2d, "%s", %d, %d, %d},  // %s' % (tag, stem, cat, cell[0], cell[1], meaning))
    lines.append("};")
    lines.append("")
    lines.append("const PanelPaletteItem kPanelPalette[] = {")
    for tag, stem, w, h in T.PANEL_PALETTE:
        lines.append('    {%d, "%s", %d, %d},' % (tag, stem, w, h))
    lines.append("};")
    lines.append("")
    lines.append("const char* const kCategoryNames[] = {%s};" %
                 ", ".join('"%s"' % n for n in T.CATEGORIES))
    lines.append("// clang-format on")
    lines.append(END)
    return "\n".join(lines)


def write_stock_icons_cpp():
    with open(STOCK_ICONS_CPP, encoding="utf-8") as f:
        text = f.read()
    start, end = text.index(BEGIN), text.index(END) + len(END)
    new = text[:start] + stock_icons_table() + text[end:]
    if new != text:
        with open(STOCK_ICONS_CPP, "w", encoding="utf-8", newline="\n") as f:
            f.write(new)


def main():
    stock_icon_pictures()
    window_pictures()
    theme_files()
    backgrounds()
    write_stock_icons_cpp()
    print("resources written to", OUT)


if __name__ == "__main__":
    main()
