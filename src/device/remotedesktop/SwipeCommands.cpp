#include "device/remotedesktop/SwipeCommands.h"

#include "device/remotedesktop/TouchCommand.h"

#include <QPoint>

#include <array>

namespace {

// Press, move, move, release.
using SwipePath = std::array<QPoint, 4>;

SwipePath swipePath(SwipeDirection direction, int w, int h)
{
    const int cx = w / 2;
    const int cy = h / 2;
    switch (direction) {
        case SwipeDirection::Up:
            return {QPoint(cx, h - 1), QPoint(cx, h - 160), QPoint(cx, h - 161), QPoint(cx, h - 160)};
        case SwipeDirection::Down:
            return {QPoint(cx, 1), QPoint(cx, 161), QPoint(cx, 162), QPoint(cx, 161)};
        case SwipeDirection::Left:
            return {QPoint(cx, cy), QPoint(cx + 200, cy), QPoint(cx + 201, cy), QPoint(cx + 200, cy)};
        case SwipeDirection::Right:
            return {QPoint(cx, cy), QPoint(cx - 200, cy), QPoint(cx - 201, cy), QPoint(cx - 200, cy)};
    }
    return {};
}

}  // namespace

std::vector<QByteArray> swipeCommands(SwipeDirection direction, int pictureWidth, int pictureHeight)
{
    const SwipePath path = swipePath(direction, pictureWidth, pictureHeight);
    return {formatTouchCommand(TouchAction::Press, path[0].x(), path[0].y()),
            formatTouchCommand(TouchAction::Move, path[1].x(), path[1].y()),
            formatTouchCommand(TouchAction::Move, path[2].x(), path[2].y()),
            formatTouchCommand(TouchAction::Release, path[3].x(), path[3].y())};
}

QString swipeStatusText(SwipeDirection direction)
{
    switch (direction) {
        case SwipeDirection::Up:
            return QStringLiteral("Slide up");
        case SwipeDirection::Down:
            return QStringLiteral("Slide down");
        case SwipeDirection::Left:
            return QStringLiteral("Slide to left");
        case SwipeDirection::Right:
            return QStringLiteral("Slide to right");
    }
    return {};
}
