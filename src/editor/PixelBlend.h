#pragma once

class QImage;

// Per-pixel blending toward a colour, as the Lumiq page preview and the theme
// editor paint: each channel becomes truncate(old + f * (target - old)), low 8
// bits kept. Pixels at or beyond the right or bottom edge end the loop in that
// direction; pixels left of or above the picture are skipped. Colours are
// 0x00BBGGRR, alphas 0..255. The picture is converted to a 32-bit format if needed.
class PixelBlend {
public:
    // Vertical gradient over columns x..x+w and rows y..y+h (ends included):
    // row y keeps its colour, row y+h takes the target.
    static void blendGradient(QImage& image, int x, int y, int w, int h, int colour);

    // Rectangle x..x+w-1, y..y+h-1 with corners of radius r left out, blended by alpha.
    static void blendRoundedRect(QImage& image, int x, int y, int w, int h, int r, int colour, int alpha);

    // Disc of radius r around (cx, cy), blended by alpha.
    static void blendCircle(QImage& image, int cx, int cy, int r, int colour, int alpha);

    // Half of that disc: 0 upper (rows <= cy), 1 right (columns >= cx), 2 lower
    // (rows >= cy), 3 left (columns <= cx); any other value the whole disc.
    static void blendHalfDisc(QImage& image, int cx, int cy, int half, int r, int colour, int alpha);
};
