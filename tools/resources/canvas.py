"""Drawing helpers shared by the resource generator.

Everything is drawn with plain PIL on a supersampled canvas and reduced at the
end, which gives anti-aliased edges without any outside art or library.

Glyphs are described in a 100 x 100 unit box and drawn through `Pen`, which
maps the box onto a pixel area and turns colour *roles* into real colours:

    'S'  stroke: the glyph's lines
    'F'  fill: the inside of closed shapes
    'A'  accent: what is "live" in the picture (a lit bulb, a flame)
    'K'  knock-out: clears the glyph layer so the background shows through

Roles are mapped separately for lines and for fills, so the same glyph can be
drawn as white line art on a coloured tile or as the black-and-white strip of
the key panel.
"""

import math

from PIL import Image, ImageDraw, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
CLEAR = (0, 0, 0, 0)


def font(size, bold=False, condensed=False):
    name = "DejaVuSans"
    if condensed:
        name += "Condensed"
    if bold:
        name += "-Bold"
    return ImageFont.truetype(FONT_DIR + name + ".ttf", max(1, int(round(size))))


def rgb(hex_text):
    """'#RRGGBB' to an (r, g, b) tuple."""
    h = hex_text.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def rgba(hex_text, alpha=255):
    return rgb(hex_text) + (alpha,)


def mix(a, b, t):
    """Linear mix of two colours (tuples of equal length), t = 0 gives a."""
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def bezier(p0, p1, p2, p3, n=24):
    """Points of a cubic Bezier curve, the start point excluded."""
    pts = []
    for i in range(1, n + 1):
        t = i / n
        u = 1 - t
        x = u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0]
        y = u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]
        pts.append((x, y))
    return pts


def path(start, *segments):
    """A polyline from `start` through Bezier segments ((c1, c2, end)) and plain points."""
    pts = [start]
    for seg in segments:
        if len(seg) == 3 and isinstance(seg[0], tuple):
            pts += bezier(pts[-1], seg[0], seg[1], seg[2])
        else:
            pts.append(seg)
    return pts


def arc_points(cx, cy, r, a0, a1, n=None):
    """Points on a circle from angle a0 to a1 (degrees, clockwise on screen)."""
    if n is None:
        n = max(4, int(abs(a1 - a0) / 6))
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def ellipse_points(cx, cy, rx, ry, rot=0.0, n=48):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return pts


def rotate(points, cx, cy, deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


class Pen:
    """Draws unit-box shapes onto a PIL image with role colours."""

    def __init__(self, image, x, y, size, strokes, fills, width=8.0):
        self.img = image
        self.d = ImageDraw.Draw(image)
        self.ox, self.oy = x, y
        self.s = size / 100.0
        self.strokes = strokes
        self.fills = fills
        self.lw = width

    # -- mapping --------------------------------------------------------------
    def p(self, x, y):
        return (self.ox + x * self.s, self.oy + y * self.s)

    def _stroke(self, role):
        return self.strokes[role] if isinstance(role, str) else role

    def _fill(self, role):
        return self.fills[role] if isinstance(role, str) else role

    def _w(self, w):
        return (self.lw if w is None else w) * self.s

    def _dot_px(self, px, py, r, col):
        self.d.ellipse((px - r, py - r, px + r, py + r), fill=col)

    # -- primitives -----------------------------------------------------------
    def line(self, pts, c="S", w=None, closed=False):
        """Polyline with round caps and joins."""
        col = self._stroke(c)
        wp = self._w(w)
        px = [self.p(*q) for q in pts]
        if closed:
            px = px + [px[0]]
        if len(px) > 1:
            self.d.line(px, fill=col, width=max(1, int(round(wp))))
        for q in px:
            self._dot_px(q[0], q[1], wp / 2.0, col)

    def poly(self, pts, fill="F", c="S", w=None):
        if fill is not None:
            self.d.polygon([self.p(*q) for q in pts], fill=self._fill(fill))
        if c is not None:
            self.line(pts, c, w, closed=True)

    def circle(self, cx, cy, r, fill="F", c="S", w=None):
        x, y = self.p(cx, cy)
        rp = r * self.s
        if fill is not None:
            self.d.ellipse((x - rp, y - rp, x + rp, y + rp), fill=self._fill(fill))
        if c is not None:
            wp = self._w(w)
            ro = rp + wp / 2.0
            self.d.ellipse((x - ro, y - ro, x + ro, y + ro), outline=self._stroke(c),
                           width=max(1, int(round(wp))))

    def dot(self, cx, cy, r, c="S"):
        x, y = self.p(cx, cy)
        self._dot_px(x, y, r * self.s, self._stroke(c))

    def ellipse(self, cx, cy, rx, ry, rot=0.0, fill="F", c="S", w=None):
        self.poly(ellipse_points(cx, cy, rx, ry, rot, 72), fill, c, w)

    def rrect(self, x0, y0, x1, y1, r, fill="F", c="S", w=None):
        a, b = self.p(x0, y0)
        e, f = self.p(x1, y1)
        rp = r * self.s
        if fill is not None:
            self.d.rounded_rectangle((a, b, e, f), radius=rp, fill=self._fill(fill))
        if c is not None:
            wp = self._w(w)
            h = wp / 2.0
            self.d.rounded_rectangle((a - h, b - h, e + h, f + h), radius=rp + h,
                                     outline=self._stroke(c), width=max(1, int(round(wp))))

    def arc(self, cx, cy, r, a0, a1, c="S", w=None, caps=True):
        """Arc clockwise from a0 to a1 degrees (0 = 3 o'clock)."""
        x, y = self.p(cx, cy)
        wp = self._w(w)
        ro = r * self.s + wp / 2.0
        col = self._stroke(c)
        self.d.arc((x - ro, y - ro, x + ro, y + ro), a0, a1, fill=col,
                   width=max(1, int(round(wp))))
        if caps:
            for a in (a0, a1):
                q = self.p(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
                self._dot_px(q[0], q[1], wp / 2.0, col)

    def pie(self, cx, cy, r, a0, a1, fill="F"):
        x, y = self.p(cx, cy)
        rp = r * self.s
        self.d.pieslice((x - rp, y - rp, x + rp, y + rp), a0, a1, fill=self._fill(fill))

    def arrow(self, x0, y0, x1, y1, head=14, c="S", w=None):
        """A line from (x0, y0) to (x1, y1) with an open head at the end."""
        self.line([(x0, y0), (x1, y1)], c, w)
        ang = math.atan2(y1 - y0, x1 - x0)
        pts = []
        for da in (math.radians(140), -math.radians(140)):
            pts.append((x1 + head * math.cos(ang + da), y1 + head * math.sin(ang + da)))
        self.line([pts[0], (x1, y1), pts[1]], c, w)

    def text(self, cx, cy, txt, size, c="S", bold=True, condensed=False):
        f = font(size * self.s, bold, condensed)
        x, y = self.p(cx, cy)
        self.d.text((x, y), txt, font=f, fill=self._stroke(c), anchor="mm")

    def wave(self, x0, x1, y, amp, periods, c="S", w=None, vertical=False):
        """A sine wave from x0 to x1 around y (or along y when vertical)."""
        n = 40
        pts = []
        for i in range(n + 1):
            t = i / n
            a = x0 + (x1 - x0) * t
            b = y + amp * math.sin(2 * math.pi * periods * t)
            pts.append((b, a) if vertical else (a, b))
        self.line(pts, c, w)

    def union_outline(self, shapes, fill="F", c="S", w=None):
        """Fills the union of circles and rounded rects with one outline round it.

        shapes: ('c', cx, cy, r) or ('r', x0, y0, x1, y1, radius).
        The outline is the union grown by half a line, then the fill shrunk by
        half a line is laid over it.
        """
        h = (self.lw if w is None else w) / 2.0
        for grow, role, draw_fill in ((h, c, False), (-h, fill, True)):
            if role is None:
                continue
            col = self._fill(role) if draw_fill else self._stroke(role)
            for s in shapes:
                if s[0] == "c":
                    _, cx, cy, r = s
                    x, y = self.p(cx, cy)
                    rp = (r + grow) * self.s
                    self.d.ellipse((x - rp, y - rp, x + rp, y + rp), fill=col)
                else:
                    _, x0, y0, x1, y1, rr = s
                    a, b = self.p(x0 - grow, y0 - grow)
                    e, f = self.p(x1 + grow, y1 + grow)
                    self.d.rounded_rectangle((a, b, e, f), radius=max(0.0, (rr + grow) * self.s),
                                             fill=col)


def reduce(image, size):
    """Supersampled RGBA image down to `size` with premultiplied averaging."""
    return image.convert("RGBa").resize(size, Image.BOX).convert("RGBA")


def keyed_bitmap(image, key):
    """RGBA to a 24-bit picture whose see-through parts are the key colour.

    Pixels at least half covered keep their own (unpremultiplied) colour; the
    others become the key. The silhouette is therefore not blended with the key,
    which would leave a fringe of it once the key is cut away; no pixel of the
    picture itself may equal the key.
    """
    out = Image.new("RGB", image.size, key)
    src = image.load()
    dst = out.load()
    w, h = image.size
    for y in range(h):
        for x in range(w):
            r, g, b, a = src[x, y]
            if a >= 128:
                col = (r, g, b)
                if col == key:
                    col = (r, g ^ 1, b)
                dst[x, y] = col
    return out
