/*
 * Reads a frame's declared dimensions from its header and checks them against maxSize_ before
 * PictureLoader decodes anything; a refused frame gives a null image and a reason.
 */
#include "device/remotedesktop/FrameDecoder.h"

#include "core/PictureLoader.h"

FrameDecoder::FrameDecoder(QSize maxSize) : maxSize_(maxSize) {}

QImage FrameDecoder::decode(const QByteArray& frame, QString* errorMessage) const
{
    const QSize size = PictureLoader::declaredSize(frame);
    if (size.isEmpty()) {
        if (errorMessage)
            *errorMessage = QStringLiteral("The frame is not a readable picture");
        return {};
    }
    // Either side alone over the limit refuses the frame: with the default 1600 x 960, a 1700 x
    // 100 picture is refused.
    if (size.width() > maxSize_.width() || size.height() > maxSize_.height()) {
        if (errorMessage)
            *errorMessage = QStringLiteral("The frame declares %1 x %2 pixels, more than %3 x %4")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(maxSize_.width())
                                .arg(maxSize_.height());
        return {};
    }
    return PictureLoader::loadFromMemory(frame, errorMessage);
}
