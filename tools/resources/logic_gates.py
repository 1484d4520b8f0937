"""The logic-gates window's pictures: one drawing per gate function (17) and
the two line pieces that join the gate to its input, enable and output rows.

Each gate is drawn in a 500 x 360 box that the window places at (132, 40) of
its diagram. The window's lines end where the window's line geometry says, and
every outline is drawn to meet them there:
- the inputs end at x 2 (at x 20 and 36 on the curved back of the OR family)
  at rows 60, 140, 220 and 300;
- the output leaves at (468, 180), or at (500, 180) behind the bubble of a
  negated gate;
- the enable line comes up at x 248 to the bottom of the box, y 360, or to
  y 320 under "NOT".
"""

from PIL import Image, ImageDraw

from canvas import CLEAR, arc_points, bezier, font, reduce, rgba

SS = 4
SIZE = (500, 360)
STROKE = rgba("#D8DEE6")
BODY = rgba("#2E3640")
TEXT = rgba("#F2F4F7")
LINE_WIDTH = 3

NAMES = ["AND", "OR", "XOR", "NAND", "NOR", "XNOR", "NOT", "==", "!=", "<", ">", "<=", ">=",
         "+", "-", "*", "/"]

# The outline's centre line; the stroke reaches half its width further out,
# so the body touches the box's top and bottom edges, where the enable line starts.
TOP, BOTTOM, MID = 2, 358, 180
TIP = 468
BUBBLE_R = 14  # the bubble of a negated gate, between the tip and the box's right edge
ENABLE_X = 248
NOT_TOP, NOT_BOTTOM = 40, 320


def _scaled(points, k):
    return [(x * k, y * k) for x, y in points]


def _and_body():
    """Flat back at x 2, straight top and bottom, a half round nose ending at TIP."""
    r = (BOTTOM - TOP) / 2
    nose = TIP - r
    pts = [(2, TOP)]
    pts += arc_points(nose, MID, r, -90, 90, 60)
    pts += [(2, BOTTOM)]
    return pts


def _or_back_x(y):
    """The concave back of the OR family: x 2 at the corners, 20 at the outer
    input rows (60, 300) and 36 at the inner ones (140, 220)."""
    u = abs(y - MID) / (BOTTOM - MID)
    return 2 + 36.83 * (1 - u ** 1.7)


def _or_back(offset=0, n=64):
    return [(_or_back_x(BOTTOM - (BOTTOM - TOP) * i / n) + offset, BOTTOM - (BOTTOM - TOP) * i / n)
            for i in range(n + 1)]


def _or_body():
    """The back from the bottom corner up, then a straight top and a curve to
    the pointed tip, and back along the bottom, flat where the enable line meets it."""
    flat = 270
    pts = list(_or_back())
    pts += [(flat, TOP)]
    pts += bezier((flat, TOP), (390, TOP), (440, 100), (TIP, MID), 48)
    pts += bezier((TIP, MID), (440, 260), (390, BOTTOM), (flat, BOTTOM), 48)
    return pts


def _not_body():
    """A short square back under the input and the enable line, then a point at TIP."""
    shoulder = 270
    return [(2, NOT_TOP), (shoulder, NOT_TOP), (TIP, MID), (shoulder, NOT_BOTTOM), (2, NOT_BOTTOM)]


def _box_body():
    return [(2, TOP), (TIP, TOP), (TIP, BOTTOM), (2, BOTTOM)]


def gate_picture(code, scale):
    k = scale * SS
    img = Image.new("RGBA", (SIZE[0] * k, SIZE[1] * k), CLEAR)
    d = ImageDraw.Draw(img)
    family = code % 3 if code < 6 else None
    if code < 6:
        body = _and_body() if family == 0 else _or_body()
    elif code == 6:
        body = _not_body()
    else:
        body = _box_body()
    d.polygon(_scaled(body, k), fill=BODY)
    d.line(_scaled(body + [body[0]], k), fill=STROKE, width=LINE_WIDTH * k, joint="curve")
    if family == 2:  # XOR, XNOR: a second back curve behind the first, within the box
        second = [p for p in _or_back(-12) if p[0] >= 2]
        d.line(_scaled(second, k), fill=STROKE, width=LINE_WIDTH * k, joint="curve")
    if code in (3, 4, 5, 6):  # negated: a bubble touching the tip, its far side where the output leaves
        r = BUBBLE_R
        half = LINE_WIDTH / 2
        cx = SIZE[0] - half - r  # its stroke ends at the box's right edge and overlaps the tip's
        d.ellipse(((cx - r - half) * k, (MID - r - half) * k, (cx + r + half) * k, (MID + r + half) * k),
                  fill=BODY, outline=STROKE, width=LINE_WIDTH * k)
    label = NAMES[code]
    f = font(64 * k if code >= 7 else 40 * k, bold=True)
    box = d.textbbox((0, 0), label, font=f)
    centre_x = (2 + TIP) / 2 if code >= 7 else 170
    d.text((centre_x * k - (box[2] - box[0]) / 2 - box[0], MID * k - (box[3] - box[1]) / 2 - box[1]), label,
           font=f, fill=TEXT)
    return reduce(img, (SIZE[0] * scale, SIZE[1] * scale))


def line_piece(horizontal, scale):
    """A short piece of the rows' lines; the window stretches it to each line's length."""
    w, h = (16, LINE_WIDTH) if horizontal else (LINE_WIDTH, 16)
    img = Image.new("RGBA", (w * scale, h * scale), STROKE)
    return img
