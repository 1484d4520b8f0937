#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Turns one remote-desktop frame (a JPEG, PNG or BMP file sent by the device)
// into a picture. The dimensions are read from the file's header first, so a
// frame declaring a size no device screen has is refused before anything is
// decoded: 100000 bytes of a frame can declare a picture that takes seconds
// and hundreds of megabytes to decode.
class FrameDecoder {
public:
    // The largest device screen is 800 x 480; twice that on each side leaves room.
    static constexpr int kDefaultMaxWidth = 2 * 800;
    static constexpr int kDefaultMaxHeight = 2 * 480;

    explicit FrameDecoder(QSize maxSize = QSize(kDefaultMaxWidth, kDefaultMaxHeight));

    // The picture, or a null image and the reason in `errorMessage`.
    QImage decode(const QByteArray& frame, QString* errorMessage = nullptr) const;

    QSize maxSize() const { return maxSize_; }

private:
    QSize maxSize_;
};
