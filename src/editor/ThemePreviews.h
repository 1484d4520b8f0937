#pragma once

#include <QImage>
#include <QPoint>

struct Theme;

// The colour-theme editor's two previews, painted from a theme the way the
// panel draws a dimmer dial at 50 % and a switch in its on state.
class ThemePreviews {
public:
    static constexpr int kDialSize = 137;
    static constexpr int kSwitchWidth = 93;
    static constexpr int kSwitchHeight = 49;
    static constexpr int kBackdrop = 0x773300;  // 0x00BBGGRR: the dark blue behind both

    // The dial's picture (137 x 137).
    static QImage drawSliderPreview(const Theme& theme);
    // The switch's picture (93 x 49).
    static QImage drawSwitchPreview(const Theme& theme);

    // The point of angle `angle` (radians, y downward) for a box inset by
    // `inset` in a W x H picture, every coordinate truncated toward zero.
    static QPoint arcPoint(double angle, int inset, int width, int height);
};
