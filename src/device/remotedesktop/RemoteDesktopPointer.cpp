/*
 * Turns presses, moves, releases, leaving the screen and swipe buttons into touch commands and
 * status texts, mapping points from shown-screen pixels to device pixels through
 * RemoteDesktopLayout. No step is produced before setPicture() has been given a frame's size;
 * pointerDown_ pairs each press with at most one release or leave.
 */
#include "device/remotedesktop/RemoteDesktopPointer.h"

#include "device/remotedesktop/RemoteDesktopLayout.h"
#include "device/remotedesktop/RemoteDesktopTexts.h"
#include "device/remotedesktop/TouchCommand.h"

#include <utility>

void RemoteDesktopPointer::setPicture(QSize picture)
{
    picture_ = picture;
    // A picture smaller than 480 x 272 is stretched, so its points are scaled down; a larger one
    // maps 1:1.
    shown_ = RemoteDesktopLayout::screenSize(picture);
}

void RemoteDesktopPointer::clearPicture()
{
    picture_ = QSize();
    shown_ = QSize();
}

QPoint RemoteDesktopPointer::devicePixel(QPoint point) const
{
    return RemoteDesktopLayout::toDevicePixel(point, shown_, picture_);
}

std::optional<TouchStep> RemoteDesktopPointer::press(QPoint point)
{
    if (!hasPicture())
        return std::nullopt;
    // A second press without a release leaves the pointer down and sends another press command.
    pointerDown_ = true;
    const QPoint p = devicePixel(point);
    return TouchStep{{formatTouchCommand(TouchAction::Press, p.x(), p.y())},
                     RemoteDesktopTexts::mouseDown(p.x(), p.y()),
                     false};
}

std::optional<TouchStep> RemoteDesktopPointer::move(QPoint point)
{
    if (!pointerDown_ || !hasPicture())
        return std::nullopt;
    const QPoint p = devicePixel(point);
    return TouchStep{{formatTouchCommand(TouchAction::Move, p.x(), p.y())},
                     RemoteDesktopTexts::mouseMove(p.x(), p.y()),
                     false};
}

std::optional<TouchStep> RemoteDesktopPointer::release(QPoint point)
{
    // The flag is cleared even without a picture, so a release after clearPicture() still ends the
    // press.
    const bool wasDown = std::exchange(pointerDown_, false);
    if (!wasDown || !hasPicture())
        return std::nullopt;
    const QPoint p = devicePixel(point);
    return TouchStep{{formatTouchCommand(TouchAction::Release, p.x(), p.y())},
                     RemoteDesktopTexts::mouseUp(p.x(), p.y()),
                     true};
}

std::optional<TouchStep> RemoteDesktopPointer::leave()
{
    // A release at 0,0 whatever the last position was: the device ends the touch.
    if (!std::exchange(pointerDown_, false))
        return std::nullopt;
    return TouchStep{{formatTouchCommand(TouchAction::Release, 0, 0)}, RemoteDesktopTexts::kMouseOut, false};
}

std::optional<TouchStep> RemoteDesktopPointer::swipe(SwipeDirection direction) const
{
    if (!hasPicture())
        return std::nullopt;
    return TouchStep{swipeCommands(direction, picture_.width(), picture_.height()),
                     swipeStatusText(direction), false};
}
