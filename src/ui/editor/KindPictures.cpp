/*
 * Paints small illustrations of the device kinds with QPainter and keeps the ones drawn ahead of
 * time. prepareKindPictures starts drawKindPicture on worker threads and records each future under
 * its kind, size and ratio. kindPicture returns a recorded picture whose key matches and otherwise
 * draws one at once. finishKindPictures waits for every recorded future. The record is one static
 * vector that only grows.
 */
#include "ui/editor/KindPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <future>
#include <utility>

namespace {

const QColor kBezel(0x16, 0x18, 0x1C);
const QColor kBezelEdge(0x5A, 0x62, 0x6C);
const QColor kOrange(0xFF, 0xAA, 0x33);
const QColor kKey(255, 255, 255, 40);
const QColor kLine(0xE8, 0xEC, 0xF0);

// A device body with a screen; returns the screen rectangle.
QRectF drawBody(QPainter& p, const QRectF& body, qreal bezel)
{
    p.setPen(QPen(kBezelEdge, 1.2));
    p.setBrush(kBezel);
    p.drawRoundedRect(body, bezel * 0.9, bezel * 0.9);
    // The screen is the body inset by the bezel on all four sides, so a 100 × 60 body with a bezel
    // of 8 gives an 84 × 44 screen.
    return body.adjusted(bezel, bezel, -bezel, -bezel);
}

void fillScreen(QPainter& p, const QRectF& screen, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(screen.topLeft(), screen.bottomRight());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRoundedRect(screen, 3, 3);
}

void drawLumiq(QPainter& p, const QRectF& area)
{
    // A 272 × 480 page in a slim portrait frame.
    const qreal h = area.height() * 0.92;
    // The width follows from the height and the 272 × 480 proportion, plus 6% for the frame. An
    // area 300 high gives h 276 and w about 166, so the bezel of w × 0.05 is about 8.
    const qreal w = h * 272.0 / 480.0 * 1.06;
    const QRectF body(area.center().x() - w / 2, area.center().y() - h / 2, w, h);
    const QRectF screen = drawBody(p, body, w * 0.05);
    fillScreen(p, screen, QColor(0x2D, 0x4E, 0x7A), QColor(0x1A, 0x24, 0x38));
    // Keys are squares sized from the screen width and placed in page units. Columns start at 26
    // and 154 of 272, and rows at 20, 125, 230 and 335 of 480.
    const qreal cell = screen.width() * 90.0 / 272.0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 2; ++column) {
            const QRectF key(screen.left() + screen.width() * (26.0 + 128.0 * column) / 272.0,
                             screen.top() + screen.height() * (20.0 + 105.0 * row) / 480.0, cell, cell);
            p.setPen(QPen(QColor(255, 255, 255, 90), 1));
            p.setBrush(kKey);
            p.drawRoundedRect(key, cell * 0.14, cell * 0.14);
            // (row + column) % 3 == 0 holds for three of the eight keys, (0,0), (2,1) and (3,0),
            // which get the orange ring.
            p.setPen(QPen((row + column) % 3 == 0 ? kOrange : kLine, cell * 0.06, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(key.center(), cell * 0.2, cell * 0.2);
        }
    }
    const QRectF bar(screen.left(), screen.top() + screen.height() * 430.0 / 480.0, screen.width(),
                     screen.height() * 50.0 / 480.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRect(bar);
    p.setPen(kLine);
    QFont font = p.font();
    font.setPixelSize(qMax(6, int(bar.height() * 0.45)));
    p.setFont(font);
    p.drawText(bar, Qt::AlignCenter, QStringLiteral("14:49"));
}

void drawLandscapePanel(QPainter& p, const QRectF& area, bool camera, QRectF* screenOut)
{
    const qreal w = area.width() * 0.94;
    // The height is capped at 62% of the width, so a tall area still gets a landscape panel. A 300
    // × 200 area gives w 282 and h = min(156, 174.8) = 156.
    const qreal h = qMin(area.height() * 0.78, w * 0.62);
    const QRectF body(area.center().x() - w / 2, area.center().y() - h / 2, w, h);
    const QRectF screen = drawBody(p, body, h * 0.08);
    // Door-phone kinds add a small round camera centred in the top bezel.
    if (camera) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3A, 0x40, 0x48));
        p.drawEllipse(QPointF(body.center().x(), body.top() + h * 0.04), h * 0.022, h * 0.022);
    }
    *screenOut = screen;
}

void drawFloorPlan(QPainter& p, const QRectF& screen)
{
    fillScreen(p, screen, QColor(0xEE, 0xF1, 0xF4), QColor(0xD5, 0xDB, 0xE2));
    // The plan is inset 8% from the sides and 10% from the top and bottom. The wall pen is 2.5% of
    // the screen height, but never thinner than 1.5.
    const QRectF plan = screen.adjusted(screen.width() * 0.08, screen.height() * 0.1, -screen.width() * 0.08,
                                        -screen.height() * 0.1);
    p.setPen(QPen(QColor(0x38, 0x40, 0x4A), qMax(1.5, screen.height() * 0.025)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plan);
    const qreal x1 = plan.left() + plan.width() * 0.42;
    const qreal y1 = plan.top() + plan.height() * 0.55;
    // The inner wall at 42% of the width is drawn in two pieces, leaving an opening between 35%
    // and 50% of the height.
    p.drawLine(QPointF(x1, plan.top()), QPointF(x1, plan.top() + plan.height() * 0.35));
    p.drawLine(QPointF(x1, plan.top() + plan.height() * 0.5), QPointF(x1, plan.bottom()));
    p.drawLine(QPointF(x1, y1), QPointF(plan.right() - plan.width() * 0.2, y1));
    p.drawLine(QPointF(plan.left(), plan.top() + plan.height() * 0.6),
               QPointF(plan.left() + plan.width() * 0.25, plan.top() + plan.height() * 0.6));
    const qreal r = screen.height() * 0.055;
    p.setPen(Qt::NoPen);
    const QPointF icons[] = {{plan.left() + plan.width() * 0.2, plan.top() + plan.height() * 0.3},
                             {plan.left() + plan.width() * 0.7, plan.top() + plan.height() * 0.28},
                             {plan.left() + plan.width() * 0.68, plan.top() + plan.height() * 0.78},
                             {plan.left() + plan.width() * 0.18, plan.top() + plan.height() * 0.82}};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i % 2 ? QColor(0x4A, 0x6F, 0x96) : kOrange);
        p.drawRoundedRect(QRectF(icons[i].x() - r, icons[i].y() - r, 2 * r, 2 * r), r * 0.3, r * 0.3);
    }
}

void drawRooms(QPainter& p, const QRectF& screen)
{
    fillScreen(p, screen, QColor(0x24, 0x2A, 0x33), QColor(0x16, 0x1A, 0x20));
    const qreal gap = screen.width() * 0.035;
    // Three columns and two rows share the screen, with a gap around and between every tile: four
    // gaps across and three down.
    const qreal tileW = (screen.width() - 4 * gap) / 3;
    const qreal tileH = (screen.height() - 3 * gap) / 2;
    const QColor tiles[] = {QColor(0x4A, 0x6F, 0x96), QColor(0x6B, 0x8E, 0x5A), QColor(0x9C, 0x6B, 0x4A),
                            QColor(0x5E, 0x5A, 0x96), QColor(0x4A, 0x8A, 0x8E), kOrange};
    for (int i = 0; i < 6; ++i) {
        // i % 3 picks the column and i / 3 the row, so tiles 0–2 fill the top row and tiles 3–5
        // the bottom one.
        const QRectF tile(screen.left() + gap + (i % 3) * (tileW + gap), screen.top() + gap + (i / 3) * (tileH + gap),
                          tileW, tileH);
        p.setPen(Qt::NoPen);
        p.setBrush(tiles[i]);
        p.drawRoundedRect(tile, 3, 3);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawRoundedRect(QRectF(tile.left() + tile.width() * 0.12, tile.bottom() - tile.height() * 0.28,
                                 tile.width() * 0.5, tile.height() * 0.12),
                          1.5, 1.5);
    }
}

}  // namespace

namespace {

// The same pixels as painting on a transparent pixmap; an image can be painted
// on a worker thread.
QImage drawKindPicture(DeviceKindPicture kind, QSize size, qreal devicePixelRatio)
{
    // The image has size × ratio device pixels, but setting its ratio keeps the painter in logical
    // units. For example, 120 × 80 at 2.0 makes a 240 × 160 image drawn over a 120 × 80 area.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(0, 0, size.width(), size.height());
    QRectF screen;
    switch (kind) {
    case DeviceKindPicture::Lumiq:
        drawLumiq(painter, area);
        break;
    case DeviceKindPicture::PlanPanel:
        drawLandscapePanel(painter, area, false, &screen);
        drawFloorPlan(painter, screen);
        break;
    case DeviceKindPicture::DoorPhone:
        drawLandscapePanel(painter, area, true, &screen);
        drawFloorPlan(painter, screen);
        break;
    case DeviceKindPicture::DoorPhoneRooms:
        drawLandscapePanel(painter, area, true, &screen);
        drawRooms(painter, screen);
        break;
    }
    return image;
}

struct PictureKey {
    DeviceKindPicture kind;
    QSize size;
    qreal devicePixelRatio;
};

bool operator==(const PictureKey& a, const PictureKey& b)
{
    return a.kind == b.kind && a.size == b.size && qFuzzyCompare(a.devicePixelRatio, b.devicePixelRatio);
}

// The pictures drawn by prepareKindPictures (user-interface thread only).
std::vector<std::pair<PictureKey, std::shared_future<QImage>>>& preparedPictures()
{
    // A function-local static with no lock: only the user-interface thread reads or changes it,
    // while each worker fills only its own future.
    static std::vector<std::pair<PictureKey, std::shared_future<QImage>>> prepared;
    return prepared;
}

}  // namespace

QPixmap kindPicture(DeviceKindPicture kind, QSize size, qreal devicePixelRatio)
{
    const PictureKey key{kind, size, devicePixelRatio};
    // A linear search. get() blocks until the worker has finished that picture, and each call
    // makes a new pixmap from the image.
    for (const auto& [preparedKey, picture] : preparedPictures())
        if (preparedKey == key)
            return QPixmap::fromImage(picture.get());
    // A picture not prepared, or asked for at another size or ratio, is drawn at once on the
    // calling thread.
    return QPixmap::fromImage(drawKindPicture(kind, size, devicePixelRatio));
}

void prepareKindPictures(const std::vector<KindPictureRequest>& requests)
{
    for (const KindPictureRequest& request : requests) {
        const PictureKey key{request.kind, request.size, request.devicePixelRatio};
        // Each picture is drawn once per run, however often the windows are made.
        const auto& prepared = preparedPictures();
        if (std::any_of(prepared.begin(), prepared.end(), [&key](const auto& entry) { return entry.first == key; }))
            continue;
        // launch::async starts a thread at once, and share() lets kindPicture and
        // finishKindPictures both wait on the result. The lambda copies the key, so the request
        // list need not outlive the drawing.
        preparedPictures().emplace_back(
            key, std::async(std::launch::async, [key] {
                     return drawKindPicture(key.kind, key.size, key.devicePixelRatio);
                 }).share());
    }
}

void finishKindPictures()
{
    // wait() leaves each result in place, so kindPicture still finds the pictures afterwards.
    for (const auto& entry : preparedPictures())
        entry.second.wait();
}
