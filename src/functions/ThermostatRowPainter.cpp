/*
 * Builds one button row image for the thermostat editor. It starts from a copy of the background
 * picture, or from a dark filled image of the row's size when none is given. It paints each
 * existing button's icon at its slot position, then frames the selected slot. Slot numbers and
 * positions come from ThermostatButtonRows, and the buttons vector is indexed by slot.
 */
#include "functions/ThermostatRowPainter.h"

#include "core/TransparentColour.h"
#include "functions/ThermostatButtonRows.h"

#include <QColor>
#include <QPainter>
#include <QPen>

namespace {

// Splits a 0x00BBGGRR value: the lowest byte is red, the next green, the third blue; kFrameColour
// 0x33AAFF gives red 0xFF, green 0xAA, blue 0x33.
QColor modelColour(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

}  // namespace

QImage ThermostatRowPainter::paint(const std::vector<ThermostatButton>& buttons, int row, int selectedSlot,
                                   const QImage& background)
{
    QImage image;
    if (background.isNull()) {
        image = QImage(ThermostatButtonRows::kRowWidth, ThermostatButtonRows::kRowHeight, QImage::Format_RGB32);
        image.fill(QColor(0x30, 0x30, 0x30));
    } else {
        image = background.convertToFormat(QImage::Format_RGB32);
    }
    QPainter painter(&image);
    for (int k = 0; k < ThermostatButtonRows::kSlotsPerRow; ++k) {
        const int slot = ThermostatButtonRows::slotOf(row, k);
        // The first slot past the end of the vector ends the row, since every later slot of the
        // row lies further along.
        if (std::size_t(slot) >= buttons.size())
            break;
        const ThermostatButton& button = buttons[std::size_t(slot)];
        if (!button.Exist)
            continue;
        const int x = ThermostatButtonRows::iconX(slot);
        // The icon's transparent colour lets the row background show through.
        if (!button.button.isNull())
            painter.drawImage(x, 0, TransparentColour::leftOut(button.button));
        // The frame is drawn after the icon so it lies on top of it.
        if (slot == selectedSlot) {
            // A 2-pixel pen centred on the rectangle (x+1, 1)-(x+40, 40), no fill.
            painter.setPen(QPen(modelColour(kFrameColour), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(QPoint(x + 1, 1), QPoint(x + 39, 39)));
        }
    }
    return image;
}
