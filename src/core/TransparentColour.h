#pragma once

#include <QImage>

// Icon bitmaps have no alpha channel: the colour of their lower-left pixel
// (the magenta of the stock icons) is their transparent colour, never drawn.
// Every place that draws or shows such a picture goes through here.
class TransparentColour {
public:
    // The picture with every pixel of its transparent colour made fully transparent.
    static QImage leftOut(const QImage& picture);
};
