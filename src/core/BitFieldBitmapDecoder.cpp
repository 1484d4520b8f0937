#include "core/BitFieldBitmapDecoder.h"

#include <QIODevice>
#include <QtEndian>

#include <bit>
#include <vector>

namespace {

// One mask's channel: where its bits lie and how they spread over 0-255.
class Channel {
public:
    explicit Channel(quint32 mask)
        : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)), largest_(mask >> shift_)
    {
    }

    bool present() const { return mask_ != 0; }

    int level(quint32 pixel) const
    {
        if (largest_ == 0)
            return 0;
        const quint64 value = (pixel & mask_) >> shift_;
        return int(value * 255 / largest_);
    }

private:
    quint32 mask_;
    int shift_;
    quint64 largest_;
};

}  // namespace

QImage BitFieldBitmapDecoder::decode(QIODevice& device, const BitmapHeader& header)
{
    // Rows that would start inside the headers or the masks say nothing
    // about where they really are: the file is damaged.
    const std::optional<BitmapHeader::Masks> masks = header.bitFields();
    if (!masks || header.pixelOffset() < header.paletteStart() || !device.seek(header.pixelOffset()))
        return {};
    const Channel red(masks->red), green(masks->green), blue(masks->blue), alpha(masks->alpha);
    const int width = header.size().width();
    const int height = header.size().height();
    QImage image(width, height, alpha.present() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const int pixelBytes = header.bitCount() / 8;
    std::vector<uchar> row(std::size_t(header.rowBytes()));
    for (int stored = 0; stored < height; ++stored) {
        if (device.read(reinterpret_cast<char*>(row.data()), qint64(row.size())) != qint64(row.size()))
            return {};
        const int y = header.topDown() ? stored : height - 1 - stored;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const uchar* at = row.data() + std::size_t(x) * std::size_t(pixelBytes);
            const quint32 pixel = pixelBytes == 4 ? qFromLittleEndian<quint32>(at) : qFromLittleEndian<quint16>(at);
            out[x] = qRgba(red.level(pixel), green.level(pixel), blue.level(pixel),
                           alpha.present() ? alpha.level(pixel) : 255);
        }
    }
    return image;
}
