#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Pictures of the application folder that stay the same while the program runs
// (the stock icons): each is read once with PictureLoader and shared by every
// window that shows it. `preload` reads pictures on a worker thread ahead of
// their first use; `load` waits for a picture still being read. Thread-safe.
class SharedPictures {
public:
    // The picture at `path` as PictureLoader::load gives it (null when it cannot
    // be read), read on the first call for that path.
    static QImage load(const QString& path);

    // Begins reading those of `paths` that were not asked for yet.
    static void preload(const QStringList& paths);
};
