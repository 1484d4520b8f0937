#pragma once

#include <QImage>

// Icon bitmaps have no alpha channel: the colour of their lower-left pixel
// (the magenta of the stock icons) is their transparent colour, never drawn.
// Every place that draws or shows an icon or element picture goes through
// here: the plan, the palettes, the icon dialogs, the copy and move dialog and
// the panel designer's icons (its own element faces are not icons: their
// lower-left colour is their dark body, drawn whole).
class TransparentColour {
public:
    // The picture with every pixel of its transparent colour made fully
    // transparent. A picture that is transparent in places already (a PNG or a
    // 32-bit bitmap with alpha) says itself what is not drawn and is returned
    // as it is: its lower-left colour may well be shared by visible pixels.
    static QImage leftOut(const QImage& picture);
};
