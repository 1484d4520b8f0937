#pragma once

#include <QImage>
#include <QString>

// The one way the program reads plan, panel and icon pictures: JPEG, BMP and PNG
// are recognised by their content, not by the file name's extension.
class PictureLoader {
public:
    // Decodes the file into a 32-bit image; a null image and a message when the
    // file is missing, unreadable or not a picture.
    static QImage load(const QString& path, QString* errorMessage = nullptr);

    // Decodes a picture held in memory, as load() does.
    static QImage loadFromMemory(const QByteArray& data, QString* errorMessage = nullptr);
};
