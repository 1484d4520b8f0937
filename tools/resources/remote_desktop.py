"""The remote desktop's pictures: the device's case drawn around the remote
screen, and the four swipe arrows. Each is drawn at 1x and at 2x.

The case is drawn for a 480 x 272 screen and cut into nine parts by the window
(corners kept, borders stretched), so everything along a border is uniform in
the direction that border is stretched, and the only detail, a status light,
sits in a corner.
"""

from PIL import Image, ImageDraw

from canvas import CLEAR, mix, reduce, rgb, rgba

SS = 4

SCREEN = (480, 272)
# Border of the case around the screen: left, top, right, bottom (1x pixels).
BORDER = (72, 68, 73, 68)
FRAME = (SCREEN[0] + BORDER[0] + BORDER[2], SCREEN[1] + BORDER[1] + BORDER[3])

VERTICAL_ARROW = (85, 50)    # up and down
HORIZONTAL_ARROW = (50, 85)  # left and right


def _canvas(w, h, k):
    return Image.new("RGBA", (w * k, h * k), CLEAR)


def device_frame(scale):
    """The case, FRAME pixels at 1x, times `scale`; the screen area is black."""
    k = scale * SS
    w, h = FRAME
    img = _canvas(w, h, k)
    # body with a vertical sheen: light at the top, darker at the foot
    top, bottom = rgb("#4A525D"), rgb("#1E232A")
    shade = Image.new("RGBA", img.size)
    sd = ImageDraw.Draw(shade)
    for y in range(img.size[1]):
        sd.line([(0, y), (img.size[0], y)], fill=mix(top, bottom, y / img.size[1]) + (255,))
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w * k - 1, h * k - 1), radius=34 * k, fill=255)
    img.paste(shade, (0, 0), mask)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w * k - 1, h * k - 1), radius=34 * k, outline=rgba("#68727F"), width=k)
    d.rounded_rectangle((3 * k, 3 * k, (w - 3) * k - 1, (h - 3) * k - 1), radius=31 * k,
                        outline=rgba("#2A3038"), width=k)
    # the glass: a recess a few pixels wider than the screen
    sl, st = BORDER[0], BORDER[1]
    sr, sb = sl + SCREEN[0], st + SCREEN[1]
    d.rounded_rectangle(((sl - 10) * k, (st - 10) * k, (sr + 10) * k - 1, (sb + 10) * k - 1),
                        radius=8 * k, fill=rgba("#0C0F13"), outline=rgba("#14181E"), width=k)
    d.rectangle((sl * k, st * k, sr * k - 1, sb * k - 1), fill=rgba("#000000"))
    # status light in the lower right corner
    cx, cy, r = w - 30, h - 30, 4
    d.ellipse(((cx - r - 2) * k, (cy - r - 2) * k, (cx + r + 2) * k, (cy + r + 2) * k), fill=rgba("#1A3A24"))
    d.ellipse(((cx - r) * k, (cy - r) * k, (cx + r) * k, (cy + r) * k), fill=rgba("#39D26A"))
    return reduce(img, (w * scale, h * scale))


def _chevron(direction, w, h):
    """The chevron's three points in 1x pixels, pointing `direction`."""
    cx, cy = w / 2, h / 2
    a, b = 13, 8  # half span across, depth along
    if direction == "up":
        return [(cx - a, cy + b / 2 + 2), (cx, cy - b - 2), (cx + a, cy + b / 2 + 2)]
    if direction == "down":
        return [(cx - a, cy - b / 2 - 2), (cx, cy + b + 2), (cx + a, cy - b / 2 - 2)]
    if direction == "left":
        return [(cx + b / 2 + 2, cy - a), (cx - b - 2, cy), (cx + b / 2 + 2, cy + a)]
    return [(cx - b / 2 - 2, cy - a), (cx + b + 2, cy), (cx - b / 2 - 2, cy + a)]


def swipe_arrow(direction, scale):
    """A rounded key with a white chevron; 85 x 50 for up and down, 50 x 85 for
    left and right, times `scale`."""
    w, h = VERTICAL_ARROW if direction in ("up", "down") else HORIZONTAL_ARROW
    k = scale * SS
    img = _canvas(w, h, k)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((1 * k, 1 * k, (w - 1) * k - 1, (h - 1) * k - 1), radius=14 * k,
                        fill=rgba("#2C3440", 235), outline=rgba("#5B6878"), width=k)
    d.rounded_rectangle((3 * k, 3 * k, (w - 3) * k - 1, (h - 3) * k - 1), radius=12 * k,
                        outline=rgba("#2F8CF0", 140), width=k)
    points = [(x * k, y * k) for x, y in _chevron(direction, w, h)]
    d.line(points, fill=rgba("#FFFFFF"), width=5 * k, joint="curve")
    for x, y in (points[0], points[-1]):
        r = 2.5 * k
        d.ellipse((x - r, y - r, x + r, y + r), fill=rgba("#FFFFFF"))
    return reduce(img, (w * scale, h * scale))
