#include "device/ReplacedFiles.h"

#include "device/DiskWaits.h"

#include <QFile>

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
    DiskWaits::forEachPath(paths, [](const QString& path) { QFile::remove(path); });
}
