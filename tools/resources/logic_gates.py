"""The logic-gates window's pictures: one drawing per gate function (17) and
the two line pieces that join the gate to its input, enable and output rows.

Each gate is drawn in a 500 x 360 box that the window places at (132, 40) of
its diagram. The window's lines meet the drawing where the window's line
geometry says: inputs end at x 2 (x 20 and 36 for the curved backs of the OR
family) at rows 60, 140, 220 and 300; the output leaves at (468, 180), or at
(500, 180) behind the bubble of a negated gate.
"""

from PIL import Image, ImageDraw

from canvas import CLEAR, bezier, font, reduce, rgba

SS = 4
SIZE = (500, 360)
STROKE = rgba("#D8DEE6")
BODY = rgba("#2E3640")
TEXT = rgba("#F2F4F7")
LINE_WIDTH = 3

NAMES = ["AND", "OR", "XOR", "NAND", "NOR", "XNOR", "NOT", "==", "!=", "<", ">", "<=", ">=",
         "+", "-", "*", "/"]

TOP, BOTTOM, MID = 20, 340, 180
TIP = 468


def _scaled(points, k):
    return [(x * k, y * k) for x, y in points]


def _and_body():
    """Flat back at x 2, straight top and bottom, a half round nose ending at TIP."""
    nose = TIP - (BOTTOM - TOP) / 2
    pts = [(2, TOP), (nose, TOP)]
    pts += bezier((nose, TOP), (TIP + 12, TOP), (TIP + 12, BOTTOM), (nose, BOTTOM), 48)
    pts += [(2, BOTTOM)]
    return pts


def _or_back(offset=0):
    """The concave back of the OR family: x 20 at the outer rows, 36 at the inner ones."""
    return [(x + offset, y) for x, y in [(4, TOP)] + bezier((4, TOP), (48, 120), (48, 240), (4, BOTTOM), 48)]


def _or_body():
    back = _or_back()
    pts = list(back)
    pts += bezier((4, BOTTOM), (220, BOTTOM), (380, 300), (TIP, MID), 48)
    pts += bezier((TIP, MID), (380, 60), (220, TOP), (4, TOP), 48)
    return pts


def _not_body():
    return [(2, TOP), (TIP - 4, MID), (2, BOTTOM)]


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
    if family == 2:  # XOR, XNOR: a second back curve behind the first
        d.line(_scaled(_or_back(-14)[1:], k), fill=STROKE, width=LINE_WIDTH * k, joint="curve")
    if code in (3, 4, 5, 6):  # negated: a bubble between TIP and TIP + 32
        r = 14
        cx = TIP + 16
        d.ellipse(((cx - r) * k, (MID - r) * k, (cx + r) * k, (MID + r) * k), fill=BODY, outline=STROKE,
                  width=LINE_WIDTH * k)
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
