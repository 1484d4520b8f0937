#pragma once

#include <QColor>

// Colours in the model and in the files keep the 0x00BBGGRR layout (red in the
// low byte); painting needs them turned into QColor and back.
class ModelColor {
public:
    static constexpr int kSelection = 0x33AAFF;  // red 255, green 170, blue 51
    static constexpr int kGrid = 0xE5B533;       // red 51, green 181, blue 229

    // The QColor (opaque) of a 0x00BBGGRR value.
    static QColor toQColor(int bgr);
    // The 0x00BBGGRR value of a QColor (alpha dropped).
    static int fromQColor(const QColor& color);
};
