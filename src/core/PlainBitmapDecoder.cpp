#include "core/PlainBitmapDecoder.h"

#include "core/PixelRows.h"

#include <QIODevice>

#include <algorithm>
#include <vector>

namespace {

// Rows are read in bands of about this many bytes, which stay in the
// processor's cache while they are copied.
constexpr qint64 kBandBytes = 256 * 1024;

// The rows of a plain bitmap reduced by a whole factor: each pixel the
// rounded mean of its block of source pixels (the blocks of the last column
// and row may be smaller). Rows arrive as stored, from the bottom up.
class BitmapReducer {
public:
    BitmapReducer(QImage& image, int sourceWidth, int reduction)
        : image_(image), width_(sourceWidth), reduction_(reduction), sums_(std::size_t(image.width()) * 3),
          row_(std::size_t(sourceWidth))
    {
    }

    void addRow(const uchar* stored, int sourceY)
    {
        const int block = sourceY / reduction_;
        if (block != block_)
            flush();
        block_ = block;
        ++rows_;
        copyBgrRow(stored, row_.data(), width_);
        for (int x = 0; x < width_; ++x) {
            quint32* sum = &sums_[std::size_t(x / reduction_) * 3];
            sum[0] += quint32(qRed(row_[std::size_t(x)]));
            sum[1] += quint32(qGreen(row_[std::size_t(x)]));
            sum[2] += quint32(qBlue(row_[std::size_t(x)]));
        }
    }

    void flush()
    {
        if (block_ < 0 || rows_ == 0)
            return;
        auto* out = reinterpret_cast<QRgb*>(image_.scanLine(block_));
        for (int x = 0; x < image_.width(); ++x) {
            const quint32 count = quint32(rows_ * std::min(reduction_, width_ - x * reduction_));
            const quint32* sum = &sums_[std::size_t(x) * 3];
            out[x] = qRgb(int((sum[0] + count / 2) / count), int((sum[1] + count / 2) / count),
                          int((sum[2] + count / 2) / count));
        }
        std::fill(sums_.begin(), sums_.end(), 0u);
        rows_ = 0;
    }

private:
    QImage& image_;
    int width_;
    int reduction_;
    int block_ = -1;
    int rows_ = 0;
    std::vector<quint32> sums_;
    std::vector<QRgb> row_;
};

// Reads the stored rows a band at a time and hands each to `take` with its
// row number counted from the top; false when the device ends first.
template <typename Take>
bool readRows(QIODevice& device, const BitmapHeader& header, Take take)
{
    const qint64 rowBytes = header.rowBytes();
    const int height = header.size().height();
    const int bandRows = int(std::clamp<qint64>(kBandBytes / rowBytes, 1, height));
    std::vector<char> band(std::size_t(bandRows * rowBytes));
    for (int first = 0; first < height; first += bandRows) {  // rows counted from the bottom, as stored
        const int rows = std::min(bandRows, height - first);
        const qint64 bytes = rows * rowBytes;
        if (device.read(band.data(), bytes) != bytes)
            return false;
        for (int r = 0; r < rows; ++r)
            take(reinterpret_cast<const uchar*>(band.data() + r * rowBytes), height - 1 - (first + r));
    }
    return true;
}

}  // namespace

QImage PlainBitmapDecoder::decode(QIODevice& device, const BitmapHeader& header, int reduction)
{
    const QSize size = header.size();
    QImage image((size.width() + reduction - 1) / reduction, (size.height() + reduction - 1) / reduction,
                 QImage::Format_RGB32);
    if (image.isNull() || !device.seek(header.pixelOffset()))
        return {};
    bool whole = false;
    if (reduction > 1) {
        BitmapReducer reducer(image, size.width(), reduction);
        whole = readRows(device, header, [&](const uchar* row, int y) { reducer.addRow(row, y); });
        reducer.flush();
    } else {
        whole = readRows(device, header, [&](const uchar* row, int y) {
            copyBgrRow(row, reinterpret_cast<QRgb*>(image.scanLine(y)), size.width());
        });
    }
    return whole ? image : QImage();
}
