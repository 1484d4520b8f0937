#pragma once

#include <QDateTime>
#include <QString>

// A picture file as it is on disk now: its path, size and time of last change.
// Two equal stamps name the same file unchanged, so a picture decoded from the
// one serves the other without decoding it again.
struct PictureStamp {
    QString path;
    qint64 size = -1;
    QDateTime modified;

    // The stamp of `path`; an empty one (equal to nothing) when the file is missing.
    static PictureStamp of(const QString& path);

    bool isEmpty() const { return size < 0; }
    bool operator==(const PictureStamp& other) const
    {
        return !isEmpty() && path == other.path && size == other.size && modified == other.modified;
    }
};
