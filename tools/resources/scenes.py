"""Background pictures: demo floor plans, key panel backgrounds and the
door-phone room pictures and colours."""

import math

from PIL import Image, ImageDraw, ImageFilter

from canvas import font, mix, rgb

SS = 2  # floor plans and rooms are large enough for light supersampling

WALL = rgb("#2E3440")
THIN = rgb("#3B4252")
FURN = rgb("#8C96A3")
FLOOR = rgb("#FFFFFF")
WINDOW = rgb("#5E81AC")
AREA = rgb("#A3ACB8")


def _s(v):
    return v * SS


def _wi(v):
    """A line width in supersampled pixels; PIL wants whole numbers."""
    return max(1, int(round(v * SS)))


class Plan:
    """A floor plan drawn on white: walls, openings, furniture, room areas."""

    def __init__(self, w=800, h=480):
        self.w, self.h = w, h
        self.img = Image.new("RGB", (w * SS, h * SS), FLOOR)
        self.d = ImageDraw.Draw(self.img)

    # walls and openings ----------------------------------------------------
    def wall(self, x0, y0, x1, y1, t=8):
        h = t / 2
        self.d.rectangle((_s(min(x0, x1) - h), _s(min(y0, y1) - h),
                          _s(max(x0, x1) + h), _s(max(y0, y1) + h)), fill=WALL)

    def room(self, x0, y0, x1, y1, t=10):
        self.wall(x0, y0, x1, y0, t)
        self.wall(x0, y1, x1, y1, t)
        self.wall(x0, y0, x0, y1, t)
        self.wall(x1, y0, x1, y1, t)

    def _gap(self, x0, y0, x1, y1, t):
        h = t / 2 + 1
        if y0 == y1:
            self.d.rectangle((_s(x0), _s(y0 - h), _s(x1), _s(y0 + h)), fill=FLOOR)
        else:
            self.d.rectangle((_s(x0 - h), _s(y0), _s(x0 + h), _s(y1)), fill=FLOOR)

    def door(self, x0, y0, x1, y1, t=8, hinge="start", swing=1):
        """An opening with a leaf and its swing. The wall runs from (x0, y0) to
        (x1, y1); the leaf hangs at the start or end and opens to the side
        given by swing (+1: increasing the other coordinate)."""
        self._gap(x0, y0, x1, y1, t)
        horizontal = y0 == y1
        length = (x1 - x0) if horizontal else (y1 - y0)
        if horizontal:
            hx, hy = (x0, y0) if hinge == "start" else (x1, y1)
            tip = (hx, hy + swing * length)
            a0 = 90 if swing > 0 else 270
            start = 0 if hinge == "start" else 180
        else:
            hx, hy = (x0, y0) if hinge == "start" else (x1, y1)
            tip = (hx + swing * length, hy)
            a0 = 0 if swing > 0 else 180
            start = 90 if hinge == "start" else 270
        self.d.line((_s(hx), _s(hy), _s(tip[0]), _s(tip[1])), fill=THIN, width=_wi(2))
        lo, hi = sorted((a0, start))
        if hi - lo > 180:
            lo, hi = hi, lo + 360
        r = _s(length)
        self.d.arc((_s(hx) - r, _s(hy) - r, _s(hx) + r, _s(hy) + r), lo, hi, fill=FURN, width=_wi(1))

    def opening(self, x0, y0, x1, y1, t=8):
        self._gap(x0, y0, x1, y1, t)

    def window(self, x0, y0, x1, y1, t=10):
        self._gap(x0, y0, x1, y1, t)
        h = t / 2
        if y0 == y1:
            self.d.rectangle((_s(x0), _s(y0 - h), _s(x1), _s(y0 + h)), outline=WINDOW, width=_wi(1))
            self.d.line((_s(x0), _s(y0), _s(x1), _s(y0)), fill=WINDOW, width=_wi(1))
        else:
            self.d.rectangle((_s(x0 - h), _s(y0), _s(x0 + h), _s(y1)), outline=WINDOW, width=_wi(1))
            self.d.line((_s(x0), _s(y0), _s(x0), _s(y1)), fill=WINDOW, width=_wi(1))

    # furniture -------------------------------------------------------------
    def rect(self, x0, y0, x1, y1, r=2, fill=None, colour=FURN):
        self.d.rounded_rectangle((_s(x0), _s(y0), _s(x1), _s(y1)), radius=_s(r),
                                 outline=colour, fill=fill, width=_wi(1.2))

    def circle(self, cx, cy, r, fill=None, colour=FURN):
        self.d.ellipse((_s(cx - r), _s(cy - r), _s(cx + r), _s(cy + r)), outline=colour,
                       fill=fill, width=_wi(1.2))

    def line(self, x0, y0, x1, y1, colour=FURN):
        self.d.line((_s(x0), _s(y0), _s(x1), _s(y1)), fill=colour, width=_wi(1.2))

    def bed(self, x, y, w, h, head="top"):
        self.rect(x, y, x + w, y + h, 4)
        if head == "top":
            n = 2 if w > 60 else 1
            pw = (w - 12 - 6 * (n - 1)) / n
            for i in range(n):
                px = x + 6 + i * (pw + 6)
                self.rect(px, y + 5, px + pw, y + 20, 4)
            self.line(x, y + 30, x + w, y + 30)
            self.line(x + w * 0.35, y + 30, x + w, y + h * 0.7)
        else:  # head on the left
            n = 2 if h > 60 else 1
            ph = (h - 12 - 6 * (n - 1)) / n
            for i in range(n):
                py = y + 6 + i * (ph + 6)
                self.rect(x + 5, py, x + 20, py + ph, 4)
            self.line(x + 30, y, x + 30, y + h)
            self.line(x + 30, y + h * 0.35, x + w * 0.7, y + h)

    def sofa(self, x, y, w, h, back="top"):
        self.rect(x, y, x + w, y + h, 5)
        if back == "top":
            self.rect(x + 8, y + 10, x + w - 8, y + h - 2, 3)
            seats = 3 if w > 110 else 2
            for i in range(1, seats):
                xx = x + 8 + (w - 16) * i / seats
                self.line(xx, y + 10, xx, y + h - 2)
        elif back == "bottom":
            self.rect(x + 8, y + 2, x + w - 8, y + h - 10, 3)
            seats = 3 if w > 110 else 2
            for i in range(1, seats):
                xx = x + 8 + (w - 16) * i / seats
                self.line(xx, y + 2, xx, y + h - 10)
        else:  # back on the left or right
            x0 = x + (10 if back == "left" else 2)
            self.rect(x0, y + 8, x0 + w - 12, y + h - 8, 3)
            seats = 3 if h > 110 else 2
            for i in range(1, seats):
                yy = y + 8 + (h - 16) * i / seats
                self.line(x0, yy, x0 + w - 12, yy)

    def table(self, cx, cy, w, h, chairs=4, round_=False):
        if round_:
            self.circle(cx, cy, w / 2)
            for i in range(chairs):
                a = 2 * math.pi * i / chairs
                r = w / 2 + 10
                self.circle(cx + r * math.cos(a), cy + r * math.sin(a), 7)
            return
        self.rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, 2)
        if chairs == 0:
            return
        per_side = max(1, chairs // 2)
        for i in range(per_side):
            xx = cx - w / 2 + w * (i + 0.5) / per_side
            self.rect(xx - 8, cy - h / 2 - 16, xx + 8, cy - h / 2 - 4, 3)
            self.rect(xx - 8, cy + h / 2 + 4, xx + 8, cy + h / 2 + 16, 3)

    def counter(self, x0, y0, x1, y1):
        self.rect(x0, y0, x1, y1, 0, fill=rgb("#F1F3F6"))

    def hob(self, x, y):
        self.rect(x, y, x + 36, y + 30, 2)
        for (cx, cy, r) in ((x + 10, y + 9, 5), (x + 26, y + 9, 6), (x + 10, y + 22, 6), (x + 26, y + 22, 5)):
            self.circle(cx, cy, r)

    def sink(self, x, y, w=34, h=24):
        self.rect(x, y, x + w, y + h, 4)
        self.rect(x + 4, y + 4, x + w - 4, y + h - 4, 6)
        self.circle(x + w / 2, y + h / 2, 2)

    def bathtub(self, x, y, w, h):
        self.rect(x, y, x + w, y + h, 6)
        self.rect(x + 5, y + 5, x + w - 5, y + h - 5, 14)
        self.circle(x + w - 14, y + h / 2, 3)

    def shower(self, x, y, s):
        self.rect(x, y, x + s, y + s, 1)
        self.line(x, y, x + s, y + s)
        self.line(x + s, y, x, y + s)
        self.circle(x + s / 2, y + s / 2, 4)

    def toilet(self, x, y, facing="down"):
        if facing == "down":
            self.rect(x - 10, y, x + 10, y + 9, 2)
            self.d.ellipse((_s(x - 9), _s(y + 9), _s(x + 9), _s(y + 33)), outline=FURN, width=_wi(1.2))
        elif facing == "left":
            self.rect(x - 9, y - 10, x, y + 10, 2)
            self.d.ellipse((_s(x - 33), _s(y - 9), _s(x - 9), _s(y + 9)), outline=FURN, width=_wi(1.2))
        else:  # right
            self.rect(x, y - 10, x + 9, y + 10, 2)
            self.d.ellipse((_s(x + 9), _s(y - 9), _s(x + 33), _s(y + 9)), outline=FURN, width=_wi(1.2))

    def basin(self, x, y, w=30, h=20):
        self.rect(x, y, x + w, y + h, 3)
        self.d.ellipse((_s(x + 5), _s(y + 4), _s(x + w - 5), _s(y + h - 3)), outline=FURN, width=_wi(1.2))

    def wardrobe(self, x0, y0, x1, y1):
        self.rect(x0, y0, x1, y1, 0)
        if x1 - x0 > y1 - y0:
            n = max(2, int((x1 - x0) / 40))
            for i in range(1, n):
                xx = x0 + (x1 - x0) * i / n
                self.line(xx, y0, xx, y1)
            self.line(x0, (y0 + y1) / 2, x1, (y0 + y1) / 2)
        else:
            n = max(2, int((y1 - y0) / 40))
            for i in range(1, n):
                yy = y0 + (y1 - y0) * i / n
                self.line(x0, yy, x1, yy)
            self.line((x0 + x1) / 2, y0, (x0 + x1) / 2, y1)

    def desk(self, x, y, w=60, h=30, chair="bottom"):
        self.rect(x, y, x + w, y + h, 1)
        cx = x + w / 2
        if chair == "bottom":
            self.circle(cx, y + h + 12, 9)
        else:
            self.circle(cx, y - 12, 9)
        self.rect(cx - 14, y + 4, cx + 14, y + 8, 1)

    def plant(self, cx, cy, r=9):
        self.circle(cx, cy, r)
        for i in range(5):
            a = 2 * math.pi * i / 5
            self.line(cx, cy, cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a))

    def rug(self, x0, y0, x1, y1):
        self.rect(x0, y0, x1, y1, 2, colour=rgb("#C9CFD6"))

    def tv_unit(self, x0, y0, x1, y1):
        self.rect(x0, y0, x1, y1, 1)
        self.d.line((_s(x0 + 10), _s((y0 + y1) / 2), _s(x1 - 10), _s((y0 + y1) / 2)),
                    fill=THIN, width=_wi(2.5))

    def area(self, cx, cy, m2):
        self.d.text((_s(cx), _s(cy)), "%d m²" % m2, font=font(_s(11), False), fill=AREA, anchor="mm")

    def north(self, cx, cy):
        self.d.polygon([(_s(cx), _s(cy - 14)), (_s(cx + 7), _s(cy + 8)), (_s(cx), _s(cy + 3)),
                        (_s(cx - 7), _s(cy + 8))], fill=AREA)
        self.d.text((_s(cx), _s(cy + 18)), "N", font=font(_s(10), True), fill=AREA, anchor="mm")

    def picture(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def apartment():
    """Two-bedroom flat: living and dining room, kitchen, hall, bath and storage."""
    p = Plan()
    # furniture first, walls over it
    p.rug(120, 120, 300, 200)
    p.sofa(110, 190, 200, 40, back="bottom")
    p.table(210, 150, 70, 30, 0)
    p.tv_unit(150, 50, 270, 64)
    p.table(360, 150, 56, 90, 0)
    for yy in (118, 150, 182):
        p.rect(328, yy - 8, 340, yy + 8, 3)
        p.rect(380, yy - 8, 392, yy + 8, 3)
    p.plant(80, 62)
    p.counter(440, 48, 732, 78)
    p.counter(702, 78, 732, 200)
    p.hob(520, 50)
    p.sink(620, 52)
    p.rect(444, 150, 500, 200, 2)
    p.line(444, 175, 500, 175)
    p.bed(100, 300, 110, 110)
    p.wardrobe(70, 412, 180, 432)
    p.desk(196, 400, 50, 26, chair="top")
    p.bed(300, 300, 70, 110)
    p.wardrobe(382, 300, 422, 380)
    p.bathtub(612, 220, 120, 44)
    p.toilet(730, 306, facing="left")
    p.basin(650, 294, 30, 24)
    p.rect(612, 342, 660, 432, 0)
    p.plant(570, 420)
    # walls
    p.room(60, 40, 740, 440, 12)
    p.wall(430, 40, 430, 440)
    p.wall(60, 280, 430, 280)
    p.wall(260, 280, 260, 440)
    p.wall(430, 210, 740, 210)
    p.wall(600, 210, 600, 440)
    p.wall(600, 330, 740, 330)
    # openings
    p.opening(430, 80, 430, 180)
    p.door(430, 222, 430, 272, hinge="end", swing=-1)
    p.door(186, 280, 236, 280, hinge="start", swing=1)
    p.door(340, 280, 390, 280, hinge="end", swing=1)
    p.door(470, 210, 520, 210, hinge="start", swing=1)
    p.door(600, 262, 600, 312, hinge="end", swing=1)
    p.door(600, 360, 600, 410, hinge="start", swing=1)
    p.door(490, 440, 550, 440, t=12, hinge="start", swing=-1)
    for seg in ((110, 40, 260, 40), (300, 40, 400, 40), (520, 40, 680, 40),
                (60, 90, 60, 220), (740, 80, 740, 180), (740, 230, 740, 300),
                (110, 440, 200, 440), (290, 440, 400, 440)):
        p.window(*seg, t=12)
    p.area(180, 252, 38)
    p.area(560, 180, 16)
    p.area(515, 330, 9)
    p.area(670, 316, 6)
    p.area(160, 380, 14)
    p.area(345, 430, 10)
    p.north(772, 70)
    return p.picture()


def house():
    """Single-storey house: open living area, kitchen, three bedrooms, two baths."""
    p = Plan()
    p.rug(80, 90, 250, 200)
    p.sofa(70, 70, 44, 150, back="left")
    p.sofa(120, 60, 130, 36, back="top")
    p.table(185, 150, 64, 40, 0)
    p.tv_unit(300, 110, 314, 200)
    p.table(410, 160, 60, 60, 6, round_=True)
    p.counter(480, 48, 600, 76)
    p.counter(480, 76, 506, 200)
    p.hob(530, 48)
    p.sink(482, 120, 22, 34)
    p.rect(530, 130, 590, 160, 2)
    p.bed(70, 300, 100, 110)
    p.wardrobe(190, 300, 220, 400)
    p.bed(250, 320, 70, 100)
    p.desk(340, 300, 56, 26)
    p.bed(640, 60, 110, 100)
    p.wardrobe(640, 214, 750, 232)
    p.shower(444, 360, 44)
    p.toilet(530, 398, facing="down")
    p.basin(568, 398, 30, 22)
    p.bathtub(640, 300, 110, 44)
    p.toilet(740, 400, facing="left")
    p.basin(650, 400, 30, 24)
    p.plant(76, 232)
    p.plant(600, 232)
    # walls
    p.room(40, 30, 760, 450, 12)
    p.wall(40, 280, 620, 280)
    p.wall(620, 30, 620, 450)
    p.wall(620, 250, 760, 250)
    p.wall(620, 280, 760, 280)
    p.wall(235, 280, 235, 450)
    p.wall(430, 280, 430, 450)
    p.wall(430, 350, 620, 350)
    # openings
    p.door(620, 110, 620, 160, hinge="end", swing=-1)
    p.door(130, 280, 180, 280, hinge="start", swing=1)
    p.door(350, 280, 400, 280, hinge="end", swing=1)
    p.door(460, 350, 500, 350, hinge="start", swing=1)
    p.door(620, 320, 620, 360, hinge="start", swing=1)
    p.opening(430, 290, 430, 340)
    p.door(270, 30, 330, 30, t=12, hinge="start", swing=1)
    for seg in ((80, 30, 220, 30), (400, 30, 580, 30), (660, 30, 740, 30),
                (40, 70, 40, 230), (760, 80, 760, 200), (760, 300, 760, 380),
                (80, 450, 200, 450), (270, 450, 400, 450), (660, 450, 720, 450)):
        p.window(*seg, t=12)
    p.area(360, 230, 62)
    p.area(690, 190, 15)
    p.area(120, 430, 14)
    p.area(330, 430, 11)
    p.area(525, 320, 12)
    p.area(530, 440, 5)
    p.area(690, 370, 7)
    p.north(780, 40)
    return p.picture()


def office():
    """Small office floor: open work space, meeting room, two offices, kitchen and toilets."""
    p = Plan()
    for row, y in enumerate((70, 150)):
        for col in range(4):
            x = 80 + col * 80
            p.desk(x, y, 64, 30, chair="bottom" if row == 0 else "top")
    p.table(160, 330, 150, 60, 8)
    p.rect(70, 300, 84, 360, 1)
    p.desk(490, 330, 70, 32)
    p.wardrobe(560, 410, 600, 430)
    p.desk(640, 330, 70, 32)
    p.wardrobe(700, 410, 740, 430)
    p.counter(500, 48, 600, 76)
    p.sink(530, 50, 30, 22)
    p.table(550, 150, 44, 44, 4, round_=True)
    p.toilet(660, 50, facing="down")
    p.toilet(720, 50, facing="down")
    p.basin(650, 160, 30, 22)
    p.basin(700, 160, 30, 22)
    p.plant(400, 220)
    p.plant(80, 220)
    p.rect(390, 300, 450, 340, 2)
    p.line(390, 320, 450, 320)
    # walls
    p.room(50, 30, 750, 450, 12)
    p.wall(470, 30, 470, 450)
    p.wall(50, 270, 300, 270)
    p.wall(300, 270, 300, 450)
    p.wall(470, 270, 750, 270)
    p.wall(610, 270, 610, 450)
    p.wall(620, 30, 620, 270)
    p.wall(620, 130, 750, 130)
    p.wall(685, 30, 685, 130)
    # openings
    p.door(240, 270, 290, 270, hinge="end", swing=1)
    p.opening(470, 120, 470, 230)
    p.door(500, 270, 550, 270, hinge="start", swing=1)
    p.door(660, 270, 710, 270, hinge="end", swing=1)
    p.door(620, 180, 620, 230, hinge="end", swing=1)
    p.door(630, 130, 670, 130, hinge="start", swing=-1)
    p.door(695, 130, 735, 130, hinge="start", swing=-1)
    p.door(360, 450, 440, 450, t=12, hinge="start", swing=-1)
    for seg in ((80, 30, 200, 30), (250, 30, 420, 30), (500, 30, 600, 30),
                (50, 60, 50, 230), (50, 300, 50, 420), (750, 160, 750, 250),
                (80, 450, 270, 450), (490, 450, 590, 450), (640, 450, 730, 450), (750, 300, 750, 420)):
        p.window(*seg, t=12)
    p.area(260, 236, 96)
    p.area(175, 420, 28)
    p.area(540, 430, 13)
    p.area(680, 430, 13)
    p.area(545, 230, 16)
    p.north(775, 40)
    return p.picture()


# --- key panel backgrounds (272 x 480) ---------------------------------------------

def _glow_background(w, h, top, bottom, blobs, blur):
    """A vertical gradient with soft pools of light laid over it."""
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line([(0, y), (w, y)], fill=mix(top, bottom, y / (h - 1)))
    for (cx, cy, r, colour) in blobs:
        mask = Image.new("L", (w, h), 0)
        ImageDraw.Draw(mask).ellipse((cx - r, cy - r, cx + r, cy + r), fill=150)
        mask = mask.filter(ImageFilter.GaussianBlur(blur))
        img = Image.composite(Image.new("RGB", (w, h), colour), img, mask)
    return img


def lumiq_background(kind):
    w, h = 272, 480
    if kind == "graphite":
        return _glow_background(w, h, rgb("#2B3038"), rgb("#14171C"),
                                [(60, 90, 110, rgb("#3E4754")), (230, 380, 140, rgb("#2F3A46"))], 60)
    if kind == "daylight":
        return _glow_background(w, h, rgb("#F4F6F9"), rgb("#DCE3EB"),
                                [(220, 70, 120, rgb("#FFFFFF")), (40, 400, 130, rgb("#E8EEF5"))], 60)
    if kind == "ocean":
        return _glow_background(w, h, rgb("#123A6B"), rgb("#081A33"),
                                [(40, 110, 120, rgb("#1D5FA8")), (250, 330, 150, rgb("#0F4C7A"))], 60)
    raise ValueError(kind)


# --- door-phone rooms (800 x 480 flat illustrations) ------------------------------

class Room:
    def __init__(self, wall, floor, w=800, h=480, horizon=330):
        self.w, self.h = w, h
        self.img = Image.new("RGB", (w * SS, h * SS), rgb(wall))
        self.d = ImageDraw.Draw(self.img)
        self.horizon = horizon
        self.d.rectangle((0, _s(horizon), _s(w), _s(h)), fill=rgb(floor))
        self.d.rectangle((0, _s(horizon - 6), _s(w), _s(horizon)), fill=mix(rgb(floor), (0, 0, 0), 0.25))

    def box(self, x0, y0, x1, y1, colour, r=0):
        self.d.rounded_rectangle((_s(x0), _s(y0), _s(x1), _s(y1)), radius=_s(r), fill=rgb(colour))

    def disc(self, cx, cy, r, colour):
        self.d.ellipse((_s(cx - r), _s(cy - r), _s(cx + r), _s(cy + r)), fill=rgb(colour))

    def poly(self, pts, colour):
        self.d.polygon([(_s(x), _s(y)) for x, y in pts], fill=rgb(colour))

    def window(self, x0, y0, x1, y1, sky="#BFE3F7"):
        self.box(x0 - 8, y0 - 8, x1 + 8, y1 + 8, "#FFFFFF", 4)
        self.box(x0, y0, x1, y1, sky)
        self.disc(x1 - 40, y0 + 40, 18, "#FFF4C2")
        self.box((x0 + x1) / 2 - 3, y0, (x0 + x1) / 2 + 3, y1, "#FFFFFF")
        self.box(x0, (y0 + y1) / 2 - 3, x1, (y0 + y1) / 2 + 3, "#FFFFFF")

    def shadow(self, cx, y, rx, ry=8):
        self.d.ellipse((_s(cx - rx), _s(y - ry), _s(cx + rx), _s(y + ry)),
                       fill=mix(self.img.getpixel((_s(int(cx)), min(self.img.size[1] - 1, _s(int(y) + 20)))),
                                (0, 0, 0), 0.15))

    def plant(self, x, base, h=120):
        self.box(x - 20, base - 46, x + 20, base, "#C8754A", 6)
        for dx, dy, r in ((-16, -70, 22), (14, -86, 24), (0, -110, 22), (-22, -100, 16), (20, -56, 18)):
            self.disc(x + dx, base + dy * h / 120, r, "#4CA36B" if dx % 4 else "#3E8E5C")

    def picture(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def living_room():
    r = Room("#E9E2D6", "#C9A27E")
    r.window(470, 70, 690, 250)
    r.box(90, 90, 240, 180, "#FFFFFF", 2)
    r.box(98, 98, 232, 172, "#8FB8C9")
    r.poly([(98, 172), (150, 120), (190, 150), (232, 110), (232, 172)], "#5E8FA3")
    r.shadow(300, 400, 230, 14)
    r.box(90, 250, 510, 330, "#4F6D8F", 18)
    r.box(110, 220, 490, 270, "#5C7CA0", 16)
    r.box(70, 240, 120, 380, "#4A6685", 14)
    r.box(480, 240, 530, 380, "#4A6685", 14)
    r.box(120, 300, 480, 360, "#5C7CA0", 10)
    r.box(130, 370, 150, 396, "#3A3F46")
    r.box(450, 370, 470, 396, "#3A3F46")
    r.box(150, 250, 210, 300, "#E8B44F", 12)
    r.box(390, 250, 450, 300, "#D9D2C5", 12)
    r.box(260, 400, 380, 412, "#6B4F3A", 3)
    r.box(270, 412, 280, 452, "#6B4F3A")
    r.box(360, 412, 370, 452, "#6B4F3A")
    r.box(640, 300, 648, 420, "#3A3F46")
    r.poly([(600, 300), (688, 300), (668, 250), (620, 250)], "#F3E3B8")
    r.box(612, 420, 676, 430, "#3A3F46", 4)
    r.plant(730, 430)
    return r.picture()


def kitchen():
    r = Room("#DCE8E4", "#B8BFC6", horizon=340)
    r.window(300, 70, 500, 200)
    r.box(40, 60, 260, 170, "#FFFFFF", 6)
    r.box(40, 60, 150, 170, "#F4F6F7", 6)
    for x in (150, 260):
        r.box(x - 2, 60, x + 2, 170, "#D0D6DB")
    r.box(540, 60, 760, 170, "#FFFFFF", 6)
    r.box(648, 60, 652, 170, "#D0D6DB")
    r.box(30, 238, 770, 250, "#6E7781", 2)
    r.box(40, 250, 760, 400, "#FFFFFF", 4)
    for x in (150, 260, 370, 480, 590):
        r.box(x - 2, 256, x + 2, 396, "#D0D6DB")
    for x in (95, 205, 315, 425, 535, 645, 705):
        r.box(x - 18, 266, x + 18, 272, "#9AA3AD", 3)
    r.box(540, 216, 660, 238, "#3A3F46", 3)
    r.disc(570, 226, 8, "#596069")
    r.disc(630, 226, 8, "#596069")
    r.box(340, 224, 420, 238, "#C5CCD3", 3)
    r.box(376, 196, 382, 226, "#8D96A0", 2)
    r.box(376, 196, 404, 202, "#8D96A0", 2)
    r.box(560, 40, 640, 60, "#C5CCD3")
    r.poly([(540, 130), (660, 130), (640, 60), (560, 60)], "#D8DEE3")
    r.disc(110, 214, 22, "#E05A47")
    r.box(92, 190, 128, 214, "#E05A47", 8)
    r.plant(720, 236, h=80)
    return r.picture()


def bedroom():
    r = Room("#E4E1F0", "#B08D74", horizon=320)
    r.window(560, 60, 730, 220, sky="#C7D7F2")
    r.box(120, 150, 460, 300, "#6A5F8E", 18)
    r.shadow(300, 430, 240, 14)
    r.box(90, 270, 500, 380, "#FFFFFF", 10)
    r.box(90, 320, 500, 400, "#8C7FB8", 10)
    r.box(150, 230, 260, 286, "#F5F3FA", 16)
    r.box(330, 230, 440, 286, "#F5F3FA", 16)
    r.box(100, 400, 116, 430, "#4B4260")
    r.box(474, 400, 490, 430, "#4B4260")
    r.box(520, 290, 600, 360, "#CFC6E4", 4)
    r.box(528, 322, 592, 326, "#A79CC4")
    r.box(548, 250, 572, 290, "#EEDFA8", 6)
    r.box(556, 240, 564, 250, "#4B4260")
    r.box(630, 260, 760, 420, "#F2EFE8", 6)
    r.box(693, 268, 697, 412, "#D6D0C2")
    r.disc(680, 340, 4, "#8A8272")
    r.disc(710, 340, 4, "#8A8272")
    r.box(170, 70, 410, 130, "#FFFFFF", 4)
    r.box(178, 78, 402, 122, "#D7C6A3")
    return r.picture()


def bathroom():
    r = Room("#D8ECF1", "#E7EEF2", horizon=340)
    for x in range(0, 800, 40):
        r.box(x, 180, x + 1, 340, "#C4DDE4")
    for y in range(180, 340, 40):
        r.box(0, y, 800, y + 1, "#C4DDE4")
    r.box(0, 178, 800, 182, "#B7D2DA")
    r.box(60, 260, 420, 380, "#FFFFFF", 30)
    r.box(76, 250, 404, 274, "#F4F8FA", 12)
    r.box(120, 160, 128, 252, "#A9B4BC", 3)
    r.box(120, 160, 170, 168, "#A9B4BC", 3)
    r.disc(170, 172, 8, "#A9B4BC")
    r.box(80, 380, 96, 404, "#A9B4BC")
    r.box(384, 380, 400, 404, "#A9B4BC")
    r.box(500, 60, 640, 190, "#FFFFFF", 10)
    r.box(510, 70, 630, 180, "#CDE6F5", 8)
    r.box(480, 230, 660, 256, "#FFFFFF", 8)
    r.box(520, 256, 620, 400, "#EEF3F6", 8)
    r.box(564, 206, 572, 232, "#A9B4BC", 3)
    r.box(700, 240, 770, 400, "#FFFFFF", 14)
    r.box(690, 300, 780, 330, "#F4F8FA", 12)
    r.box(440, 110, 470, 300, "#FFFFFF", 4)
    r.box(446, 120, 464, 290, "#7FB3D5", 4)
    r.plant(30, 330, h=70)
    return r.picture()


# --- door-phone colours ---------------------------------------------------------------

COLOURS = [
    ("blue", "#2F6FB8"), ("teal", "#1A8C8C"), ("green", "#3E8E5C"), ("olive", "#7D8A3A"),
    ("orange", "#D9772B"), ("red", "#B8403A"), ("purple", "#6F4FA8"), ("graphite", "#3B4250"),
    ("sand", "#C9B38C"), ("light_grey", "#C8CED6"),
]


def colour_background(hex_colour, w=800, h=480):
    base = rgb(hex_colour)
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    top, bottom = mix(base, (255, 255, 255), 0.08), mix(base, (0, 0, 0), 0.10)
    for y in range(h):
        d.line([(0, y), (w, y)], fill=mix(top, bottom, y / (h - 1)))
    return img
