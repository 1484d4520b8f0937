#pragma once

#include <QByteArray>

// What a touch command tells the remote-desktop device; the value is the digit sent.
enum class TouchAction { Press = 0, Move = 1, Release = 2 };

// One command of the remote-desktop protocol: "action:x:y:" in ASCII, decimal
// coordinates ("-" before a negative one), no terminator. Commands follow each
// other directly on the stream, so a tap reads "0:120:80:2:120:80:".
QByteArray formatTouchCommand(TouchAction action, int x, int y);
