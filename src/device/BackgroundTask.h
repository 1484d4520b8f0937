#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

// Runs one blocking job at a time on a thread of its own. The job hands
// results back with `post`, which runs a function on this object's thread
// (queued), so windows change only on their own thread. Destroying the task,
// or wait(), asks the job to stop through its cancel flag and waits for it;
// posts that had not run by then are dropped.
class BackgroundTask : public QObject
{
    Q_OBJECT
public:
    using Post = std::function<void(std::function<void()>)>;
    using Job = std::function<void(const std::atomic_bool& cancel, const Post& post)>;

    explicit BackgroundTask(QObject* parent = nullptr);
    ~BackgroundTask() override;

    // Starts `job`; false when one is still running.
    bool start(Job job);
    // True from start() until finished() has been emitted.
    bool isRunning() const { return running_; }
    // Asks the running job to stop, waits for its thread and forgets what it still posted.
    void stop();
    // Asks the running job to stop and returns at once; what it posts still
    // arrives, its last words included.
    void requestStop() { cancel_ = true; }

signals:
    // After the job's last post has run.
    void finished();

private:
    std::thread thread_;
    std::atomic_bool cancel_{false};
    bool running_ = false;
    quint64 run_ = 0;
};
