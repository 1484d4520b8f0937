#pragma once

#include "core/ThermostatButton.h"

#include <QImage>
#include <vector>

// Paints one of a thermostat's two button rows as the editor shows it: the row
// background, the icon of each button in use, and an orange frame around the
// selected button.
class ThermostatRowPainter {
public:
    // `background` is the 270 x 40 row picture ("Resources/row.bmp"); a null
    // picture gives a plain dark row of that size. `row` is 1 or 2;
    // `selectedSlot` 0..9 or -1.
    static QImage paint(const std::vector<ThermostatButton>& buttons, int row, int selectedSlot,
                        const QImage& background);

    // The frame colour of the selected button (0x00BBGGRR).
    static constexpr int kFrameColour = 0x33AAFF;
};
