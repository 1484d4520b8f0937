#pragma once

#include <QSet>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class DiskSync;

// Flushes written files to the disk and removes replaced ones on a few threads
// of its own while the caller goes on with work that needs the processor, so
// that the disk's waits overlap that work instead of following it. Flushes in
// flight at the same time share the file system's journal commits.
class DiskFlusher {
public:
    explicit DiskFlusher(const DiskSync& disk);
    ~DiskFlusher();  // waits for everything handed over
    DiskFlusher(const DiskFlusher&) = delete;
    DiskFlusher& operator=(const DiskFlusher&) = delete;

    // Flushes the file's data and size; call it once the file holds its last
    // bytes under its final name. A path handed over again is flushed once.
    void flush(const QString& path);
    // Removes the file; a failure only leaves it behind.
    void remove(const QString& path);
    // Waits until every file handed over so far is flushed, then flushes the
    // names in `folder` (where the files were renamed into place); false with
    // a message naming the first file or the folder that could not be flushed.
    bool finish(const QString& folder, QString* errorMessage);

private:
    void post(std::function<void()> task);
    void work();

    const DiskSync& disk_;
    std::mutex mutex_;
    std::condition_variable wake_;  // a task was posted, or the flusher ends
    std::condition_variable idle_;  // the last task in hand was done
    std::deque<std::function<void()>> tasks_;
    std::size_t busy_ = 0;
    bool ending_ = false;
    QSet<QString> flushed_;
    QString failure_;
    std::vector<std::thread> threads_;
};
