#include "device/BackgroundTask.h"

BackgroundTask::BackgroundTask(QObject* parent) : QObject(parent) {}

BackgroundTask::~BackgroundTask()
{
    stop();
}

bool BackgroundTask::start(Job job)
{
    if (running_)
        return false;
    if (thread_.joinable())
        thread_.join();  // the previous job has ended already
    cancel_ = false;
    running_ = true;
    const quint64 run = ++run_;
    thread_ = std::thread([this, run, job = std::move(job)] {
        // A post of a stopped run arrives after stop() moved on: it is dropped.
        const Post post = [this, run](std::function<void()> function) {
            QMetaObject::invokeMethod(
                this,
                [this, run, function = std::move(function)] {
                    if (run == run_)
                        function();
                },
                Qt::QueuedConnection);
        };
        job(cancel_, post);
        QMetaObject::invokeMethod(
            this,
            [this, run] {
                if (run != run_)
                    return;
                running_ = false;
                emit finished();
            },
            Qt::QueuedConnection);
    });
    return true;
}

void BackgroundTask::stop()
{
    cancel_ = true;
    if (thread_.joinable())
        thread_.join();
    if (running_) {
        running_ = false;
        ++run_;  // what the stopped job posted is dropped
    }
}
