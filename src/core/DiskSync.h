#pragma once

#include <QString>

// Waits until what was written is on the disk itself, not only in the system's
// cache, so that a power cut cannot take it back: a file's data, or a folder's
// list of names once a file was made or renamed in it. A writer that replaces
// a file by renaming a new one over it syncs the new file before the rename and
// the folder after it. Writers take a DiskSync by reference, so that tests can
// watch when each wait happens or make one fail.
class DiskSync {
public:
    virtual ~DiskSync() = default;

    // The file's data and size; false with the system's reason when it fails.
    virtual bool syncFile(const QString& path, QString* reason) const;

    // The folder's entries (a rename into it, a new file); false with the reason.
    virtual bool syncFolder(const QString& path, QString* reason) const;

    // The real one.
    static const DiskSync& system();
};
