// The panel designer's canvas: the background with the elements, their names
// and the selection frame.
#include "objectconfig/PanelDesigner.h"

#include "core/CustomPanelObject.h"
#include "core/TransparentColour.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace {

// Model colours are held as 0x00BBGGRR, so the low byte is red: kFrameColour 0x33AAFF gives red
// 0xFF, green 0xAA and blue 0x33.
QColor modelColour(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// A picture counts as an element face only when its name equals one of the palette names exactly.
bool isElementFace(const QString& iconName)
{
    for (const PaletteItem& item : PanelDesigner::palette())
        if (iconName == QLatin1String(item.name))
            return true;
    return false;
}

}  // namespace

QImage PanelDesigner::shownPicture(const QImage& picture, const QString& iconName)
{
    return isElementFace(iconName) ? picture : TransparentColour::leftOut(picture);
}

QImage PanelDesigner::carriedPictureShown() const
{
    const PlanObject* moved = element(draggedIndex_);
    // While an element is being moved, its own iconName decides how the carried picture is shown.
    // While a palette item is carried, draggedIndex_ is -1, element() returns null, and the item's
    // name decides instead.
    return shownPicture(carriedPicture_, moved ? moved->iconName : paletteItemName_);
}

QImage PanelDesigner::renderCustomPanel() const
{
    if (!hasCanvas())
        return QImage();
    // Drawing on a copy leaves background_ untouched, so each render starts again from the bare
    // background.
    QImage canvas = background_.copy();
    QPainter painter(&canvas);
    drawPanelElements(painter);
    return canvas;
}

void PanelDesigner::drawPanelElements(QPainter& painter) const
{
    const CustomPanelObject* p = panel();
    if (!p)
        return;
    const QFontMetrics metrics(painter.font());
    for (int i = 0; i < int(p->Elements.size()); ++i) {
        const PlanObject* e = p->Elements[size_t(i)].get();
        // The moved element is skipped because the carried picture shows it at the pointer
        // instead.
        if (!e || i == draggedIndex_)
            continue;
        const QImage& glyph = e->glyph();
        painter.drawImage(QPoint(e->Left, e->Top), shownPicture(glyph, e->iconName));
        if (!e->objectLabel.isEmpty()) {
            // The name sits centred under the element, on a solid background.
            const int textWidth = metrics.horizontalAdvance(e->objectLabel);
            // For example, with Left 100, Width 40 and a text 30 pixels wide, the box starts at
            // 100 + 20 - 15 = 105, kLabelGap pixels below the element's bottom edge.
            const QRect box(e->Left + e->Width / 2 - textWidth / 2, e->Top + e->Height + kLabelGap, textWidth,
                            metrics.height());
            painter.fillRect(box, Qt::white);
            painter.setPen(Qt::black);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, e->objectLabel);
        }
        if (i == state_.selectedPanelElement) {
            painter.setPen(QPen(modelColour(kFrameColour), kFrameWidth));
            painter.setBrush(Qt::NoBrush);
            // The frame takes the glyph's size rather than Width and Height; applyElementIcon and
            // dropCarried set these equal to the picture's size.
            painter.drawRect(QRect(e->Left, e->Top, glyph.width(), glyph.height()));
        }
    }
}
