/*
 * Keeps a mutex-guarded list of side files, which add, pending and take each lock. removeAll takes
 * the whole list before deleting anything, so side files noted during the removals stay for the
 * next call or the destructor.
 */
#include "device/panelfiles/ReplacedFiles.h"

#include "device/panelfiles/DiskWaits.h"

#include <QFile>

#include <utility>

ReplacedFiles::~ReplacedFiles()
{
    removeAll();
}

void ReplacedFiles::add(const QString& path)
{
    const std::lock_guard lock(mutex_);
    paths_.append(path);
}

QStringList ReplacedFiles::pending() const
{
    const std::lock_guard lock(mutex_);
    return paths_;
}

QStringList ReplacedFiles::take()
{
    const std::lock_guard lock(mutex_);
    return std::exchange(paths_, {});
}

void ReplacedFiles::removeAll()
{
    const QStringList paths = take();
    // Each removal mostly waits for the disk; several wait at once.
    DiskWaits::forEachPath(paths, [](const QString& path) { QFile::remove(path); });
}
