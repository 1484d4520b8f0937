#include "ui/editor/EditorIcons.h"

#include "ui/common/DrawnSizesIconEngine.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Every icon is drawn on a 24 × 24 grid with a 1.8-unit round stroke.
using Drawer = std::function<void(QPainter&)>;

QPen linePen(const QColor& color, qreal width = 1.8)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void accent(QPainter& p)
{
    p.setPen(linePen(editorIconAccent()));
}

void drawDocument(QPainter& p)
{
    QPainterPath page;
    page.moveTo(14, 3);
    page.lineTo(6, 3);
    page.quadTo(5, 3, 5, 4);
    page.lineTo(5, 20);
    page.quadTo(5, 21, 6, 21);
    page.lineTo(18, 21);
    page.quadTo(19, 21, 19, 20);
    page.lineTo(19, 8);
    page.closeSubpath();
    p.drawPath(page);
    p.drawPolyline(QPolygonF({{14, 3}, {14, 8}, {19, 8}}));
}

void drawFloppy(QPainter& p)
{
    QPainterPath body;
    body.moveTo(4, 5);
    body.quadTo(4, 4, 5, 4);
    body.lineTo(16, 4);
    body.lineTo(20, 8);
    body.lineTo(20, 19);
    body.quadTo(20, 20, 19, 20);
    body.lineTo(5, 20);
    body.quadTo(4, 20, 4, 19);
    body.closeSubpath();
    p.drawPath(body);
    p.drawRect(QRectF(8, 4, 7, 4.5));
    p.drawRoundedRect(QRectF(7, 13, 10, 7), 1, 1);
}

void drawPicture(QPainter& p)
{
    p.drawRoundedRect(QRectF(3, 5, 18, 14), 2, 2);
    p.drawPolyline(QPolygonF({{3, 16}, {8.5, 11}, {13, 15}, {16, 12.5}, {21, 17}}));
    p.drawEllipse(QPointF(15.5, 9), 1.3, 1.3);
}

const QHash<QString, Drawer>& drawers()
{
    static const QHash<QString, Drawer> table{
        {QStringLiteral("new"),
         [](QPainter& p) {
             drawDocument(p);
             accent(p);
             p.drawLine(QPointF(12, 11), QPointF(12, 17));
             p.drawLine(QPointF(9, 14), QPointF(15, 14));
         }},
        {QStringLiteral("open"),
         [](QPainter& p) {
             QPainterPath folder;
             folder.moveTo(3, 18);
             folder.lineTo(3, 6);
             folder.quadTo(3, 5, 4, 5);
             folder.lineTo(9, 5);
             folder.lineTo(11, 7);
             folder.lineTo(18, 7);
             folder.quadTo(19, 7, 19, 8);
             folder.lineTo(19, 10);
             p.drawPath(folder);
             QPainterPath front;
             front.moveTo(3, 19);
             front.lineTo(6, 11);
             front.lineTo(22, 11);
             front.lineTo(19, 19);
             front.closeSubpath();
             p.drawPath(front);
         }},
        {QStringLiteral("save"), [](QPainter& p) { drawFloppy(p); }},
        {QStringLiteral("saveAs"),
         [](QPainter& p) {
             p.save();
             p.translate(-1.5, -1.5);
             p.scale(0.9, 0.9);
             drawFloppy(p);
             p.restore();
             accent(p);
             p.drawLine(QPointF(14.5, 21), QPointF(21.5, 14));
             p.drawLine(QPointF(14.5, 21), QPointF(13.5, 22));
         }},
        {QStringLiteral("mapOpen"),
         [](QPainter& p) {
             p.save();
             p.translate(-1, 0);
             drawPicture(p);
             p.restore();
             p.setBrush(QColor(0x24, 0x27, 0x2B));
             accent(p);
             p.drawEllipse(QPointF(18.5, 18.5), 4.2, 4.2);
             p.drawLine(QPointF(18.5, 16.5), QPointF(18.5, 20.5));
             p.drawLine(QPointF(16.5, 18.5), QPointF(20.5, 18.5));
         }},
        {QStringLiteral("mapDelete"),
         [](QPainter& p) {
             p.save();
             p.translate(-1, 0);
             drawPicture(p);
             p.restore();
             p.setBrush(QColor(0x24, 0x27, 0x2B));
             p.setPen(linePen(QColor(0xE0, 0x6C, 0x60)));
             p.drawEllipse(QPointF(18.5, 18.5), 4.2, 4.2);
             p.drawLine(QPointF(16.5, 18.5), QPointF(20.5, 18.5));
         }},
        {QStringLiteral("previous"),
         [](QPainter& p) { p.drawPolyline(QPolygonF({{15, 5}, {8, 12}, {15, 19}})); }},
        {QStringLiteral("next"), [](QPainter& p) { p.drawPolyline(QPolygonF({{9, 5}, {16, 12}, {9, 19}})); }},
        {QStringLiteral("alarms"),
         [](QPainter& p) {
             QPainterPath bell;
             bell.moveTo(6, 16);
             bell.lineTo(6, 11);
             bell.cubicTo(6, 7, 8.5, 4.5, 12, 4.5);
             bell.cubicTo(15.5, 4.5, 18, 7, 18, 11);
             bell.lineTo(18, 16);
             bell.lineTo(20, 18);
             bell.lineTo(4, 18);
             bell.closeSubpath();
             p.drawPath(bell);
             p.drawArc(QRectF(10, 18.5, 4, 3), 180 * 16, 180 * 16);
             accent(p);
             p.drawLine(QPointF(12, 8.5), QPointF(12, 12.5));
         }},
        {QStringLiteral("intrusion"),
         [](QPainter& p) {
             QPainterPath shield;
             shield.moveTo(12, 3);
             shield.lineTo(19.5, 6);
             shield.lineTo(19.5, 11.5);
             shield.cubicTo(19.5, 16, 16.5, 19.5, 12, 21);
             shield.cubicTo(7.5, 19.5, 4.5, 16, 4.5, 11.5);
             shield.lineTo(4.5, 6);
             shield.closeSubpath();
             p.drawPath(shield);
             accent(p);
             p.drawRoundedRect(QRectF(9, 11, 6, 5), 1, 1);
             p.drawArc(QRectF(10, 8, 4, 5), 0, 180 * 16);
         }},
        {QStringLiteral("presence"),
         [](QPainter& p) {
             p.drawPolyline(QPolygonF({{3, 11}, {12, 3.5}, {21, 11}}));
             p.drawPolyline(QPolygonF({{5.5, 9.5}, {5.5, 20}, {18.5, 20}, {18.5, 9.5}}));
             accent(p);
             p.drawEllipse(QPointF(12, 11.5), 2, 2);
             p.drawArc(QRectF(8.5, 14.5, 7, 7), 0, 180 * 16);
         }},
        {QStringLiteral("transfer"),
         [](QPainter& p) {
             p.drawRoundedRect(QRectF(3, 14, 18, 6), 1.5, 1.5);
             p.drawPoint(QPointF(17, 17));
             accent(p);
             p.drawLine(QPointF(12, 3.5), QPointF(12, 11));
             p.drawPolyline(QPolygonF({{8.5, 7}, {12, 3.5}, {15.5, 7}}));
         }},
        {QStringLiteral("screenSaver"),
         [](QPainter& p) {
             p.drawRoundedRect(QRectF(3, 4, 18, 12.5), 1.5, 1.5);
             p.drawLine(QPointF(9, 20.5), QPointF(15, 20.5));
             p.drawLine(QPointF(12, 16.5), QPointF(12, 20.5));
             accent(p);
             QPainterPath moon;
             moon.addEllipse(QPointF(12, 10.2), 3.3, 3.3);
             QPainterPath bite;
             bite.addEllipse(QPointF(13.8, 8.8), 2.8, 2.8);
             p.drawPath(moon.subtracted(bite));
         }},
        {QStringLiteral("palette"),
         [](QPainter& p) {
             QPainterPath palette;
             palette.moveTo(12, 3.5);
             palette.cubicTo(6.8, 3.5, 3.5, 7.3, 3.5, 12);
             palette.cubicTo(3.5, 16.7, 7.3, 20.5, 12, 20.5);
             palette.cubicTo(13.2, 20.5, 13.8, 19.8, 13.8, 18.8);
             palette.cubicTo(13.8, 17.6, 12.9, 17.2, 12.9, 16.2);
             palette.cubicTo(12.9, 15.2, 13.7, 14.4, 14.8, 14.4);
             palette.lineTo(17, 14.4);
             palette.cubicTo(19, 14.4, 20.5, 12.9, 20.5, 10.9);
             palette.cubicTo(20.5, 6.8, 16.7, 3.5, 12, 3.5);
             p.drawPath(palette);
             p.setBrush(editorIconAccent());
             p.setPen(Qt::NoPen);
             for (const QPointF& dot : {QPointF(8, 11), QPointF(10, 7.5), QPointF(14.2, 7.5), QPointF(16.8, 10.5)})
                 p.drawEllipse(dot, 1.3, 1.3);
         }},
        {QStringLiteral("generalSettings"),
         [](QPainter& p) {
             for (int row = 0; row < 3; ++row)
                 p.drawLine(QPointF(4, 6 + 6 * row), QPointF(20, 6 + 6 * row));
             p.setBrush(QColor(0x24, 0x27, 0x2B));
             accent(p);
             p.drawEllipse(QPointF(15, 6), 2, 2);
             p.drawEllipse(QPointF(8.5, 12), 2, 2);
             p.drawEllipse(QPointF(14, 18), 2, 2);
         }},
        {QStringLiteral("defaultAction"),
         [](QPainter& p) {
             p.drawRoundedRect(QRectF(6, 2.5, 12, 19), 2, 2);
             p.drawLine(QPointF(10.5, 18.5), QPointF(13.5, 18.5));
             accent(p);
             p.drawLine(QPointF(12, 6.5), QPointF(12, 14.5));
             p.drawPolyline(QPolygonF({{9.5, 9}, {12, 6.5}, {14.5, 9}}));
             p.drawPolyline(QPolygonF({{9.5, 12}, {12, 14.5}, {14.5, 12}}));
         }},
        {QStringLiteral("grid"),
         [](QPainter& p) {
             p.drawRoundedRect(QRectF(4, 4, 16, 16), 1.5, 1.5);
             p.drawLine(QPointF(9.33, 4), QPointF(9.33, 20));
             p.drawLine(QPointF(14.67, 4), QPointF(14.67, 20));
             p.drawLine(QPointF(4, 9.33), QPointF(20, 9.33));
             p.drawLine(QPointF(4, 14.67), QPointF(20, 14.67));
         }},
    };
    return table;
}

QImage render(const Drawer& drawer, int size, const QColor& color)
{
    // The same pixels as painting on a transparent pixmap.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 24.0, size / 24.0);
    painter.setPen(linePen(color));
    painter.setBrush(Qt::NoBrush);
    drawer(painter);
    return image;
}

// The sizes each icon is drawn at, for the usual sizes and screen scales; Qt
// picks the nearest.
const std::vector<int>& drawnSizes()
{
    static const std::vector<int> sizes{16, 20, 24, 32, 40, 48, 64};
    return sizes;
}

QColor disabledIconColor()
{
    return QColor(0x70, 0x74, 0x7A);
}

// The icons made so far (user-interface thread only).
QHash<QString, QIcon>& madeIcons()
{
    static QHash<QString, QIcon> icons;
    return icons;
}

}  // namespace

QColor editorIconColor()
{
    return QColor(0xD8, 0xDC, 0xE2);
}

QColor editorIconAccent()
{
    return QColor(0xFF, 0xAA, 0x33);  // the editor's selection orange
}

QIcon editorIcon(const QString& name)
{
    auto made = madeIcons().constFind(name);
    if (made != madeIcons().constEnd())
        return *made;
    auto drawer = drawers().constFind(name);
    if (drawer == drawers().constEnd())
        return QIcon();
    // Each size and look is drawn when first shown.
    QIcon icon(new DrawnSizesIconEngine(drawnSizes(), [drawer = *drawer](int size, bool disabled) {
        return render(drawer, size, disabled ? disabledIconColor() : editorIconColor());
    }));
    return *madeIcons().insert(name, icon);
}
