#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the remote desktop places the device's screen, the frame picture around
// it and the four swipe buttons, inside the background area. The screen keeps
// the picture's size, raised to at least 480 x 272 (a smaller picture is shown
// stretched); the frame is 145 x 136 pixels larger; everything is centred, the
// up and down buttons above and below the frame, left and right beside it.
struct RemoteDesktopLayout {
    static constexpr QSize kMinScreen{480, 272};
    static constexpr QSize kFrameExtra{145, 136};
    static constexpr QSize kVerticalButton{85, 50};    // img_up, img_down
    static constexpr QSize kHorizontalButton{50, 85};  // img_left, img_right
    static constexpr QSize kMinBack{795, 545};

    QRect screen;  // img_kabrix
    QRect frame;   // img_center
    QRect up;      // img_up
    QRect down;    // img_down
    QRect left;    // img_left
    QRect right;   // img_right

    // The layout inside `back` (img_back's rectangle) for a picture of `picture` pixels.
    static RemoteDesktopLayout compute(const QRect& back, QSize picture);

    // The size the screen is shown at: the picture's, raised to at least 480 x 272.
    static QSize screenSize(QSize picture);

    // The smallest background that holds the frame and the four buttons of a
    // picture of `picture` pixels without cutting any of them (at least 795 x 545).
    static QSize minimumBack(QSize picture);

    // The device pixel under `point` of a screen shown at `shown` pixels for a
    // picture of `picture` pixels: X * pictureWidth / shownWidth (likewise Y),
    // truncated; a picture shown 1:1 gives the point itself.
    static QPoint toDevicePixel(QPoint point, QSize shown, QSize picture);

    // Whether a frame of `shown` pixels after one of `before` needs a new layout.
    static bool needsLayout(QSize before, QSize shown) { return before != shown; }
};
