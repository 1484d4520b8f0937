#pragma once

#include <QImage>
#include <QString>

// Pictures of the application folder that stay the same while the program runs
// (the stock icons): each is read once with PictureLoader and shared by every
// window that shows it. `load` waits for a picture another thread is still
// reading. Thread-safe.
class SharedPictures {
public:
    // The picture at `path` as PictureLoader::load gives it (null when it cannot
    // be read), read on the first call for that path.
    static QImage load(const QString& path);
};
