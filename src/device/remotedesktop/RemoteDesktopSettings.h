#pragma once

#include "device/remotedesktop/FrameDecoder.h"

#include <QSize>
#include <QtGlobal>

// The remote desktop's port and times. The defaults are the device's and the
// window's; tests shorten the times and use a port of their own.
struct RemoteDesktopSettings {
    quint16 port = 9999;          // the device's remote-desktop service
    int connectTimeoutMs = 5000;  // a connection not made by then is given up
    int readIntervalMs = 10;      // the frame reader's tick
    int statusResetMs = 3000;     // the status line returns to "Log" after this
    int releaseDelayMs = 50;      // wait before a release is sent
    QSize maxFrameSize{FrameDecoder::kDefaultMaxWidth, FrameDecoder::kDefaultMaxHeight};
};
