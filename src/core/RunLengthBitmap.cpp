#include "core/RunLengthBitmap.h"

#include <QtEndian>

#include <algorithm>

namespace {

// The escape codes that follow a 0 byte.
constexpr int kEndOfLine = 0;
constexpr int kEndOfBitmap = 1;
constexpr int kDelta = 2;

// The run bytes of a file, read one at a time; false once they run out.
class RunBytes {
public:
    RunBytes(const QByteArray& file, qint64 start)
        : data_(reinterpret_cast<const uchar*>(file.constData())), at_(start), size_(file.size())
    {
    }

    bool next(int& value)
    {
        if (at_ >= size_)
            return false;
        value = data_[at_++];
        return true;
    }

private:
    const uchar* data_;
    qint64 at_;
    qint64 size_;
};

// The unpacked rows, cleared, as the uncompressed bitmap stores them: the
// bottom row first, each padded to four bytes.
class UnpackedRows {
public:
    UnpackedRows(QByteArray& out, qint64 start, const BitmapHeader& header)
        : bytes_(reinterpret_cast<uchar*>(out.data()) + start), rowBytes_(header.rowBytes()),
          width_(header.size().width())
    {
    }

    void setIndex8(qint64 row, qint64 column, int index) { bytes_[row * rowBytes_ + column] = uchar(index); }

    // The pixel at `position` counted through the rows without their padding.
    void setIndex4(qint64 position, int index)
    {
        const qint64 row = position / width_;
        const qint64 column = position % width_;
        uchar& pair = bytes_[row * rowBytes_ + column / 2];
        pair = column % 2 == 0 ? uchar((pair & 0x0F) | index << 4) : uchar((pair & 0xF0) | index);
    }

private:
    uchar* bytes_;
    qint64 rowBytes_;
    qint64 width_;
};

// Where the runs stopped: at the end code or past the last row, or because
// the bytes ran out while pixels were still to come.
enum class RunsEnd { Finished, RanOut };

// A delta's two bytes: how far right and how far up the next run starts.
bool readDelta(RunBytes& runs, qint64& x, qint64& y)
{
    int right = 0;
    int up = 0;
    if (!runs.next(right) || !runs.next(up))
        return false;
    x += right;
    y += up;
    return true;
}

// RLE8: each run is cut at the end of its row; a delta moves right and up.
RunsEnd unpack8(RunBytes& runs, UnpackedRows& rows, qint64 width, qint64 height, qint64& x, qint64& y)
{
    for (;;) {
        int first = 0;
        int second = 0;
        if (!runs.next(first) || !runs.next(second))
            return RunsEnd::RanOut;
        if (first != 0) {  // `first` pixels of index `second`
            if (y >= height)
                return RunsEnd::Finished;
            const qint64 count = std::clamp<qint64>(width - x, 0, first);
            for (qint64 i = 0; i < count; ++i)
                rows.setIndex8(y, x + i, second);
            x += count;
            continue;
        }
        if (second == kEndOfLine) {
            x = 0;
            ++y;
        } else if (second == kEndOfBitmap) {
            return RunsEnd::Finished;
        } else if (second == kDelta) {
            if (!readDelta(runs, x, y))
                return RunsEnd::RanOut;
        } else {  // `second` indexes as they are, padded to an even count
            if (y >= height)
                return RunsEnd::Finished;
            for (int i = 0; i < second; ++i) {
                int index = 0;
                if (!runs.next(index))
                    return RunsEnd::RanOut;
                if (x + i < width)
                    rows.setIndex8(y, x + i, index);
            }
            int pad = 0;
            if (second % 2 == 1 && !runs.next(pad))
                return RunsEnd::RanOut;
            x += second;
        }
    }
}

// RLE4: the pixels are counted through the rows as one line, so a run goes on
// into the next row and only the end of the picture cuts it.
RunsEnd unpack4(RunBytes& runs, UnpackedRows& rows, qint64 width, qint64 height, qint64& x, qint64& y)
{
    const qint64 end = width * height;
    qint64 position = 0;
    while (y < height) {
        if (position < 0 || position >= end)
            return RunsEnd::Finished;
        int first = 0;
        int second = 0;
        if (!runs.next(first) || !runs.next(second))
            return RunsEnd::RanOut;
        if (first != 0) {  // `first` pixels alternating the two indexes of `second`
            const qint64 count = std::min<qint64>(first, end - position);
            for (qint64 i = 0; i < count; ++i)
                rows.setIndex4(position++, i % 2 == 0 ? second >> 4 : second & 0x0F);
            x += count;
            continue;
        }
        if (second == kEndOfLine) {
            x = 0;
            ++y;
            position = y * width;
        } else if (second == kEndOfBitmap) {
            return RunsEnd::Finished;
        } else if (second == kDelta) {
            if (!readDelta(runs, x, y))
                return RunsEnd::RanOut;
            position = y * width + x;
        } else {  // `second` indexes two to a byte, the bytes padded to an even count
            const qint64 count = std::min<qint64>(second, end - position);
            int pair = 0;
            for (qint64 i = 0; i < count; ++i) {
                if (i % 2 == 0 && !runs.next(pair))
                    return RunsEnd::RanOut;
                rows.setIndex4(position++, i % 2 == 0 ? pair >> 4 : pair & 0x0F);
            }
            x += count;
            int pad = 0;
            if ((count % 4 == 1 || count % 4 == 2) && !runs.next(pad))
                return RunsEnd::RanOut;
        }
    }
    return RunsEnd::Finished;
}

void putLittleEndian32(QByteArray& out, int at, quint32 value)
{
    qToLittleEndian(value, out.data() + at);
}

}  // namespace

std::optional<QByteArray> RunLengthBitmap::unpack(const QByteArray& file, const BitmapHeader& header)
{
    const qint64 start = header.pixelOffset();
    if (start < 14 + qint64(header.infoSize()) || start > file.size() || !header.runLength())
        return std::nullopt;
    const qint64 width = header.size().width();
    const qint64 height = header.size().height();
    const qint64 rowsBytes = header.rowBytes() * height;

    QByteArray out(qsizetype(start + rowsBytes), '\0');
    std::copy_n(file.constData(), start, out.data());
    UnpackedRows rows(out, start, header);
    RunBytes runs(file, start);
    qint64 x = 0;
    qint64 y = 0;
    const RunsEnd end = header.compression() == BitmapHeader::RunLength8 ? unpack8(runs, rows, width, height, x, y)
                                                                         : unpack4(runs, rows, width, height, x, y);
    // Bytes that run out after the last pixel lose nothing; before it, the
    // file was cut.
    if (end == RunsEnd::RanOut && y < height && !(y == height - 1 && x >= width))
        return std::nullopt;

    putLittleEndian32(out, 2, quint32(out.size()));
    putLittleEndian32(out, 22, quint32(height));  // the rows stay as stored: from the bottom up
    putLittleEndian32(out, 30, BitmapHeader::Plain);
    putLittleEndian32(out, 34, quint32(rowsBytes));
    return out;
}
