#include "device/ReplacedFiles.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

ReplacedFiles::~ReplacedFiles()
{
    removeAll();
}

void ReplacedFiles::add(const QString& path)
{
    const std::lock_guard lock(m_mutex);
    m_paths.append(path);
}

QStringList ReplacedFiles::pending() const
{
    const std::lock_guard lock(m_mutex);
    return m_paths;
}

void ReplacedFiles::removeAll()
{
    QStringList paths;
    {
        const std::lock_guard lock(m_mutex);
        paths.swap(m_paths);
    }
    // Each removal mostly waits for the disk; several wait at once.
    const qsizetype threads = std::min<qsizetype>(paths.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<qsizetype> next{0};
    auto worker = [&] {
        for (qsizetype i = next++; i < paths.size(); i = next++)
            QFile::remove(paths[i]);
    };
    std::vector<std::thread> pool;
    for (qsizetype t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread& thread : pool)
        thread.join();
}
