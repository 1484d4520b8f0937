/*
 * Computes the centred rectangles of the screen, frame and swipe buttons from the background
 * rectangle and the picture size, the smallest background that holds them, and maps shown-screen
 * points to device pixels by integer proportion.
 */
#include "device/remotedesktop/RemoteDesktopLayout.h"

#include <algorithm>

QSize RemoteDesktopLayout::screenSize(QSize picture)
{
    return QSize(std::max(picture.width(), kMinScreen.width()),
                 std::max(picture.height(), kMinScreen.height()));
}

RemoteDesktopLayout RemoteDesktopLayout::compute(const QRect& back, QSize picture)
{
    const int bl = back.left();
    const int bt = back.top();
    const int bw = back.width();
    const int bh = back.height();
    const QSize screen = screenSize(picture);
    const QSize frame = screen + kFrameExtra;
    // For a 795 x 545 background at 0,0 and a 480 x 272 picture: frame 625 x 408 at 85,68, so up
    // at y 8, down at y 486, left at x 15, right at x 725.
    const int cl = bl + (bw - frame.width()) / 2;
    const int ct = bt + (bh - frame.height()) / 2;

    RemoteDesktopLayout layout;
    layout.screen = QRect(QPoint(bl + (bw - screen.width()) / 2, bt + (bh - screen.height()) / 2), screen);
    layout.frame = QRect(QPoint(cl, ct), frame);
    const int verticalLeft = bl + (bw - kVerticalButton.width()) / 2;
    layout.up = QRect(QPoint(verticalLeft, ct - 60), kVerticalButton);
    layout.down = QRect(QPoint(verticalLeft, ct + frame.height() + 10), kVerticalButton);
    const int horizontalTop = bt + (bh - kHorizontalButton.height()) / 2;
    layout.left = QRect(QPoint(cl - 70, horizontalTop), kHorizontalButton);
    layout.right = QRect(QPoint(cl + frame.width() + 15, horizontalTop), kHorizontalButton);
    return layout;
}

QSize RemoteDesktopLayout::minimumBack(QSize picture)
{
    // The buttons stand 70 px left of and 65 px right of the frame (their width
    // included), 60 px above it and 60 px below it.
    const QSize frame = screenSize(picture) + kFrameExtra;
    // For a 480 x 272 picture this gives 765 x 528, raised to 795 x 545 by kMinBack.
    const QSize needed(frame.width() + 2 * 70, frame.height() + 2 * 60);
    return needed.expandedTo(kMinBack);
}

QPoint RemoteDesktopLayout::toDevicePixel(QPoint point, QSize shown, QSize picture)
{
    if (shown.isEmpty())
        return {};
    const auto scale = [](int value, int pictureSide, int shownSide) {
        // The 64-bit product cannot overflow; a 320 x 240 picture shown at 480 x 272 maps x 300 to
        // 300 * 320 / 480 = 200.
        return int(qint64(value) * pictureSide / shownSide);
    };
    return QPoint(scale(point.x(), picture.width(), shown.width()),
                  scale(point.y(), picture.height(), shown.height()));
}
