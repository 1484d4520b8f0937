#include "device/panelfiles/DiskFlusher.h"

#include "core/DiskSync.h"
#include "i18n/Translation.h"

#include <QFile>

namespace {

// Flushes mostly wait for the disk: a few at once keep it busy and share its
// commits; more would only queue behind the same commits.
constexpr int kThreads = 4;

QString cannotWrite(const QString& path, const QString& reason)
{
    return translate(QStringLiteral("No se puede escribir el archivo")) + QStringLiteral(" \"") + path +
           QStringLiteral("\": ") + reason;
}

}  // namespace

DiskFlusher::DiskFlusher(const DiskSync& disk) : disk_(disk)
{
    threads_.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t)
        threads_.emplace_back([this] { work(); });
}

DiskFlusher::~DiskFlusher()
{
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void DiskFlusher::flush(const QString& path)
{
    {
        const std::lock_guard lock(mutex_);
        if (flushed_.contains(path))
            return;
        flushed_.insert(path);
    }
    post([this, path] {
        QString reason;
        if (disk_.syncFile(path, &reason))
            return;
        const std::lock_guard lock(mutex_);
        if (failure_.isEmpty())
            failure_ = cannotWrite(path, reason);
    });
}

void DiskFlusher::remove(const QString& path)
{
    post([path] { QFile::remove(path); });
}

bool DiskFlusher::finish(const QString& folder, QString* errorMessage)
{
    QString failure;
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return tasks_.empty() && busy_ == 0; });
        failure = failure_;
    }
    QString reason;
    if (failure.isEmpty() && !disk_.syncFolder(folder, &reason))
        failure = cannotWrite(folder, reason);
    if (!failure.isEmpty() && errorMessage)
        *errorMessage = failure;
    return failure.isEmpty();
}

void DiskFlusher::post(std::function<void()> task)
{
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void DiskFlusher::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return ending_ || !tasks_.empty(); });
        if (tasks_.empty())
            return;  // ending, and nothing left to do
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        ++busy_;
        lock.unlock();
        task();
        lock.lock();
        --busy_;
        if (tasks_.empty() && busy_ == 0)
            idle_.notify_all();
    }
}
