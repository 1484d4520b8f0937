"""Line-art glyphs of the stock icons, each drawn in a 100 x 100 unit box.

Every function takes a `canvas.Pen` and draws with the colour roles S (line),
F (inside), A (live part) and K (cut-out). `on` selects the active or the idle
look of icons that come in pairs.
"""

import math

from canvas import arc_points, ellipse_points, path, rotate


# --- lighting ---------------------------------------------------------------

def bulb(g, on=True):
    glass = arc_points(50, 40, 25, 130, 410, 60)
    outline = glass + [(60, 68), (40, 68)]
    g.poly(outline, fill="A" if on else "F")
    g.line([(40, 76), (60, 76)])
    g.line([(42, 84), (58, 84)])
    g.line([(46, 92), (54, 92)])
    if on:
        for a in (-160, -125, -90, -55, -20):
            r0, r1 = 33, 43
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            g.line([(50 + r0 * ca, 40 + r0 * sa), (50 + r1 * ca, 40 + r1 * sa)], w=7)
    else:
        g.arc(50, 40, 15, 200, 250, w=5)


def light_bar(g, vertical=False):
    """A linear light fitting casting its light to one side."""
    def pt(a, b):
        return (b, a) if vertical else (a, b)
    (x0, y0), (x1, y1) = pt(10, 22), pt(90, 38)
    g.rrect(min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1), 8, fill="A")
    for t, lean in ((18, -8), (34, -4), (50, 0), (66, 4), (82, 8)):
        g.line([pt(t, 50), pt(t + lean, 74)], w=7)


def lantern(g, on=True):
    """An outdoor wall lantern, lit or dark."""
    g.line([(8, 20), (8, 62)], w=7)
    g.line([(8, 40), (26, 40)], w=6)
    g.poly([(34, 22), (66, 22), (76, 32), (24, 32)], fill="F", w=6)
    g.line([(50, 12), (50, 22)], w=6)
    g.poly([(30, 32), (70, 32), (64, 78), (36, 78)], fill="A" if on else "F")
    g.line([(32, 84), (68, 84)], w=7)
    g.line([(50, 32), (50, 78)], w=4)
    if on:
        for (a, b) in (((80, 44), (92, 40)), ((80, 60), (92, 64)), ((78, 76), (88, 86))):
            g.line([a, b], w=6)


# --- switching, sockets, cards ------------------------------------------------

def toggle(g, on=True):
    g.rrect(10, 30, 90, 70, 20, fill="A" if on else "F")
    if on:
        g.circle(70, 50, 13, fill="S", c=None)
    else:
        g.circle(30, 50, 13, fill="K", c="S", w=7)


def socket(g, on=True):
    g.rrect(10, 10, 90, 90, 18, fill="F")
    g.circle(50, 50, 27, fill="A" if on else "F")
    g.circle(39, 50, 5.5, fill="S", c=None)
    g.circle(61, 50, 5.5, fill="S", c=None)
    g.line([(50, 23), (50, 30)], w=6)
    g.line([(50, 70), (50, 77)], w=6)


def key_card(g, on=True):
    g.rrect(10, 24, 90, 76, 8, fill="F")
    g.rrect(20, 36, 40, 54, 3, fill="A" if on else "F", w=5)
    g.line([(30, 36), (30, 54)], w=3)
    g.line([(20, 45), (40, 45)], w=3)
    g.line([(52, 40), (78, 40)], w=6)
    g.line([(52, 52), (70, 52)], w=6)
    g.line([(20, 66), (80, 66)], w=5)


def check_state(g, on=True):
    g.circle(50, 50, 38, fill="F")
    g.line([(31, 51), (45, 65), (70, 36)], w=10)


def bolt(g, on=True):
    g.poly([(58, 6), (22, 56), (47, 56), (38, 94), (78, 40), (54, 40), (66, 6)], fill="A")


def power(g, on=True, c="S"):
    g.arc(50, 54, 30, 300, 600, c, w=9)
    g.line([(50, 12), (50, 48)], c, w=9)


# --- climate ----------------------------------------------------------------

def fan(g, on=True, cx=50, cy=50, scale=1.0, ring=True):
    for a in (-90, 30, 150):
        bx = cx + 21 * scale * math.cos(math.radians(a))
        by = cy + 21 * scale * math.sin(math.radians(a))
        g.poly(ellipse_points(bx, by, 19 * scale, 10 * scale, a + 25, 40),
               fill="A" if on else "F", w=6)
    g.circle(cx, cy, 7 * scale, fill="S", c=None)
    if ring:
        g.circle(cx, cy, 45 * scale, fill=None, w=5)


def aircon(g, on=True):
    g.rrect(8, 14, 92, 48, 8, fill="F")
    g.line([(20, 38), (80, 38)], w=5)
    g.dot(80, 24, 3.5)
    if on:
        for x in (30, 50, 70):
            g.wave(58, 92, x, 4, 1.2, w=6, vertical=True)


def radiator(g, on=True):
    top = 38 if on else 22
    for i in range(5):
        x = 18 + i * 16
        g.rrect(x - 6, top, x + 6, 88, 6, fill="F", w=6)
    g.line([(12, top + 10), (88, top + 10)], w=5)
    if on:
        for x in (30, 50, 70):
            g.wave(6, 30, x, 3.5, 1.0, w=6, vertical=True)


def thermometer(g, on=True, cx=50):
    g.rrect(cx - 10, 8, cx + 10, 70, 10, fill="F")
    g.circle(cx, 76, 15, fill="F")
    g.circle(cx, 76, 8, fill="S", c=None)
    g.line([(cx, 72), (cx, 24 if on else 54)], w=8)
    for y in (22, 34, 46):
        g.line([(cx + 18, y), (cx + 26, y)], w=5)


def snowflake(g, on=True, cx=50, cy=50, r=40, c="A", w=7):
    for a in (0, 60, 120, 180, 240, 300):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        g.line([(cx, cy), (cx + r * ca, cy + r * sa)], c, w)
        bx, by = cx + r * 0.55 * ca, cy + r * 0.55 * sa
        for da in (45, -45):
            b = math.radians(a + da)
            g.line([(bx, by), (bx + r * 0.32 * math.cos(b), by + r * 0.32 * math.sin(b))], c, w * 0.8)


def flame(g, on=True, c="S", fill="A", inner=True, box=(0, 0, 100, 100)):
    x0, y0, x1, y1 = box
    sx, sy = (x1 - x0) / 100.0, (y1 - y0) / 100.0

    def t(pts):
        return [(x0 + x * sx, y0 + y * sy) for x, y in pts]

    outer = path((52, 6),
                 ((60, 24), (82, 36), (80, 62)),
                 ((79, 82), (66, 94), (50, 94)),
                 ((34, 94), (20, 82), (20, 64)),
                 ((20, 48), (28, 38), (34, 30)),
                 ((36, 40), (38, 44), (42, 46)),
                 ((40, 30), (44, 16), (52, 6)))
    g.poly(t(outer), fill=fill, c=c)
    if inner:
        core = path((50, 52),
                    ((58, 62), (64, 70), (63, 78)),
                    ((62, 88), (38, 88), (37, 78)),
                    ((36, 68), (44, 60), (50, 52)))
        g.poly(t(core), fill="F" if fill == "A" else "A", c=None)


def droplet(g, cx=50, cy=56, r=24, fill="F", c="S", w=None):
    tip_y = cy - r * 1.9
    d = cy - tip_y
    alpha = math.degrees(math.acos(r / d))
    pts = [(cx, tip_y)] + arc_points(cx, cy, r, -90 + alpha, 270 - alpha, 50)
    g.poly(pts, fill=fill, c=c, w=w)


def flood(g, on=True):
    droplet(g, 50, 46, 22, fill="A" if on else "F")
    g.wave(8, 92, 86, 4, 2.0, w=7)


def fire(g, on=True):
    flame(g, on, fill="A" if on else "F", inner=on)


def smoke_detector(g, on=True):
    g.rrect(12, 8, 88, 18, 4, fill="F", w=6)
    g.poly(arc_points(50, 18, 30, 0, 180, 30), fill="F")
    g.dot(50, 32, 4, "A" if on else "S")
    if on:
        for x in (30, 50, 70):
            g.wave(94, 58, x, 4, 1.0, w=6, vertical=True)
    else:
        g.line([(34, 70), (66, 70)], w=6)


def gas_cylinder(g, on=True):
    g.line([(34, 8), (66, 8)], w=7)
    g.rrect(42, 10, 58, 24, 2, fill="F", w=6)
    g.rrect(26, 24, 74, 94, 16, fill="F")
    g.line([(26, 46), (74, 46)], w=5)
    if on:
        g.line([(50, 56), (50, 72)], w=9)
        g.dot(50, 84, 5)
    else:
        g.line([(38, 70), (62, 70)], w=6)


def medical(g, on=True):
    g.poly([(38, 12), (62, 12), (62, 38), (88, 38), (88, 62), (62, 62), (62, 88),
            (38, 88), (38, 62), (12, 62), (12, 38), (38, 38)], fill="A")


def irrigation(g, on=True):
    """A watering can, pouring when on."""
    body = [(26, 44), (66, 44), (70, 88), (22, 88)]
    g.arc(46, 44, 20, 180, 360, w=6, caps=False)
    g.poly(body, fill="F")
    g.poly([(66, 56), (86, 36), (92, 42), (70, 68)], fill="F", w=6)
    if on:
        for (x, y) in ((90, 56), (82, 66), (94, 70), (86, 80), (96, 86)):
            g.dot(x - 2, y, 3.6)


def presence(g, on=True):
    g.circle(50, 26, 11, fill="F")
    body = path((32, 90), (32, 62), ((32, 50), (40, 42), (50, 42)),
                ((60, 42), (68, 50), (68, 62)), (68, 90))
    g.poly(body, fill="F")
    if on:
        for r in (26, 38):
            g.arc(50, 48, r, 150, 210, w=6)
            g.arc(50, 48, r, -30, 30, w=6)


# --- weather ----------------------------------------------------------------

def sun(g, on=True, cx=50, cy=50, r=18, rays=(28, 42)):
    g.circle(cx, cy, r, fill="A")
    for i in range(8):
        a = math.radians(i * 45)
        g.line([(cx + rays[0] * math.cos(a), cy + rays[0] * math.sin(a)),
                (cx + rays[1] * math.cos(a), cy + rays[1] * math.sin(a))], w=7)


def cloud_shape(g, dy=0.0, fill="F"):
    g.union_outline([("r", 12, 50 + dy, 88, 76 + dy, 13),
                     ("c", 34, 54 + dy, 16),
                     ("c", 56, 44 + dy, 22),
                     ("c", 75, 58 + dy, 13)], fill=fill)


def cloud(g, on=True):
    cloud_shape(g, 0)


def rain(g, on=True):
    cloud_shape(g, -16)
    for x in (32, 50, 68):
        g.line([(x + 4, 70), (x - 4, 90)], w=7)


def storm(g, on=True):
    cloud_shape(g, -18)
    g.poly([(54, 58), (38, 80), (50, 80), (44, 98), (64, 74), (52, 74), (58, 58)], fill="A", w=5)


# --- openings ---------------------------------------------------------------

def blind(g, up=True):
    g.line([(6, 10), (70, 10)], w=8)
    g.rrect(10, 10, 66, 90, 3, fill=None, w=5)
    n = 2 if up else 8
    for i in range(n):
        y = 20 + i * 9
        g.line([(14, y), (62, y)], w=5)
    if up:
        g.arrow(84, 80, 84, 22, head=13, w=7)
    else:
        g.arrow(84, 22, 84, 80, head=13, w=7)


def awning(g, on=True):
    """A striped awning seen from the front, with the arrow that retracts it."""
    edge = []
    for xc in (85, 71, 57, 43, 29, 15):
        edge += [(xc + 7 * math.cos(math.radians(a)), 36 + 7 * math.sin(math.radians(a)))
                 for a in range(0, 181, 15)]
    g.poly([(22, 12), (78, 12), (92, 36)] + edge + [(8, 36)], fill="F")
    for xb in (22, 36, 50, 64, 78):
        xt = 22 + (xb - 8) * (56 / 84)
        g.line([(xt, 12), (xb, 36)], w=4)
    g.arrow(50, 92, 50, 56, head=13, w=7)


def garage(g, on=True):
    g.line([(6, 40), (50, 10), (94, 40)], w=7)
    g.line([(16, 34), (16, 92)], w=7)
    g.line([(84, 34), (84, 92)], w=7)
    g.rrect(28, 48, 72, 92, 2, fill=None, w=5)
    for y in (54, 61):
        g.line([(30, y), (70, y)], w=5)
    g.arrow(50, 88, 50, 70, head=9, w=6)


def door_open(g, on=True):
    g.line([(6, 92), (94, 92)], w=6)
    g.rrect(26, 8, 74, 92, 2, fill="A", w=6)
    g.poly([(26, 8), (54, 18), (54, 98), (26, 92)], fill="F", w=6)
    g.dot(47, 56, 3.5)


# --- audio and video --------------------------------------------------------

def tv(g, on=True):
    g.rrect(8, 14, 92, 70, 6, fill="A" if on else "F")
    g.line([(50, 70), (50, 82)], w=7)
    g.line([(30, 86), (70, 86)], w=7)
    if on:
        g.poly([(43, 30), (62, 42), (43, 54)], fill="S", w=4)


def camera(g, on=True):
    g.rrect(8, 26, 68, 54, 6, fill="F")
    g.poly([(68, 30), (90, 22), (90, 58), (68, 50)], fill="F")
    g.line([(30, 54), (30, 76)], w=7)
    g.line([(16, 80), (44, 80)], w=7)
    g.dot(20, 40, 4.5, "A")


def door_phone(g, on=True):
    g.rrect(22, 6, 78, 94, 8, fill="F")
    g.rrect(30, 14, 70, 48, 4, fill="A", w=5)
    g.circle(50, 28, 6, fill="S", c=None)
    g.pie(50, 50, 12, 180, 360, fill="S")
    g.circle(50, 68, 8, fill="F", w=6)
    g.line([(40, 84), (60, 84)], w=5)


def speaker(g, on=True):
    g.poly([(10, 38), (28, 38), (50, 18), (50, 82), (28, 62), (10, 62)], fill="F")
    if on:
        g.arc(50, 50, 16, -40, 40, w=7)
        g.arc(50, 50, 30, -45, 45, w=7)
    else:
        g.line([(64, 40), (84, 60)], w=7)
        g.line([(84, 40), (64, 60)], w=7)


def music(g, on=True):
    g.poly(ellipse_points(30, 78, 12, 9, -20, 40), fill="S", c=None)
    g.poly(ellipse_points(72, 70, 12, 9, -20, 40), fill="S", c=None)
    g.line([(40, 74), (40, 20)], w=6)
    g.line([(82, 66), (82, 12)], w=6)
    g.poly([(40, 18), (82, 10), (82, 22), (40, 30)], fill="S", w=4)


def disc(g, on=True):
    g.circle(50, 50, 42, fill="F")
    g.circle(50, 50, 15, fill=None, w=4)
    g.circle(50, 50, 6, fill="K", w=5)
    g.arc(50, 50, 30, 200, 250, w=5)
    g.arc(50, 50, 30, 20, 70, w=5)


def play(g, on=True):
    g.poly([(32, 18), (80, 50), (32, 82)], fill="S", w=6)


def stop(g, on=True):
    g.rrect(24, 24, 76, 76, 6, fill="S", w=4)


def pause(g, on=True):
    g.rrect(24, 20, 42, 80, 4, fill="S", w=4)
    g.rrect(58, 20, 76, 80, 4, fill="S", w=4)


def forward(g, on=True):
    g.poly([(10, 24), (48, 50), (10, 76)], fill="S", w=5)
    g.poly([(50, 24), (88, 50), (50, 76)], fill="S", w=5)


def rewind(g, on=True):
    g.poly([(90, 24), (52, 50), (90, 76)], fill="S", w=5)
    g.poly([(50, 24), (12, 50), (50, 76)], fill="S", w=5)


def eject(g, on=True):
    g.poly([(16, 58), (50, 20), (84, 58)], fill="S", w=5)
    g.rrect(16, 70, 84, 82, 3, fill="S", w=4)


def plus(g, on=True):
    g.line([(50, 16), (50, 84)], w=13)
    g.line([(16, 50), (84, 50)], w=13)


def minus(g, on=True):
    g.line([(16, 50), (84, 50)], w=13)


# --- kitchen appliances -----------------------------------------------------

def dishwasher(g, on=True):
    g.rrect(14, 6, 86, 94, 8, fill="F")
    g.line([(14, 26), (86, 26)], w=5)
    g.dot(26, 16, 4)
    g.dot(38, 16, 4)
    g.rrect(56, 12, 76, 20, 2, fill="A" if on else "F", w=4)
    g.line([(24, 36), (76, 36)], w=6)
    for x in (34, 50, 66):
        g.circle(x, 62, 11, fill="F", w=5)
    g.line([(22, 78), (78, 78)], w=6)
    for x in (30, 50, 70):
        g.line([(x, 78), (x, 86)], w=4)


def hood(g, on=True):
    g.rrect(40, 6, 60, 30, 2, fill="F", w=6)
    g.poly([(40, 30), (60, 30), (88, 56), (12, 56)], fill="F")
    g.rrect(10, 56, 90, 64, 2, fill="F", w=6)
    if on:
        for x in (32, 50, 68):
            g.wave(94, 74, x, 3.5, 1.0, w=6, vertical=True)


def microwave(g, on=True):
    g.rrect(6, 18, 94, 82, 6, fill="F")
    g.rrect(14, 28, 64, 72, 4, fill="A" if on else "F", w=6)
    g.line([(72, 18), (72, 82)], w=5)
    g.dot(83, 34, 4)
    g.dot(83, 48, 4)
    g.line([(78, 64), (88, 64)], w=5)


def oven(g, on=True):
    g.rrect(12, 6, 88, 94, 6, fill="F")
    g.line([(12, 26), (88, 26)], w=5)
    for x in (26, 42, 58):
        g.dot(x, 16, 4)
    g.line([(28, 36), (72, 36)], w=6)
    g.rrect(22, 46, 78, 84, 4, fill="A" if on else "F", w=6)


def fridge(g, on=True):
    g.rrect(22, 4, 78, 96, 8, fill="F")
    g.line([(22, 38), (78, 38)], w=6)
    g.line([(32, 16), (32, 28)], w=7)
    g.line([(32, 48), (32, 66)], w=7)
    if on:
        snowflake(g, cx=58, cy=70, r=11, c="S", w=4)


def hob(g, on=True):
    g.rrect(6, 12, 94, 88, 8, fill="F")
    for (x, y, r, live) in ((30, 36, 13, True), (70, 36, 11, False),
                            (30, 66, 10, False), (70, 65, 14, True)):
        g.circle(x, y, r, fill="A" if (on and live) else "F", w=5)
        if on and live:
            g.circle(x, y, r * 0.45, fill=None, w=4)


def washer(g, on=True):
    g.rrect(14, 4, 86, 96, 8, fill="F")
    g.line([(14, 24), (86, 24)], w=5)
    g.circle(72, 14, 4.5, fill=None, w=4)
    g.line([(24, 14), (44, 14)], w=5)
    g.circle(50, 60, 24, fill="F", w=6)
    g.circle(50, 60, 15, fill="A" if on else "F", w=5)
    if on:
        g.wave(38, 62, 62, 3, 1.0, w=4)


# --- scenes -----------------------------------------------------------------

def clapper(g, on=True):
    g.rrect(10, 40, 90, 90, 6, fill="F")
    top = [(10, 40), (86, 40), (86, 24), (10, 24)]
    top = rotate(top, 10, 40, -14)
    g.poly(top, fill="F")
    for k in range(3):
        a = 24 + k * 22
        stripe = rotate([(a, 40), (a + 10, 40), (a + 18, 24), (a + 8, 24)], 10, 40, -14)
        g.poly(stripe, fill="S", c=None)
    g.line([(10, 56), (90, 56)], w=5)
    g.poly([(42, 64), (60, 73), (42, 82)], fill="A", w=4)


def scene_number(n):
    def draw(g, on=True):
        g.circle(50, 50, 40, fill="F")
        g.text(50, 52, str(n), 62, "S", bold=True)
    draw.__name__ = "scene_%d" % n
    return draw


# --- arrows -----------------------------------------------------------------

def arrow_dir(direction):
    angle = {"l": 180, "r": 0, "u": 270, "d": 90}[direction]

    def draw(g, on=True):
        shaft = rotate([(16, 50), (84, 50)], 50, 50, angle)
        head = rotate([(56, 22), (84, 50), (56, 78)], 50, 50, angle)
        g.line(shaft, w=11)
        g.line(head, w=11)
    draw.__name__ = "arrow_" + direction
    return draw


def transparent(g, on=True):
    """A hotspot without a picture: only a dashed frame marks it."""
    for side in range(4):
        for k in range(5):
            a, b = 8 + k * 18, 8 + k * 18 + 10
            seg = {0: [(a, 8), (b, 8)], 1: [(92, a), (92, b)],
                   2: [(a, 92), (b, 92)], 3: [(8, a), (8, b)]}[side]
            g.line(seg, w=5)
    g.line([(42, 50), (58, 50)], w=4)
    g.line([(50, 42), (50, 58)], w=4)


# --- thermostat buttons -----------------------------------------------------

def heat(g, on=True):
    flame(g, fill="F", c="A", inner=False, box=(14, 4, 86, 96))


def cool(g, on=True):
    snowflake(g, c="A", w=7)


def auto_mode(g, on=True):
    g.arc(50, 50, 38, 200, 330, c="A", w=7)
    g.arc(50, 50, 38, 20, 150, c="A", w=7)
    for a, turn in ((330, 1), (150, 1)):
        ex = 50 + 38 * math.cos(math.radians(a))
        ey = 50 + 38 * math.sin(math.radians(a))
        tang = math.radians(a + 90 * turn)
        for da in (150, -150):
            b = tang + math.radians(da)
            g.line([(ex, ey), (ex + 12 * math.cos(b), ey + 12 * math.sin(b))], "A", 7)
    g.text(50, 52, "A", 44, "S", bold=True)


def fan_mode(g, on=True):
    fan(g, on=False, ring=False, scale=0.95)


def fan_speed(level):
    def draw(g, on=True):
        fan(g, on=False, cx=30, cy=50, scale=0.56, ring=False)
        for i in range(3):
            x0 = 58 + i * 13
            h = 18 + i * 14
            g.rrect(x0, 78 - h, x0 + 8, 78, 2, fill="A" if i < level else None,
                    c="A" if i < level else "S", w=4)
    draw.__name__ = "fan_speed_%d" % level
    return draw


def fan_auto(g, on=True):
    fan(g, on=False, cx=36, cy=44, scale=0.7, ring=False)
    g.text(76, 76, "A", 38, "A", bold=True)


def fan_off(g, on=True):
    fan(g, on=False, scale=0.85, ring=False)
    g.line([(14, 14), (86, 86)], "A", 8)


def swing(vertical):
    def draw(g, on=True):
        g.rrect(8, 8, 92, 24, 4, fill="F", w=6)
        if vertical:
            g.line([(28, 36), (28, 88)], "A", 7)
            g.line([(18, 46), (28, 34), (38, 46)], "A", 7)
            g.line([(18, 78), (28, 90), (38, 78)], "A", 7)
            for y in (40, 58, 76):
                g.line([(52, y), (86, y + 8)], w=6)
        else:
            g.line([(14, 80), (86, 80)], "A", 7)
            g.line([(24, 70), (12, 80), (24, 90)], "A", 7)
            g.line([(76, 70), (88, 80), (76, 90)], "A", 7)
            for x in (30, 50, 70):
                g.line([(x, 34), (x + (x - 50) * 0.35, 62)], w=6)
    draw.__name__ = "swing_v" if vertical else "swing_h"
    return draw


def dry_mode(g, on=True):
    droplet(g, 50, 58, 28, fill="F", c="A", w=7)
    g.line([(36, 62), (64, 62)], w=6)
    g.line([(40, 74), (60, 74)], w=6)


def setpoint(up):
    def draw(g, on=True):
        thermometer(g, on=up, cx=30)
        g.line([(64, 50), (90, 50)], "A", 9)
        if up:
            g.line([(77, 37), (77, 63)], "A", 9)
    draw.__name__ = "setpoint_up" if up else "setpoint_down"
    return draw


def comfort(g, on=True):
    g.rrect(22, 30, 78, 66, 10, fill="F")
    g.rrect(8, 46, 28, 80, 8, fill="F")
    g.rrect(72, 46, 92, 80, 8, fill="F")
    g.rrect(24, 58, 76, 80, 4, fill="F")
    g.line([(16, 80), (16, 90)], w=7)
    g.line([(84, 80), (84, 90)], w=7)
    g.dot(50, 18, 6, "A")


def standby(g, on=True):
    g.line([(8, 72), (92, 72)], w=7)
    g.arc(50, 72, 22, 180, 360, c="A", w=7)
    for a in (200, 240, 270, 300, 340):
        r0, r1 = 30, 40
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        g.line([(50 + r0 * ca, 72 + r0 * sa), (50 + r1 * ca, 72 + r1 * sa)], "A", 6)
    g.line([(26, 86), (74, 86)], w=6)


def economy(g, on=True):
    """A crescent moon: a disc with a shifted disc cut out of it."""
    g.circle(46, 54, 38, fill="F", c="A", w=7)
    g.circle(66, 36, 30, fill="K", c=None)
    g.arc(66, 36, 30, 95, 205, c="A", w=7, caps=False)
    g.line([(80, 70), (80, 86)], w=5)
    g.line([(72, 78), (88, 78)], w=5)


def protection(g, on=True):
    shield = path((50, 6), ((64, 14), (78, 16), (88, 16)),
                  ((90, 56), (72, 80), (50, 94)),
                  ((28, 80), (10, 56), (12, 16)),
                  ((22, 16), (36, 14), (50, 6)))
    g.poly(shield, fill="F", c="S", w=6)
    snowflake(g, cx=50, cy=48, r=22, c="A", w=5)
