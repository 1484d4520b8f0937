#pragma once

#include "device/BackgroundTask.h"
#include "device/remotedesktop/FrameDecoder.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

// Decodes remote-desktop frames one at a time on a thread of its own, so that
// no frame, however costly to decode, holds up the window. The picture comes
// back on this object's thread through decoded().
class FrameDecodeTask : public QObject {
    Q_OBJECT
public:
    // What turns a frame into a picture; a null image and a reason when it cannot.
    using Decode = std::function<QImage(const QByteArray& frame, QString* reason)>;

    explicit FrameDecodeTask(const FrameDecoder& decoder, QObject* parent = nullptr);
    // Tests hand in a decoding of their own.
    explicit FrameDecodeTask(Decode decode, QObject* parent = nullptr);

    // Starts decoding `frame`; false while the previous frame is still being decoded.
    bool start(const QByteArray& frame);
    // True from start() until decoded() has been emitted (or drop()).
    bool isBusy() const { return task_.isRunning(); }
    // Forgets the frame being decoded (waiting for its thread): its picture is
    // never reported.
    void drop() { task_.stop(); }

signals:
    // `picture` is null when the frame could not be decoded; `reason` says why.
    void decoded(const QImage& picture, const QString& reason);

private:
    Decode decode_;
    BackgroundTask task_;
};
