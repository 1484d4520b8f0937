/*
 * Decodes each job's source picture once, resizes it for every target, encodes it as JPEG and
 * writes the bytes unsynced under each target file name. run spreads the jobs over a thread pool
 * that claims job indices from a shared atomic counter. Meanwhile the calling thread collects
 * finished indices under a mutex, hands their files to the optional DiskFlusher and calls
 * keepResponsive. Results are stored by job index, so their order matches the jobs whichever
 * thread finishes first.
 */
#include "device/panelfiles/PictureConversion.h"

#include "core/JpegWriter.h"
#include "core/PictureLoader.h"
#include "device/panelfiles/DiskFlusher.h"
#include "device/panelfiles/PanelTextFile.h"
#include "device/panelfiles/ReplacedFiles.h"
#include "i18n/Translation.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

QImage PictureConversion::fitted(const QImage& source, Fit fit, QSize size)
{
    switch (fit) {
    case Fit::Keep:
        return source;
    case Fit::Limit:
        // Limit only shrinks: a 1000 × 300 source with an 800 × 480 size becomes 800 × 300. A
        // source no larger in either direction comes back unscaled.
        size = QSize(std::min(source.width(), size.width()), std::min(source.height(), size.height()));
        if (size == source.size())
            return source;
        break;
    case Fit::Stretch:
        break;
    }
    return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PictureConversion::Result PictureConversion::convert(const Job& job, ReplacedFiles* replaced)
{
    Result result;
    QString reason;
    const QImage source = PictureLoader::load(job.sourcePath, &reason);
    if (source.isNull()) {
        result.unreadable = true;
        result.errorMessage = translate(QStringLiteral("No se puede leer la imagen")) + QStringLiteral(" \"") +
                              job.storedPath + QStringLiteral("\". ") + reason;
        return result;
    }
    result.sourceSize = source.size();
    QImage previous;  // a stretched picture serves the next, smaller target of the same job
    for (const Target& target : job.targets) {
        // Shrinking the last stretched picture avoids resizing the full source again. It is used
        // only when it is at least as wide and as tall as the new Stretch target; otherwise the
        // source is scaled.
        const QImage& base = (!previous.isNull() && target.fit == Fit::Stretch &&
                              previous.width() >= target.size.width() && previous.height() >= target.size.height())
                                 ? previous
                                 : source;
        const QImage picture = fitted(base, target.fit, target.size);
        const QByteArray jpeg = JpegWriter::encode(picture, 100);
        if (jpeg.isEmpty()) {
            result.errorMessage = translate(QStringLiteral("No se puede convertir la imagen")) +
                                  QStringLiteral(" \"") + job.storedPath + QLatin1Char('"');
            return result;
        }
        // The first failed write ends the job with ok still false and the message set by
        // saveBytesUnsynced; files already written for earlier targets are left as they are.
        for (const QString& fileName : target.fileNames)
            if (!PanelTextFile::saveBytesUnsynced(fileName, jpeg, &result.errorMessage, replaced))
                return result;
        if (target.fit == Fit::Stretch)
            previous = picture;
    }
    result.ok = true;
    return result;
}

namespace {

// The disk work of the jobs just finished goes on beside the jobs still
// converting: their files are flushed and the old contents they replaced
// removed, so that the package's final flush finds little left to wait for.
void handToFlusher(DiskFlusher& flusher, const std::vector<PictureConversion::Job>& jobs,
                   const std::vector<PictureConversion::Result>& results, const std::vector<std::size_t>& finished,
                   ReplacedFiles* replaced)
{
    // Only jobs that succeeded have their files flushed; side files are taken from replaced
    // whatever the jobs' outcome.
    for (const std::size_t i : finished)
        if (results[i].ok)
            for (const PictureConversion::Target& target : jobs[i].targets)
                for (const QString& fileName : target.fileNames)
                    flusher.flush(fileName);
    if (replaced)
        for (const QString& side : replaced->take())
            flusher.remove(side);
}

}  // namespace

std::vector<PictureConversion::Result> PictureConversion::run(const std::vector<Job>& jobs, int threads,
                                                              const std::function<void()>& keepResponsive,
                                                              ReplacedFiles* replaced, DiskFlusher* flusher)
{
    std::vector<Result> results(jobs.size());
    if (jobs.empty())
        return results;
    // Zero or a negative count means one thread per core, and at least one when
    // hardware_concurrency reports 0. There are never more threads than jobs.
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::min<int>(threads, int(jobs.size()));

    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t done = 0;
    std::vector<std::size_t> justDone;  // jobs finished since the calling thread last looked
    auto worker = [&] {
        // Each increment of next hands out an index no other worker gets, and a worker stops once
        // that index passes the job count. results[i] is written without the lock because no other
        // thread touches that slot.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            results[i] = convert(jobs[i], replaced);
            const std::lock_guard lock(mutex);
            ++done;
            justDone.push_back(i);
            finished.notify_one();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(std::size_t(threads));
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    {
        std::unique_lock lock(mutex);
        for (;;) {
            // The loop ends only when every job is done and nothing is left to hand over, so the
            // jobs finishing last are still flushed. The 40 ms timeout keeps keepResponsive
            // running even while no job finishes.
            if (justDone.empty()) {
                if (done == jobs.size())
                    break;
                finished.wait_for(lock, std::chrono::milliseconds(40));
            }
            std::vector<std::size_t> written;
            written.swap(justDone);
            // The lock is released while flushing and calling keepResponsive, so workers can keep
            // reporting finished jobs meanwhile.
            lock.unlock();
            if (flusher)
                handToFlusher(*flusher, jobs, results, written, replaced);
            if (keepResponsive)
                keepResponsive();
            lock.lock();
        }
    }
    // Every job is done by now, so join only waits for each worker to leave its loop.
    for (std::thread& thread : pool)
        thread.join();
    return results;
}
