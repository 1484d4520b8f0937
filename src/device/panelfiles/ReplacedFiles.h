#pragma once

#include <QString>
#include <QStringList>

#include <mutex>

// The old contents of the files a batch of unsynced writes replaced. Each is
// swapped out of its name in one step, as the new file takes the name, and
// left under a side name; the batch removes them all once it has written
// everything. Removing a file there and then would keep the writing thread
// waiting while the file system releases the old blocks; replacing it with a
// plain rename would do the same. Whatever is left is removed on destruction.
class ReplacedFiles {
public:
    ReplacedFiles() = default;
    ~ReplacedFiles();
    ReplacedFiles(const ReplacedFiles&) = delete;
    ReplacedFiles& operator=(const ReplacedFiles&) = delete;

    // Notes a side file holding old contents; any thread.
    void add(const QString& path);
    // Removes every side file noted so far, several at once.
    void removeAll();
    // Takes the side files noted so far off the list, for a caller that
    // removes them itself.
    QStringList take();
    // The side files still waiting for removal.
    QStringList pending() const;

private:
    mutable std::mutex mutex_;
    QStringList paths_;
};
