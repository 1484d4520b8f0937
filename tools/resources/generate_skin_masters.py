#!/usr/bin/env python3
"""Draws the black-and-white master sheets of the Lumiq icon skins.

The skin program (src/device/tools/skins) recolours these masters into a
theme's three icon sheets: every pixel's grey level chooses between the
theme's stroke colour (black) and fill colour (white), mixed in between for
the anti-aliased edges, and its alpha is kept. Transparent pixels stay
transparent.

Output, into resources/Resources/ (run from anywhere):

  skin_master_iconos.png                 640 x 640: 10 columns x 10 rows of
                                         64 x 64 cells; cell k (row k // 10,
                                         column k % 10) is the icon of palette
                                         number k (0..99). The twenty glyphs
                                         below repeat every twenty numbers;
                                         each group of twenty has its own
                                         frame (none, circle, rounded square,
                                         diamond, double ring).
  skin_master_extras.png      512 x 128: 8 columns x 2 rows of
                                         64 x 64 cells, in this order: home,
                                         back, settings, up, down, left,
                                         right, plus; minus, accept, close,
                                         clock, calendar, menu, information,
                                         warning.
  skin_master_knx_extras.png  512 x 64: 8 cells of 64 x 64, the
                                         thermostat modes: cooling, heating,
                                         automatic, economy, fan, comfort,
                                         stand-by, frost protection.

Every glyph is drawn at four times the size and reduced, so edges are grey.
Needs Pillow (Debian python3-pil).
"""

import math
import os

from PIL import Image, ImageDraw

CELL = 64
SCALE = 4
BIG = CELL * SCALE
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
LINE = 3 * SCALE  # stroke width in supersampled pixels

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Resources")


def p(x, y):
    """A point given in cell pixels (0..64), scaled to the drawing."""
    return (x * SCALE, y * SCALE)


def box(x0, y0, x1, y1):
    return [x0 * SCALE, y0 * SCALE, x1 * SCALE, y1 * SCALE]


def poly(points):
    return [p(x, y) for x, y in points]


# --- glyphs: each draws into a supersampled cell -------------------------

def bulb(d):
    d.ellipse(box(20, 8, 44, 34), fill=WHITE, outline=BLACK, width=LINE)
    d.rectangle(box(26, 34, 38, 46), fill=WHITE, outline=BLACK, width=LINE)
    d.line([p(26, 50), p(38, 50)], fill=BLACK, width=LINE)


def bulb_on(d):
    bulb(d)
    for angle in (200, 240, 270, 300, 340):
        a = math.radians(angle)
        d.line([p(32 + 17 * math.cos(a), 21 + 17 * math.sin(a)), p(32 + 24 * math.cos(a), 21 + 24 * math.sin(a))],
               fill=BLACK, width=LINE)


def plug(d):
    d.rounded_rectangle(box(18, 22, 46, 46), radius=6 * SCALE, fill=WHITE, outline=BLACK, width=LINE)
    d.line([p(26, 10), p(26, 22)], fill=BLACK, width=LINE)
    d.line([p(38, 10), p(38, 22)], fill=BLACK, width=LINE)
    d.line([p(32, 46), p(32, 56)], fill=BLACK, width=LINE)


def blind(d):
    d.rectangle(box(14, 10, 50, 54), fill=WHITE, outline=BLACK, width=LINE)
    for y in range(18, 52, 8):
        d.line([p(16, y), p(48, y)], fill=BLACK, width=SCALE * 2)


def blind_open(d):
    d.rectangle(box(14, 10, 50, 54), fill=WHITE, outline=BLACK, width=LINE)
    d.rectangle(box(14, 10, 50, 22), fill=BLACK)


def thermometer(d):
    d.rounded_rectangle(box(27, 8, 37, 42), radius=5 * SCALE, fill=WHITE, outline=BLACK, width=LINE)
    d.ellipse(box(22, 38, 42, 56), fill=WHITE, outline=BLACK, width=LINE)
    d.ellipse(box(27, 43, 37, 51), fill=BLACK)
    d.line([p(32, 20), p(32, 44)], fill=BLACK, width=LINE)


def speaker(d):
    d.polygon(poly([(12, 24), (22, 24), (34, 12), (34, 52), (22, 40), (12, 40)]), fill=WHITE, outline=BLACK)
    d.line(poly([(12, 24), (22, 24), (34, 12), (34, 52), (22, 40), (12, 40), (12, 24)]), fill=BLACK, width=LINE)


def speaker_waves(d):
    speaker(d)
    d.arc(box(30, 20, 46, 44), -50, 50, fill=BLACK, width=LINE)
    d.arc(box(30, 12, 54, 52), -50, 50, fill=BLACK, width=LINE)


def fan(d):
    d.ellipse(box(10, 10, 54, 54), fill=WHITE, outline=BLACK, width=LINE)
    for angle in (0, 120, 240):
        a = math.radians(angle)
        c = (32 + 11 * math.cos(a), 32 + 11 * math.sin(a))
        d.ellipse(box(c[0] - 7, c[1] - 7, c[0] + 7, c[1] + 7), fill=BLACK)
    d.ellipse(box(29, 29, 35, 35), fill=WHITE)


def door(d):
    d.rectangle(box(18, 8, 46, 56), fill=WHITE, outline=BLACK, width=LINE)
    d.ellipse(box(37, 31, 43, 37), fill=BLACK)


def window(d):
    d.rectangle(box(12, 12, 52, 52), fill=WHITE, outline=BLACK, width=LINE)
    d.line([p(32, 12), p(32, 52)], fill=BLACK, width=LINE)
    d.line([p(12, 32), p(52, 32)], fill=BLACK, width=LINE)


def camera(d):
    d.rounded_rectangle(box(8, 20, 44, 46), radius=4 * SCALE, fill=WHITE, outline=BLACK, width=LINE)
    d.polygon(poly([(44, 28), (56, 20), (56, 46), (44, 38)]), fill=BLACK)
    d.ellipse(box(18, 27, 30, 39), outline=BLACK, width=LINE)


def star(d):
    points = []
    for i in range(10):
        r = 24 if i % 2 == 0 else 10
        a = math.radians(-90 + 36 * i)
        points.append((32 + r * math.cos(a), 33 + r * math.sin(a)))
    d.polygon(poly(points), fill=WHITE)
    d.line(poly(points + [points[0]]), fill=BLACK, width=LINE, joint="curve")


def sun(d):
    d.ellipse(box(20, 20, 44, 44), fill=WHITE, outline=BLACK, width=LINE)
    for i in range(8):
        a = math.radians(45 * i)
        d.line([p(32 + 16 * math.cos(a), 32 + 16 * math.sin(a)), p(32 + 26 * math.cos(a), 32 + 26 * math.sin(a))],
               fill=BLACK, width=LINE)


def moon(d):
    d.ellipse(box(12, 10, 52, 54), fill=WHITE, outline=BLACK, width=LINE)
    d.ellipse(box(24, 4, 60, 44), fill=(0, 0, 0, 0))


def drop(d):
    d.polygon(poly([(32, 8), (46, 32), (18, 32)]), fill=WHITE)
    d.ellipse(box(18, 24, 46, 54), fill=WHITE, outline=BLACK, width=LINE)
    d.line([p(32, 8), p(19, 33)], fill=BLACK, width=LINE)
    d.line([p(32, 8), p(45, 33)], fill=BLACK, width=LINE)


def flame(d):
    outline = [(32, 6), (44, 24), (46, 40), (40, 52), (32, 56), (24, 52), (18, 40), (22, 26), (28, 32)]
    d.polygon(poly(outline), fill=WHITE)
    d.line(poly(outline + [outline[0]]), fill=BLACK, width=LINE, joint="curve")
    d.ellipse(box(27, 40, 37, 52), fill=BLACK)


def snowflake(d):
    for i in range(3):
        a = math.radians(60 * i + 90)
        d.line([p(32 + 24 * math.cos(a), 32 + 24 * math.sin(a)), p(32 - 24 * math.cos(a), 32 - 24 * math.sin(a))],
               fill=BLACK, width=LINE)
    d.ellipse(box(27, 27, 37, 37), fill=WHITE, outline=BLACK, width=SCALE * 2)


def lock(d):
    d.arc(box(20, 8, 44, 36), 180, 360, fill=BLACK, width=LINE)
    d.line([p(21, 22), p(21, 28)], fill=BLACK, width=LINE)
    d.line([p(43, 22), p(43, 28)], fill=BLACK, width=LINE)
    d.rounded_rectangle(box(14, 28, 50, 56), radius=4 * SCALE, fill=WHITE, outline=BLACK, width=LINE)
    d.ellipse(box(29, 37, 35, 43), fill=BLACK)


def power(d):
    d.arc(box(12, 12, 52, 52), -60, 240, fill=BLACK, width=LINE)
    d.line([p(32, 6), p(32, 32)], fill=BLACK, width=LINE)


def chart(d):
    d.rectangle(box(10, 10, 54, 54), fill=WHITE, outline=BLACK, width=LINE)
    for x, h in ((18, 14), (28, 26), (38, 20), (48, 34)):
        d.rectangle(box(x - 3, 50 - h, x + 3, 50), fill=BLACK)


GLYPHS = [bulb, bulb_on, plug, blind, blind_open, thermometer, speaker, speaker_waves, fan, door,
          window, camera, star, sun, moon, drop, flame, snowflake, lock, chart]


def no_frame(d):
    pass


def circle_frame(d):
    d.ellipse(box(1, 1, 63, 63), outline=BLACK, width=SCALE * 2)


def square_frame(d):
    d.rounded_rectangle(box(1, 1, 63, 63), radius=10 * SCALE, outline=BLACK, width=SCALE * 2)


def diamond_frame(d):
    d.line(poly([(32, 1), (63, 32), (32, 63), (1, 32), (32, 1)]), fill=BLACK, width=SCALE * 2)


def double_ring(d):
    d.ellipse(box(1, 1, 63, 63), outline=BLACK, width=SCALE)
    d.ellipse(box(4, 4, 60, 60), outline=BLACK, width=SCALE)


FRAMES = [no_frame, circle_frame, square_frame, diamond_frame, double_ring]


# --- special icons ----------------------------------------------------------

def home(d):
    d.polygon(poly([(32, 8), (56, 30), (8, 30)]), fill=WHITE, outline=BLACK)
    d.line(poly([(8, 30), (32, 8), (56, 30)]), fill=BLACK, width=LINE)
    d.rectangle(box(16, 30, 48, 56), fill=WHITE, outline=BLACK, width=LINE)
    d.rectangle(box(27, 40, 37, 56), fill=BLACK)


def arrow(direction):
    def draw(d):
        shapes = {
            "left": [(40, 10), (18, 32), (40, 54)],
            "right": [(24, 10), (46, 32), (24, 54)],
            "up": [(10, 40), (32, 18), (54, 40)],
            "down": [(10, 24), (32, 46), (54, 24)],
        }
        d.line(poly(shapes[direction]), fill=BLACK, width=LINE + SCALE, joint="curve")
    return draw


def back(d):
    d.arc(box(14, 16, 54, 52), 270, 90, fill=BLACK, width=LINE)
    d.line([p(34, 16), p(14, 16)], fill=BLACK, width=LINE)
    d.polygon(poly([(8, 16), (20, 8), (20, 24)]), fill=BLACK)
    d.line([p(34, 52), p(16, 52)], fill=BLACK, width=LINE)


def settings(d):
    for i in range(8):
        a = math.radians(45 * i)
        d.line([p(32, 32), p(32 + 24 * math.cos(a), 32 + 24 * math.sin(a))], fill=BLACK, width=LINE * 2)
    d.ellipse(box(14, 14, 50, 50), fill=WHITE, outline=BLACK, width=LINE)
    d.ellipse(box(26, 26, 38, 38), fill=BLACK)


def plus(d):
    d.line([p(32, 12), p(32, 52)], fill=BLACK, width=LINE + SCALE)
    d.line([p(12, 32), p(52, 32)], fill=BLACK, width=LINE + SCALE)


def minus(d):
    d.line([p(12, 32), p(52, 32)], fill=BLACK, width=LINE + SCALE)


def accept(d):
    d.line(poly([(12, 34), (26, 48), (52, 16)]), fill=BLACK, width=LINE + SCALE, joint="curve")


def close(d):
    d.line([p(14, 14), p(50, 50)], fill=BLACK, width=LINE + SCALE)
    d.line([p(50, 14), p(14, 50)], fill=BLACK, width=LINE + SCALE)


def clock(d):
    d.ellipse(box(8, 8, 56, 56), fill=WHITE, outline=BLACK, width=LINE)
    d.line([p(32, 32), p(32, 16)], fill=BLACK, width=LINE)
    d.line([p(32, 32), p(44, 38)], fill=BLACK, width=LINE)


def calendar(d):
    d.rectangle(box(10, 14, 54, 54), fill=WHITE, outline=BLACK, width=LINE)
    d.rectangle(box(10, 14, 54, 24), fill=BLACK)
    for row in range(3):
        for col in range(4):
            x, y = 17 + col * 10, 30 + row * 8
            d.rectangle(box(x, y, x + 5, y + 4), fill=BLACK)


def menu(d):
    for y in (18, 32, 46):
        d.line([p(12, y), p(52, y)], fill=BLACK, width=LINE + SCALE)


def information(d):
    d.ellipse(box(8, 8, 56, 56), fill=WHITE, outline=BLACK, width=LINE)
    d.ellipse(box(29, 15, 35, 21), fill=BLACK)
    d.line([p(32, 27), p(32, 48)], fill=BLACK, width=LINE + SCALE)


def warning(d):
    d.polygon(poly([(32, 8), (58, 54), (6, 54)]), fill=WHITE)
    d.line(poly([(32, 8), (58, 54), (6, 54), (32, 8)]), fill=BLACK, width=LINE, joint="curve")
    d.line([p(32, 22), p(32, 40)], fill=BLACK, width=LINE)
    d.ellipse(box(29, 44, 35, 50), fill=BLACK)


SPECIAL = [home, back, settings, arrow("up"), arrow("down"), arrow("left"), arrow("right"), plus,
           minus, accept, close, clock, calendar, menu, information, warning]


# --- thermostat modes -------------------------------------------------------

def automatic(d):
    d.ellipse(box(8, 8, 56, 56), fill=WHITE, outline=BLACK, width=LINE)
    d.line(poly([(20, 48), (32, 16), (44, 48)]), fill=BLACK, width=LINE)
    d.line([p(25, 36), p(39, 36)], fill=BLACK, width=LINE)


def economy(d):
    leaf = [(12, 52), (14, 30), (28, 14), (52, 10), (48, 34), (34, 50)]
    d.polygon(poly(leaf), fill=WHITE)
    d.line(poly(leaf + [leaf[0]]), fill=BLACK, width=LINE, joint="curve")
    d.line([p(12, 52), p(44, 20)], fill=BLACK, width=SCALE * 2)


def protection(d):
    shield = [(32, 6), (54, 14), (50, 38), (32, 58), (14, 38), (10, 14)]
    d.polygon(poly(shield), fill=WHITE)
    d.line(poly(shield + [shield[0]]), fill=BLACK, width=LINE, joint="curve")
    d.line([p(32, 18), p(32, 46)], fill=BLACK, width=SCALE * 2)
    d.line([p(20, 32), p(44, 32)], fill=BLACK, width=SCALE * 2)


KNX = [snowflake, flame, automatic, economy, fan, sun, moon, protection]


# --- sheets -----------------------------------------------------------------

def cell(*painters):
    big = Image.new("RGBA", (BIG, BIG), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    for paint in painters:
        paint(d)
    return big.resize((CELL, CELL), Image.LANCZOS)


def sheet(cells, columns):
    rows = (len(cells) + columns - 1) // columns
    out = Image.new("RGBA", (columns * CELL, rows * CELL), (0, 0, 0, 0))
    for k, picture in enumerate(cells):
        out.paste(picture, ((k % columns) * CELL, (k // columns) * CELL))
    return out


def grey_only(image):
    """Masters hold grey levels only: the red, green and blue of a pixel agree."""
    pixels = image.load()
    for y in range(image.height):
        for x in range(image.width):
            r, g, b, a = pixels[x, y]
            level = (r + g + b) // 3
            pixels[x, y] = (level, level, level, a)
    return image


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    icons = [cell(FRAMES[k // len(GLYPHS)], GLYPHS[k % len(GLYPHS)]) for k in range(100)]
    sheets = {
        "skin_master_iconos.png": sheet(icons, 10),
        "skin_master_extras.png": sheet([cell(g) for g in SPECIAL], 8),
        "skin_master_knx_extras.png": sheet([cell(g) for g in KNX], 8),
    }
    for name, image in sheets.items():
        grey_only(image).save(os.path.join(OUT_DIR, name), optimize=True)
        print("wrote", name, image.size)


if __name__ == "__main__":
    main()
