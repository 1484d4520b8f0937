#pragma once

#include "device/transport/FtpUploadProgress.h"
#include "device/transport/FtpUploadRequest.h"
#include "device/transport/FtpUploadResult.h"

#include <QString>
#include <atomic>
#include <functional>
#include <thread>

class FtpClient;

// Uploads a list of files to a panel over one FTP connection: connect and log
// in, delete the stale files of earlier transfers, create the folders, send
// every file in order. Nothing is touched on the server when the request is
// bad (an invalid host, remote name or local file), and nothing more runs
// after a failed connection or login.
//
// start() runs the upload on a worker thread of its own; the callbacks are
// called on that thread, in order, and `finished` last. A window hands them
// on to its own thread with queued calls.
class FtpUploadJob
{
public:
    struct Callbacks {
        std::function<void(const QString& text)> status;  // translated status line
        std::function<void(int index, const UploadItem& item)> fileStarted;
        std::function<void(const FtpUploadProgress& progress)> progress;
        std::function<void(const FtpUploadResult& result)> finished;
    };

    // Deletions are sent in groups of this many, with a stop check between groups.
    static constexpr int DeletionBatch = 20;

    FtpUploadJob(FtpUploadRequest request, Callbacks callbacks);
    ~FtpUploadJob();  // stops a running upload and waits for its thread
    FtpUploadJob(const FtpUploadJob&) = delete;
    FtpUploadJob& operator=(const FtpUploadJob&) = delete;

    // Starts the upload on the worker thread; does nothing when already started.
    void start();
    // Asks the upload to stop; it ends at once, from any thread.
    void cancel();
    // Whether the worker thread is still working.
    bool isRunning() const { return running_.load(); }
    // Waits until the worker thread has ended.
    void wait();

    // The whole upload on the calling thread (the worker runs this).
    FtpUploadResult run();

    // The reason a request cannot go ahead, or an empty text when it can.
    static QString checkRequest(const FtpUploadRequest& request);

private:
    FtpUploadResult runSteps();
    FtpUploadResult connect(FtpClient& client);
    FtpUploadResult clean(FtpClient& client);
    FtpUploadResult makeFolders(FtpClient& client);
    FtpUploadResult uploadFiles(FtpClient& client);
    void setStatus(const QString& text);
    void reportProgress();

    FtpUploadRequest request_;
    Callbacks callbacks_;
    std::atomic_bool cancel_{false};
    std::atomic_bool running_{false};
    std::thread thread_;
    FtpUploadProgress progress_;
};
