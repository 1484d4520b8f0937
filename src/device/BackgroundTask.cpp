#include "device/BackgroundTask.h"

BackgroundTask::BackgroundTask(QObject* parent) : QObject(parent) {}

BackgroundTask::~BackgroundTask()
{
    stop();
}

bool BackgroundTask::start(Job job)
{
    if (m_running)
        return false;
    if (m_thread.joinable())
        m_thread.join();  // the previous job has ended already
    m_cancel = false;
    m_running = true;
    const quint64 run = ++m_run;
    m_thread = std::thread([this, run, job = std::move(job)] {
        // A post of a stopped run arrives after stop() moved on: it is dropped.
        const Post post = [this, run](std::function<void()> function) {
            QMetaObject::invokeMethod(
                this,
                [this, run, function = std::move(function)] {
                    if (run == m_run)
                        function();
                },
                Qt::QueuedConnection);
        };
        job(m_cancel, post);
        QMetaObject::invokeMethod(
            this,
            [this, run] {
                if (run != m_run)
                    return;
                m_running = false;
                emit finished();
            },
            Qt::QueuedConnection);
    });
    return true;
}

void BackgroundTask::stop()
{
    m_cancel = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_running) {
        m_running = false;
        ++m_run;  // what the stopped job posted is dropped
    }
}
