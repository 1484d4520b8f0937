#pragma once

#include <QColor>

// A colour stored the way the project files keep it, 0x00BBGGRR, as a QColor.
inline QColor vclColor(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
