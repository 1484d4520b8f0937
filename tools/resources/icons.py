"""Renders the stock icons: 40 x 40 palette tiles and the key panel strip."""

from PIL import Image, ImageDraw

import stock_icons as T
from canvas import CLEAR, Pen, keyed_bitmap, mix, reduce, rgb, rgba

# Colour that the canvas and the palette leave out: every icon bitmap has it in
# its lower-left pixel and round its tile.
KEY = (255, 0, 255)

ICON = 40
SS = 8            # supersampling of the tiles
STRIP_CELL = 90
STRIP_SS = 4


def _tile_roles(stem, style):
    tile, accent = T.STYLES[style]
    white = (255, 255, 255, 255)
    tint = (255, 255, 255, 70)
    if style == "climate":
        acc = rgba(T.CLIMATE_ACCENTS[stem])
        strokes = {"S": (236, 241, 246, 255), "A": acc, "F": (255, 255, 255, 40), "K": CLEAR}
        fills = {"F": (255, 255, 255, 40), "A": acc, "S": (236, 241, 246, 255), "K": CLEAR}
    elif style == "clear":
        grey = (120, 132, 146, 255)
        strokes = {"S": grey, "A": grey, "F": grey, "K": CLEAR}
        fills = {"F": CLEAR, "A": CLEAR, "S": grey, "K": CLEAR}
    else:
        acc = rgba(accent)
        strokes = {"S": white, "A": acc, "F": tint, "K": CLEAR}
        fills = {"F": tint, "A": acc, "S": white, "K": CLEAR}
    return strokes, fills


def _tile(size, style):
    """The rounded, softly shaded tile behind a glyph, supersampled."""
    img = Image.new("RGBA", (size, size), CLEAR)
    colour, _ = T.STYLES[style]
    if colour is None:
        return img
    base = rgb(colour)
    px = size // ICON
    box = (px * 1, px * 1, size - px * 1 - 1, size - px * 1 - 1)
    top, bottom = mix(base, (255, 255, 255), 0.16), mix(base, (0, 0, 0), 0.14)
    shade = Image.new("RGBA", (size, size))
    d = ImageDraw.Draw(shade)
    for y in range(size):
        d.line([(0, y), (size, y)], fill=mix(top, bottom, y / size) + (255,))
    mask = Image.new("L", (size, size), 0)
    ImageDraw.Draw(mask).rounded_rectangle(box, radius=9 * px, fill=255)
    img.paste(shade, (0, 0), mask)
    edge = mix(base, (0, 0, 0), 0.30) + (255,)
    ImageDraw.Draw(img).rounded_rectangle(box, radius=9 * px, outline=edge, width=px)
    return img


def render_icon(row):
    """The 40 x 40 palette bitmap of one table row, keyed on KEY."""
    _, stem, _, _, glyph, on, style = row
    size = ICON * SS
    img = _tile(size, style)
    layer = Image.new("RGBA", (size, size), CLEAR)
    strokes, fills = _tile_roles(stem, style)
    g = Pen(layer, 7 * SS, 7 * SS, 26 * SS, strokes, fills, width=7.5)
    glyph(g, on)
    img.alpha_composite(layer)
    small = reduce(img, (ICON, ICON))
    return keyed_bitmap(small, KEY)


def render_strip_cell(row):
    """One 90 x 90 cell of the key strip: opaque black lines, opaque white
    insides, the rest fully transparent (the panel recolours exactly black and
    white, so no blended pixel may remain)."""
    _, stem, _, _, glyph, on, style = row
    size = STRIP_CELL * STRIP_SS
    layer = Image.new("RGBA", (size, size), CLEAR)
    black, white = (0, 0, 0, 255), (255, 255, 255, 255)
    strokes = {"S": black, "A": black, "F": white, "K": CLEAR}
    fills = {"F": white, "A": white, "S": black, "K": CLEAR}
    g = Pen(layer, 16 * STRIP_SS, 16 * STRIP_SS, 58 * STRIP_SS, strokes, fills, width=7.5)
    glyph(g, on)
    small = reduce(layer, (STRIP_CELL, STRIP_CELL))
    out = Image.new("RGBA", small.size, CLEAR)
    src, dst = small.load(), out.load()
    for y in range(small.size[1]):
        for x in range(small.size[0]):
            r, gg, b, a = src[x, y]
            if a >= 128:
                dst[x, y] = black if (r + gg + b) < 3 * 128 else white
    return out


def render_strip(count=100):
    strip = Image.new("RGBA", (STRIP_CELL, STRIP_CELL * count), CLEAR)
    for n in range(count):
        row = T.strip_icon_for(n)
        if row is None or row[6] == "clear":
            continue
        strip.paste(render_strip_cell(row), (0, STRIP_CELL * n))
    return strip
