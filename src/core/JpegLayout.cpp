#include "core/JpegLayout.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// Marker codes, the byte after 0xFF.
constexpr int kStartOfImage = 0xD8;
constexpr int kEndOfImage = 0xD9;
constexpr int kStartOfScan = 0xDA;
constexpr int kFirstRestart = 0xD0;
constexpr int kLastRestart = 0xD7;
constexpr int kTemporary = 0x01;

// The most components the decoder reads: grey, two, colour, CMYK.
constexpr int kMostComponents = 4;
constexpr quint64 kAllCoefficients = ~quint64(0);
// Hierarchical files start their frames with a DHP segment and expand them by EXP.
constexpr int kHierarchicalProgression = 0xDE;
constexpr int kExpandReference = 0xDF;
// JPEG-LS: its frame header and its parameter segment.
constexpr int kJpegLsFrame = 0xF7;
constexpr int kJpegLsParameters = 0xF8;

// The bytes of the device, read ahead a block at a time.
class DeviceBytes {
public:
    explicit DeviceBytes(QIODevice& device) : device_(device) {}

    // The next byte, or -1 at the end of the device.
    int next()
    {
        if (at_ == size_ && !refill())
            return -1;
        return buffer_[at_++];
    }

    // Skips `count` bytes; false when the device ends first.
    bool skip(qint64 count)
    {
        const qint64 buffered = std::min<qint64>(count, size_ - at_);
        at_ += int(buffered);
        count -= buffered;
        if (count == 0)
            return true;
        const qint64 target = device_.pos() + count;
        if (!device_.isSequential() && target <= device_.size())
            return device_.seek(target);
        while (count > 0) {
            if (!refill())
                return false;
            const qint64 step = std::min<qint64>(count, size_);
            at_ = int(step);
            count -= step;
        }
        return true;
    }

    // Skips to the next 0xFF byte; false at the end of the device.
    bool skipToMarkerByte()
    {
        for (;;) {
            const void* found = std::memchr(buffer_.data() + at_, 0xFF, std::size_t(size_ - at_));
            if (found) {
                at_ = int(static_cast<const uchar*>(found) - buffer_.data());
                return true;
            }
            at_ = size_;
            if (!refill())
                return false;
        }
    }

private:
    bool refill()
    {
        const qint64 read = device_.read(reinterpret_cast<char*>(buffer_.data()), qint64(buffer_.size()));
        at_ = 0;
        size_ = read > 0 ? int(read) : 0;
        return size_ > 0;
    }

    QIODevice& device_;
    std::array<uchar, 64 * 1024> buffer_{};
    int at_ = 0;
    int size_ = 0;
};

// The code of the next marker, skipping any bytes before it and the fill
// bytes (0xFF) in front of it, as libjpeg does between segments and after the
// entropy-coded data of a scan, where 0xFF 0x00 is a stuffed data byte and
// restart markers belong to the data. -1 at the end of the device.
int nextMarker(DeviceBytes& bytes, bool insideScan)
{
    for (;;) {
        if (!bytes.skipToMarkerByte())
            return -1;
        bytes.next();
        int code = bytes.next();
        while (code == 0xFF)
            code = bytes.next();
        if (code < 0)
            return -1;
        if (code == 0)
            continue;
        if (insideScan && code >= kFirstRestart && code <= kLastRestart)
            continue;
        return code;
    }
}

// A segment's length field, or -1 when the device ends.
int segmentLength(DeviceBytes& bytes)
{
    const int high = bytes.next();
    const int low = bytes.next();
    return high < 0 || low < 0 ? -1 : high << 8 | low;
}

// A segment's parameters: its length's worth of bytes after the length field,
// or fewer when the device ends first.
std::vector<int> segmentBytes(DeviceBytes& bytes, int length)
{
    std::vector<int> values;
    for (int i = 2; i < length; ++i) {
        const int value = bytes.next();
        if (value < 0)
            break;
        values.push_back(value);
    }
    return values;
}

bool isSupportedFrame(int code)
{
    return code == 0xC0 || code == 0xC1 || code == 0xC2 || code == 0xC9 || code == 0xCA;
}

// The frame headers of the processes libjpeg does not decode, which a valid
// file may still use: the lossless ones (SOF3, SOF7, SOF11, SOF15), the
// differential ones of the hierarchical process (SOF5-7, SOF13-15), and
// JPEG-LS. SOF4, SOF8 and SOF12 are not frame headers (DHT, JPG, DAC).
UnsupportedPicture unsupportedFrame(int code)
{
    switch (code) {
    case 0xC3:
    case 0xCB:
        return UnsupportedPicture::JpegLossless;
    case 0xC5:
    case 0xC6:
    case 0xC7:
    case 0xCD:
    case 0xCE:
    case 0xCF:
        return UnsupportedPicture::JpegHierarchical;
    case kJpegLsFrame:
    case kJpegLsParameters:
        return UnsupportedPicture::JpegLs;
    default:
        return UnsupportedPicture::None;
    }
}

// Segments libjpeg parses itself: Huffman and quantisation tables, the
// restart interval and arithmetic conditioning.
bool isTableSegment(int code)
{
    return code == 0xC4 || code == 0xDB || code == 0xDD || code == 0xCC;
}

// Segments libjpeg skips without a look at their contents but for their length.
bool isSkippedSegment(int code)
{
    return (code >= 0xE0 && code <= 0xEF) || code == 0xFE || code == 0xDC;
}

class LayoutReader {
public:
    LayoutReader(QIODevice& device, JpegLayout::Depth depth, int scanLimit)
        : bytes_(device), depth_(depth), scanLimit_(scanLimit)
    {
    }

    JpegLayout read()
    {
        if (bytes_.next() != 0xFF || bytes_.next() != kStartOfImage)
            return layout_;
        int code = nextMarker(bytes_, false);
        while (code >= 0 && !done_) {
            if (code == kEndOfImage) {
                layout_.ended = true;
                break;
            }
            code = segment(code);
        }
        layout_.everyCoefficientSent = layout_.hasFrame && !sent_.empty();
        for (const quint64 coefficients : sent_)
            layout_.everyCoefficientSent = layout_.everyCoefficientSent && coefficients == kAllCoefficients;
        return layout_;
    }

private:
    // Reads the segment of marker `code`; the code of the marker after it.
    int segment(int code)
    {
        if (code == kStartOfScan)
            return scan();
        if ((code >= kFirstRestart && code <= kLastRestart) || code == kTemporary)
            return nextMarker(bytes_, false);
        if (isSupportedFrame(code))
            return frame(code);
        // Before the frame these tell the kind of file; after it, they would
        // be a second frame, which libjpeg refuses.
        const UnsupportedPicture kind = code == kHierarchicalProgression || code == kExpandReference
                                            ? UnsupportedPicture::JpegHierarchical
                                            : unsupportedFrame(code);
        if (kind != UnsupportedPicture::None)
            return layout_.hasFrame ? refuse() : stopUnsupported(kind);
        if (!isTableSegment(code) && !isSkippedSegment(code))
            return refuse();  // a second start of image, another coding process, a reserved marker
        const int length = segmentLength(bytes_);
        if (length < 0 || (length < 2 && isTableSegment(code)))
            return refuse();
        if (!bytes_.skip(std::max(0, length - 2)))
            return refuse();
        return nextMarker(bytes_, false);
    }

    int frame(int code)
    {
        const int length = segmentLength(bytes_);
        if (layout_.hasFrame || length < 8)
            return refuse();
        const std::vector<int> values = segmentBytes(bytes_, length);
        if (int(values.size()) != length - 2 || values[5] < 1 || length != 8 + 3 * values[5])
            return refuse();
        const int precision = values[0];
        layout_.hasFrame = true;
        layout_.progressive = code == 0xC2 || code == 0xCA;
        layout_.arithmetic = code == 0xC9 || code == 0xCA;
        layout_.size = QSize(values[3] << 8 | values[4], values[1] << 8 | values[2]);
        layout_.components = values[5];
        // Baseline files are 8 bits a sample; the other processes may be 12.
        // (libjpeg refuses any other precision as it decodes.)
        if (precision == 12 && code != 0xC0)
            return stopUnsupported(UnsupportedPicture::Jpeg12Bit);
        if (layout_.components > kMostComponents)
            return stopUnsupported(UnsupportedPicture::JpegComponents);
        for (int i = 0; i < layout_.components; ++i)
            componentIds_.push_back(values[std::size_t(6 + 3 * i)]);
        sent_.assign(std::size_t(layout_.components), 0);
        if (depth_ == JpegLayout::Depth::Frame)
            done_ = true;
        return nextMarker(bytes_, false);
    }

    int scan()
    {
        const int length = segmentLength(bytes_);
        if (!layout_.hasFrame || length < 2)
            return refuse();
        const std::vector<int> values = segmentBytes(bytes_, length);
        if (int(values.size()) != length - 2)
            return refuse();
        if (++layout_.scans > scanLimit_) {
            done_ = true;
            return -1;
        }
        if (!noteCoefficients(values))
            return refuse();
        return nextMarker(bytes_, true);
    }

    // Marks the coefficients the scan sends to their last bit, for each of
    // its components; false when a sequential file sends a component again.
    bool noteCoefficients(const std::vector<int>& values)
    {
        const int count = values.empty() ? 0 : values[0];
        if (int(values.size()) != 1 + 2 * count + 3)
            return true;
        const int first = values[std::size_t(1 + 2 * count)];
        const int last = values[std::size_t(2 + 2 * count)];
        const int lowBit = values[std::size_t(3 + 2 * count)] & 0x0F;
        quint64 coefficients = kAllCoefficients;
        if (layout_.progressive) {
            if (lowBit != 0 || first > last || last > 63)
                return true;
            const quint64 upToLast = last == 63 ? kAllCoefficients : (quint64(1) << (last + 1)) - 1;
            coefficients = upToLast & ~((quint64(1) << first) - 1);
        }
        for (int i = 0; i < count; ++i) {
            const int id = values[std::size_t(1 + 2 * i)];
            for (std::size_t c = 0; c < componentIds_.size(); ++c) {
                if (componentIds_[c] != id)
                    continue;
                if (!layout_.progressive && sent_[c] != 0)
                    return false;
                sent_[c] |= coefficients;
            }
        }
        return true;
    }

    // Marks the file as of a kind the decoder does not read and ends the
    // reading; the code of no marker.
    int stopUnsupported(UnsupportedPicture kind)
    {
        layout_.unsupported = kind;
        done_ = true;
        return -1;
    }

    // Marks the file damaged and ends the reading; the code of no marker.
    int refuse()
    {
        layout_.damaged = true;
        done_ = true;
        return -1;
    }

    DeviceBytes bytes_;
    JpegLayout::Depth depth_;
    int scanLimit_;
    JpegLayout layout_;
    std::vector<int> componentIds_;
    std::vector<quint64> sent_;  // for each component, a bit for each coefficient sent to its last bit
    bool done_ = false;
};

}  // namespace

JpegLayout JpegLayout::read(QIODevice& device, Depth depth, int scanLimit)
{
    return LayoutReader(device, depth, scanLimit).read();
}
