#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The one way the program reads plan, panel and icon pictures: JPEG, BMP and PNG
// are recognised by their content, not by the file name's extension.
class PictureLoader {
public:
    // No plan, panel or icon picture comes near these: a picture beyond them is
    // refused from its header, before a single pixel is decoded (a small file
    // can declare a size whose decoding would take gigabytes).
    static constexpr int kMaxSide = 16384;
    static constexpr qint64 kMaxPixels = 100'000'000;

    // Decodes the file into a 32-bit image; a null image and a message when the
    // file is missing, unreadable, not a picture or larger than the bounds above
    // (the message then names the file and its size in pixels).
    static QImage load(const QString& path, QString* errorMessage = nullptr);

    // Decodes a picture held in memory, as load() does.
    static QImage loadFromMemory(const QByteArray& data, QString* errorMessage = nullptr);

    // The width and height a JPEG, BMP or PNG held in memory declares, read from
    // its header without decoding; an empty size when it is none of them or its
    // header cannot be read.
    static QSize declaredSize(const QByteArray& data);

    // How many pictures the calling thread has decoded to pixels (reading a
    // header does not count): lets a caller see that a picture was not decoded
    // twice, or that a thread decoded none at all.
    static quint64 decodedOnThisThread();
};
