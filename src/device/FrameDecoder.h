#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Turns one remote-desktop frame (a JPEG, PNG or BMP file sent by the device)
// into a picture. The dimensions are read from the file's header first, so a
// frame declaring an absurd size is refused before anything is decoded.
class FrameDecoder {
public:
    static constexpr int kDefaultMaxSide = 4096;

    explicit FrameDecoder(QSize maxSize = QSize(kDefaultMaxSide, kDefaultMaxSide));

    // The picture, or a null image and the reason in `errorMessage`.
    QImage decode(const QByteArray& frame, QString* errorMessage = nullptr) const;

    QSize maxSize() const { return maxSize_; }

private:
    QSize maxSize_;
};
