#pragma once

#include "device/transport/HttpRequest.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

// A custom panel's background fetched from a URL, or read from a picture
// file, and decoded and scaled to the size it is shown on a thread of its
// own, so that neither a slow server nor a picture that takes long to decode
// or scale holds up the window, and only the shown picture reaches it. The
// outcome reaches this object's thread through finished(); one job runs at a time.
class UrlBackgroundDownload : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        bool cancelled = false;  // cancel() came first: nothing to show
        QImage picture;          // as shown; null when the download or the picture failed
        QString reason;          // why, when the picture is null and not cancelled
        QString file;            // the picture file read by startFile(); empty for a URL
    };

    explicit UrlBackgroundDownload(QObject* parent = nullptr);
    ~UrlBackgroundDownload() override;  // cancels and waits for the thread

    // Starts the GET of `request` (UrlBackground::request) and the decoding of its
    // answer (UrlBackground::picture); false while the previous one is still running.
    bool start(const HttpRequest& request);
    // Starts reading the picture file at `path` as a background
    // (PanelDesigner::decodeFileBackground); false while a job is still running.
    bool startFile(const QString& path);
    // Asks the running download to stop; finished() still comes, cancelled. A
    // picture being decoded cannot be stopped: its thread ends once it is done.
    void cancel() { cancel_ = true; }
    // True from start() until finished() has been emitted.
    bool isRunning() const { return running_; }

signals:
    void finished(const UrlBackgroundDownload::Outcome& outcome);

private:
    // Runs `job` on the thread and posts its outcome.
    bool run(std::function<Outcome()> job);

    std::thread worker_;
    std::atomic_bool cancel_{false};
    bool running_ = false;
};
