#pragma once

#include "device/transport/HttpRequest.h"
#include "device/transport/HttpResult.h"

#include <QObject>

class QIODevice;
#include <atomic>
#include <functional>
#include <thread>

// HTTP GET on libcurl, with the limits of an HttpRequest.
//
// fetch() blocks and is meant for worker threads; start() runs one fetch on a
// thread of its own and reports on this object's thread through progress()
// and finished(), so a window stays responsive. Redirects and the answer to a
// 401 challenge are handled here, not by the library, so that credentials
// never reach another host. No proxy, no logging; the password appears in no
// result.
class HttpFetcher : public QObject
{
    Q_OBJECT
public:
    // Body bytes received and expected (0 when unknown) of the running answer.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    explicit HttpFetcher(QObject* parent = nullptr);
    ~HttpFetcher() override;  // cancels a running fetch and waits for its thread

    // One GET, blocking. `progress` is called on the calling thread; the fetch
    // stops soon after `cancel` becomes true.
    static HttpResult fetch(const HttpRequest& request, const Progress& progress = {},
                            const std::atomic_bool* cancel = nullptr);
    // The same GET, but the body goes to `sink` as it arrives and is never
    // held in memory, whatever its size; the result's body stays empty. Only
    // the final 2xx answer reaches the sink, never a redirect's or an error
    // page's body. After a failure the sink may hold part of the body, for the
    // caller to throw away. A write that fails ends the fetch (Failure::LocalFile).
    static HttpResult fetchTo(const HttpRequest& request, QIODevice& sink, const Progress& progress = {},
                              const std::atomic_bool* cancel = nullptr);

    // Starts one GET on a worker thread; false when one is still running.
    bool start(const HttpRequest& request);
    // Asks the running fetch to stop; finished() still comes, with Failure::Cancelled.
    void cancel();
    // True from start() until finished() has been emitted.
    bool isRunning() const { return running_; }

signals:
    void progress(qint64 done, qint64 total);
    void finished(const HttpResult& result);

private:
    void joinWorker();

    std::thread worker_;
    std::atomic_bool cancel_{false};
    std::atomic<qint64> lastReported_{-1};
    bool running_ = false;
};
