#pragma once

#include "device/transport/HttpRequest.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <thread>

// A custom panel's URL background fetched and decoded on a thread of its own,
// so that neither a slow server nor a picture that takes long to decode holds
// up the window. The outcome reaches this object's thread through finished().
class UrlBackgroundDownload : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        bool cancelled = false;  // cancel() came first: nothing to show
        QImage picture;          // null when the download or the picture failed
        QString reason;          // why, when the picture is null and not cancelled
    };

    explicit UrlBackgroundDownload(QObject* parent = nullptr);
    ~UrlBackgroundDownload() override;  // cancels and waits for the thread

    // Starts the GET of `request` (UrlBackground::request) and the decoding of its
    // answer (UrlBackground::picture); false while the previous one is still running.
    bool start(const HttpRequest& request);
    // Asks the running download to stop; finished() still comes, cancelled. A
    // picture being decoded cannot be stopped: its thread ends once it is done.
    void cancel() { cancel_ = true; }
    // True from start() until finished() has been emitted.
    bool isRunning() const { return running_; }

signals:
    void finished(const UrlBackgroundDownload::Outcome& outcome);

private:
    std::thread worker_;
    std::atomic_bool cancel_{false};
    bool running_ = false;
};
