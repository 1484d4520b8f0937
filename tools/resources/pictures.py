"""The small pictures of the windows: designer elements, the thermostat row,
the screen-saver switch, the localised buttons, the fallback background and
the product logo."""

import math

from PIL import Image, ImageDraw

from canvas import CLEAR, Pen, font, keyed_bitmap, mix, reduce, rgb, rgba
from icons import KEY

SS = 4
WHITE = (255, 255, 255, 255)


def _canvas(w, h, colour=CLEAR):
    img = Image.new("RGBA", (w * SS, h * SS), colour)
    return img, ImageDraw.Draw(img)


def _s(*v):
    return tuple(x * SS for x in v)


def _text(d, xy, txt, size, colour, bold=True, anchor="mm", condensed=False):
    d.text(_s(*xy), txt, font=font(size * SS, bold, condensed), fill=colour, anchor=anchor)


def _glyph(img, x, y, size, strokes, fills, width, draw):
    """Draws a unit-box glyph on its own layer and lays it over `img`, so that
    see-through fills blend instead of punching holes."""
    layer = Image.new("RGBA", img.size, CLEAR)
    draw(Pen(layer, x * SS, y * SS, size * SS, strokes, fills, width))
    img.alpha_composite(layer)


def _finish_opaque(img, w, h):
    return reduce(img, (w, h)).convert("RGB")


# --- free panel designer elements ---------------------------------------------

PANEL_BG = rgba("#1F2630")
PANEL_EDGE = rgba("#3A4656")
PANEL_ACCENT = rgba("#2F8CF0")
PANEL_TRACK = rgba("#3A4452")


def _panel_base(w, h):
    """A widget face on a uniform dark ground, the element's body: the designer
    draws its faces whole, so the light digits stay readable on any background."""
    img, d = _canvas(w, h, PANEL_BG)
    d.rounded_rectangle(_s(1, 1, w - 2, h - 2), radius=6 * SS, outline=PANEL_EDGE, width=SS)
    return img, d


def designer_label(w, h):
    img, d = _panel_base(w, h)
    _text(d, (w / 2 - 6, h / 2 + 1), "23.5", 17, WHITE)
    _text(d, (w - 20, h / 2 + 2), "°C", 11, rgba("#9FB3C8"), bold=False)
    return _finish_opaque(img, w, h)


def designer_button(w, h):
    img, d = _canvas(w, h, PANEL_BG)
    d.rounded_rectangle(_s(3, 3, w - 4, h - 4), radius=12 * SS, fill=PANEL_ACCENT,
                        outline=rgba("#5AA8FF"), width=SS)
    def power(g):
        g.arc(50, 54, 30, 300, 600, w=11)
        g.line([(50, 12), (50, 48)], w=11)
    _glyph(img, 14, 14, w - 28, {"S": WHITE}, {"S": WHITE}, 11, power)
    return _finish_opaque(img, w, h)


def designer_slider(w, h, thin):
    img, d = _panel_base(w, h)
    cy = h / 2
    track = 4 if thin else 14
    x0, x1 = 14, w - 14
    knob_x = x0 + (x1 - x0) * 0.62
    d.rounded_rectangle(_s(x0, cy - track / 2, x1, cy + track / 2), radius=track / 2 * SS, fill=PANEL_TRACK)
    d.rounded_rectangle(_s(x0, cy - track / 2, knob_x, cy + track / 2), radius=track / 2 * SS,
                        fill=PANEL_ACCENT)
    r = 7 if thin else 12
    d.ellipse(_s(knob_x - r, cy - r, knob_x + r, cy + r), fill=WHITE, outline=rgba("#B8C4D2"), width=SS)
    if not thin:
        _text(d, (x0 + 22, cy + 1), "62%", 9, WHITE)
    return _finish_opaque(img, w, h)


def designer_stepper(w, h):
    img, d = _panel_base(w, h)
    cy = h / 2
    r = h / 2 - 8
    for cx, sign in ((8 + r, "-"), (w - 8 - r, "+")):
        d.ellipse(_s(cx - r, cy - r, cx + r, cy + r), fill=PANEL_TRACK, outline=PANEL_ACCENT, width=2 * SS)
        d.line(_s(cx - r / 2, cy, cx + r / 2, cy), fill=WHITE, width=3 * SS)
        if sign == "+":
            d.line(_s(cx, cy - r / 2, cx, cy + r / 2), fill=WHITE, width=3 * SS)
    _text(d, (w / 2, cy + 1), "21.5", 15, WHITE)
    return _finish_opaque(img, w, h)


def designer_picture(stem, w, h):
    if stem == "label":
        return designer_label(w, h)
    if stem == "button":
        return designer_button(w, h)
    if stem == "Slider_big":
        return designer_slider(w, h, thin=False)
    if stem == "Slider_thin_big":
        return designer_slider(w, h, thin=True)
    if stem == "Stepper_big":
        return designer_stepper(w, h)
    raise ValueError(stem)


# --- thermostat editor row ----------------------------------------------------

def thermostat_row():
    """270 x 40: five slots 54 pixels apart, each with the 40 x 40 place of its
    icon at x = 54k + 5 marked by a faint dashed frame."""
    w, h = 270, 40
    img, d = _canvas(w, h, rgba("#262D36"))
    for k in range(1, 5):
        d.line(_s(54 * k, 4, 54 * k, 36), fill=rgba("#3A4452"), width=SS)
    dash = rgba("#4C5968")
    for k in range(5):
        x0, y0, x1, y1 = 54 * k + 6, 1, 54 * k + 44, 39
        for i in range(0, 38, 6):
            d.line(_s(x0 + i, y0, min(x0 + i + 3, x1), y0), fill=dash, width=SS)
            d.line(_s(x0 + i, y1, min(x0 + i + 3, x1), y1), fill=dash, width=SS)
            d.line(_s(x0, y0 + i, x0, min(y0 + i + 3, y1)), fill=dash, width=SS)
            d.line(_s(x1, y0 + i, x1, min(y0 + i + 3, y1)), fill=dash, width=SS)
        cx, cy = 54 * k + 25, 20
        d.line(_s(cx - 4, cy, cx + 4, cy), fill=dash, width=SS)
        d.line(_s(cx, cy - 4, cx, cy + 4), fill=dash, width=SS)
    return _finish_opaque(img, w, h)


# --- screen-saver switch ----------------------------------------------------------

def screensaver_switch(on):
    w, h = 64, 32
    img, d = _canvas(w, h)
    track = rgba("#2FB35A") if on else rgba("#5E6875")
    d.rounded_rectangle(_s(2, 4, w - 3, h - 5), radius=12 * SS, fill=track,
                        outline=tuple(int(c * 0.8) for c in track[:3]) + (255,), width=SS)
    kx = w - 18 if on else 17
    d.ellipse(_s(kx - 10, 6, kx + 10, 26), fill=WHITE, outline=rgba("#D0D6DD"), width=SS)
    _text(d, (21 if on else 44, 16), "ON" if on else "OFF", 9, WHITE)
    return keyed_bitmap(reduce(img, (w, h)), KEY)


# --- localised buttons -----------------------------------------------------------

def _gear(g):
    for i in range(8):
        a = math.radians(i * 45)
        g.line([(50 + 30 * math.cos(a), 50 + 30 * math.sin(a)),
                (50 + 42 * math.cos(a), 50 + 42 * math.sin(a))], w=14)
    g.circle(50, 50, 28, fill="F", w=10)
    g.circle(50, 50, 10, fill="K", w=8)


def _save(g):
    g.poly([(10, 10), (72, 10), (90, 28), (90, 90), (10, 90)], fill="F", w=9)
    g.rrect(28, 10, 64, 34, 2, fill=None, w=8)
    g.rrect(24, 56, 76, 90, 2, fill=None, w=8)


def _trash(g):
    g.line([(10, 22), (90, 22)], w=9)
    g.line([(38, 22), (40, 10), (60, 10), (62, 22)], w=8)
    g.poly([(20, 22), (80, 22), (74, 92), (26, 92)], fill="F", w=9)
    for x in (40, 60):
        g.line([(x, 38), (x, 76)], w=7)


def _import(g):
    g.line([(50, 8), (50, 58)], w=10)
    g.line([(30, 40), (50, 60), (70, 40)], w=10)
    g.line([(10, 56), (10, 90), (90, 90), (90, 56)], w=10)


BUTTONS = {
    "configurar": (_gear, {"es": "CONFIGURAR", "en": "CONFIGURE"}, 248),
    "guardar": (_save, {"es": "GUARDAR", "en": "SAVE"}, 248),
    "borrar": (_trash, {"es": "BORRAR", "en": "DELETE"}, 136),
    "importar": (_import, {"es": "IMPORTAR", "en": "IMPORT"}, 248),
}


def localised_button(stem, lang):
    glyph, captions, w = BUTTONS[stem]
    h = 31
    img, d = _canvas(w, h)
    fill = rgba("#D9453D") if stem == "borrar" else rgba("#2F7FE0")
    top, bottom = mix(fill[:3], (255, 255, 255), 0.12), mix(fill[:3], (0, 0, 0), 0.12)
    shade = Image.new("RGBA", img.size)
    sd = ImageDraw.Draw(shade)
    for y in range(img.size[1]):
        sd.line([(0, y), (img.size[0], y)], fill=mix(top, bottom, y / img.size[1]) + (255,))
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(_s(1, 1, w - 2, h - 2), radius=6 * SS, fill=255)
    img.paste(shade, (0, 0), mask)
    d.rounded_rectangle(_s(1, 1, w - 2, h - 2), radius=6 * SS,
                        outline=mix(fill[:3], (0, 0, 0), 0.3) + (255,), width=SS)
    caption = captions[lang]
    f = font(13 * SS, True)
    tw = d.textlength(caption, font=f) / SS
    total = 16 + 8 + tw
    x = (w - total) / 2
    _glyph(img, x, 7.5, 16, {"S": WHITE}, {"F": (255, 255, 255, 60), "K": fill, "S": WHITE}, 9, glyph)
    d.text(_s(x + 24, h / 2 + 0.5), caption, font=f, fill=WHITE, anchor="lm")
    return keyed_bitmap(reduce(img, (w, h)), KEY)


# --- fallback background of a custom panel ---------------------------------------

def image_not_available():
    w, h = 480, 270
    img, d = _canvas(w, h, rgba("#2A313B"))
    shade = Image.new("RGBA", img.size)
    sd = ImageDraw.Draw(shade)
    top, bottom = rgb("#353E4A"), rgb("#1E242C")
    for y in range(img.size[1]):
        sd.line([(0, y), (img.size[0], y)], fill=mix(top, bottom, y / img.size[1]) + (255,))
    img = shade
    d = ImageDraw.Draw(img)
    grey = rgba("#8794A3")
    d.rounded_rectangle(_s(196, 58, 284, 132), radius=8 * SS, outline=grey, width=4 * SS)
    d.polygon([_s(206, 122), _s(232, 92), _s(248, 110), _s(260, 98), _s(274, 122)], fill=grey)
    d.ellipse(_s(252, 70, 266, 84), fill=grey)
    d.line(_s(184, 146, 296, 46), fill=rgba("#E0645A"), width=5 * SS)
    _text(d, (240, 176), "Imagen no disponible", 20, rgba("#DCE3EA"))
    _text(d, (240, 204), "Image not available", 14, rgba("#9AA7B5"), bold=False)
    return _finish_opaque(img, w, h)


# --- product logo -------------------------------------------------------------------

def logo():
    """320 x 104 on a transparent ground: the emblem and the name "QiVO KNX"."""
    w, h = 320, 104
    img, d = _canvas(w, h)
    # emblem: rounded square with a house and a signal
    size = 84
    x0, y0 = 10, (h - size) / 2
    grad = Image.new("RGBA", _s(size, size))
    gd = ImageDraw.Draw(grad)
    a, b = rgb("#19B5C8"), rgb("#2F6FE0")
    for i in range(grad.size[1]):
        gd.line([(0, i), (grad.size[0], i)], fill=mix(a, b, i / grad.size[1]) + (255,))
    mask = Image.new("L", grad.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, grad.size[0] - 1, grad.size[1] - 1), radius=20 * SS, fill=255)
    img.paste(grad, _s(int(x0), int(y0)), mask)
    # a light rim keeps the emblem apart from dark blue grounds
    d.rounded_rectangle(_s(x0, y0, x0 + size - 1, y0 + size - 1), radius=20 * SS,
                        outline=(255, 255, 255, 170), width=int(1.5 * SS))
    def house(g):
        g.poly([(8, 46), (50, 10), (92, 46), (92, 92), (8, 92)], fill="F", w=9)
        g.arc(50, 84, 12, 225, 315, w=7)
        g.arc(50, 84, 26, 225, 315, w=7)
        g.dot(50, 84, 6)
    _glyph(img, x0 + 14, y0 + 14, size - 28, {"S": WHITE}, {"F": (255, 255, 255, 50)}, 8, house)
    # word mark, sized to the room right of the emblem
    tx = x0 + size + 12
    room = w - tx - 4
    for big in range(46, 20, -1):
        fb, fl = font(big * SS, True), font(big * 0.8 * SS, False)
        qw = d.textlength("QiVO", font=fb) / SS
        kw = d.textlength("KNX", font=fl) / SS
        if qw + 8 + kw <= room:
            break
    base = h / 2 + 6
    d.text(_s(tx, base), "QiVO", font=fb, fill=rgba("#1E9FD0"), anchor="ls")
    d.text(_s(tx + qw + 8, base), "KNX", font=fl, fill=rgba("#8E9CAE"), anchor="ls")
    tag = "HOME AUTOMATION DESIGNER"
    for ts in range(11, 5, -1):
        ft = font(ts * SS, True)
        if d.textlength(tag, font=ft) / SS <= room:
            break
    d.text(_s(tx + 1, base + 20), tag, font=ft, fill=rgba("#8E9CAE"), anchor="ls")
    return reduce(img, (w, h))

