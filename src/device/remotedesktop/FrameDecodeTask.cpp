/*
 * Runs a decoding function on the BackgroundTask's thread, one frame at a time, and posts the
 * picture and reason back to be emitted as decoded().
 */
#include "device/remotedesktop/FrameDecodeTask.h"

#include <utility>

// The decoder is captured by value, so the caller's FrameDecoder need not outlive this task.
FrameDecodeTask::FrameDecodeTask(const FrameDecoder& decoder, QObject* parent)
    : FrameDecodeTask(Decode([decoder](const QByteArray& frame, QString* reason) {
                          return decoder.decode(frame, reason);
                      }),
                      parent)
{
}

FrameDecodeTask::FrameDecodeTask(Decode decode, QObject* parent) : QObject(parent), decode_(std::move(decode)) {}

bool FrameDecodeTask::start(const QByteArray& frame)
{
    // The frame is captured by value, so the caller may reuse or drop its array at once.
    return task_.start([this, frame](const std::atomic_bool&, const BackgroundTask::Post& post) {
        QString reason;
        QImage picture = decode_(frame, &reason);
        post([this, picture = std::move(picture), reason] { emit decoded(picture, reason); });
    });
}
