#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The four swipe buttons of the remote desktop.
enum class SwipeDirection { Up, Down, Left, Right };

// The four commands of a swipe (press, move, move, release) on a device picture
// of `pictureWidth` x `pictureHeight` pixels. The points are fixed offsets from
// the picture's centre line and edges:
//   up     (w/2, h-1)  (w/2, h-160)  (w/2, h-161)  (w/2, h-160)
//   down   (w/2, 1)    (w/2, 161)    (w/2, 162)    (w/2, 161)
//   left   (w/2, h/2)  (w/2+200, h/2) (w/2+201, h/2) (w/2+200, h/2)
//   right  (w/2, h/2)  (w/2-200, h/2) (w/2-201, h/2) (w/2-200, h/2)
// with the halves truncated toward zero.
std::vector<QByteArray> swipeCommands(SwipeDirection direction, int pictureWidth, int pictureHeight);

// The status line after a swipe: "Slide up", "Slide down", "Slide to left", "Slide to right".
QString swipeStatusText(SwipeDirection direction);
