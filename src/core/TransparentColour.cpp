#include "core/TransparentColour.h"

namespace {

bool hasTransparentPixels(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return false;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

}  // namespace

QImage TransparentColour::leftOut(const QImage& picture)
{
    if (picture.isNull())
        return {};
    if (hasTransparentPixels(picture))
        return picture;
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    // The colour of the lower-left pixel is the picture's transparent colour.
    const QRgb key = result.pixel(0, result.height() - 1) & RGB_MASK;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
    }
    return result;
}
