#pragma once

#include <QStringList>

#include <functional>

// Runs file operations that mostly wait for the disk (flushes, removals) on
// several threads at once, so that their waits overlap: one thread per core at
// most, the caller's own among them. Returns when every path was handled.
class DiskWaits {
public:
    static void forEachPath(const QStringList& paths, const std::function<void(const QString&)>& work);
};
