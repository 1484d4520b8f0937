#include "device/panelfiles/DiskWaits.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void DiskWaits::forEachPath(const QStringList& paths, const std::function<void(const QString&)>& work)
{
    const qsizetype threads = std::min<qsizetype>(paths.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<qsizetype> next{0};
    const auto worker = [&] {
        for (qsizetype i = next++; i < paths.size(); i = next++)
            work(paths[i]);
    };
    std::vector<std::thread> pool;
    for (qsizetype t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread& thread : pool)
        thread.join();
}
