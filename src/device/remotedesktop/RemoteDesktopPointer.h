#pragma once

#include "device/remotedesktop/SwipeCommands.h"

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// What one pointer or swipe action sends to the device and shows in the status line.
struct TouchStep {
    std::vector<QByteArray> commands;  // sent back to back, in order
    QString status;
    bool delayed = false;  // a release: sent only after the short wait before it
};

// The rules of pointer and swipe input on the remote desktop's screen picture.
// Points arrive in the shown screen's own pixels and leave as device pixels.
// Until a picture is on screen nothing is sent, since there is nothing to aim
// at and no size to compute from.
class RemoteDesktopPointer {
public:
    // A frame of `picture` pixels is on screen, shown at RemoteDesktopLayout::screenSize.
    void setPicture(QSize picture);
    // The picture is gone (disconnection).
    void clearPicture();
    bool hasPicture() const { return !picture_.isEmpty(); }
    QSize pictureSize() const { return picture_; }

    bool pointerDown() const { return pointerDown_; }

    // A button pressed on the screen: "0:x:y:", "Mouse down: [x,y]".
    std::optional<TouchStep> press(QPoint point);
    // The pointer moved; only while pressed: "1:x:y:", "Mouse move: [x,y]".
    std::optional<TouchStep> move(QPoint point);
    // The button released; only while pressed: "2:x:y:" after the wait, "Mouse up: [x,y]".
    std::optional<TouchStep> release(QPoint point);
    // The pointer left the screen; only while pressed: "2:0:0:", "Mouse out".
    std::optional<TouchStep> leave();
    // A swipe button: its four commands and its status text.
    std::optional<TouchStep> swipe(SwipeDirection direction) const;

private:
    QPoint devicePixel(QPoint point) const;

    QSize picture_;  // pictureWidth x pictureHeight; empty before the first frame
    QSize shown_;
    bool pointerDown_ = false;
};
