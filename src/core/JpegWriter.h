#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// JPEG encoding through libjpeg-turbo, as the panel expects its pictures.
class JpegWriter {
public:
    // Encodes the image (alpha dropped) at the given quality; empty on failure.
    static QByteArray encode(const QImage& image, int quality = 100);

    // Encodes and writes the file atomically; false with a message on failure.
    static bool write(const QImage& image, const QString& path, int quality = 100,
                      QString* errorMessage = nullptr);
};
