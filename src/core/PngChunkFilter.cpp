#include "core/PngChunkFilter.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int kSignatureBytes = 8;
constexpr int kChunkHeadBytes = 8;  // length and type
constexpr int kCheckBytes = 4;      // the CRC after the body

// Ancillary chunks that change the pixels a decoder gives.
bool changesPixels(const char* type)
{
    static constexpr std::array<const char*, 6> kinds = {"tRNS", "gAMA", "cHRM", "sRGB", "iCCP", "sBIT"};
    return std::any_of(kinds.begin(), kinds.end(), [type](const char* kind) { return std::memcmp(type, kind, 4) == 0; });
}

// A chunk is left out only when its type is well formed and says ancillary
// (a lower-case first letter) and its length is one a decoder accepts: every
// other chunk reaches the decoder, which refuses what it refuses now.
bool leftOut(const char* head)
{
    const char* type = head + 4;
    for (int i = 0; i < 4; ++i)
        if (!((type[i] >= 'A' && type[i] <= 'Z') || (type[i] >= 'a' && type[i] <= 'z')))
            return false;
    const quint32 length = qFromBigEndian<quint32>(head);
    return (type[0] & 0x20) != 0 && !changesPixels(type) && length <= 0x7FFFFFFFu;
}

}  // namespace

PngChunkFilter::PngChunkFilter(QIODevice& source) : source_(source)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

// Reads the next chunk's head and decides: a kept chunk's head becomes
// pending, a left-out chunk is skipped whole. False at the end of the source
// (a partial head is given as it is, for the decoder to refuse).
bool PngChunkFilter::startNextChunk()
{
    while (true) {
        QByteArray head = source_.read(kChunkHeadBytes);
        if (head.size() < kChunkHeadBytes) {
            pending_ = head;
            ended_ = true;
            return !pending_.isEmpty();
        }
        if (!leftOut(head.constData())) {
            pending_ = head;
            bodyLeft_ = qint64(qFromBigEndian<quint32>(head.constData())) + kCheckBytes;
            return true;
        }
        const qint64 skip = qint64(qFromBigEndian<quint32>(head.constData())) + kCheckBytes;
        const qint64 target = source_.pos() + skip;
        if (source_.isSequential() || target > source_.size() || !source_.seek(target)) {
            ended_ = true;
            return false;
        }
    }
}

qint64 PngChunkFilter::readData(char* data, qint64 maxSize)
{
    qint64 given = 0;
    if (!signatureGiven_) {
        pending_ = source_.read(kSignatureBytes);
        signatureGiven_ = true;
    }
    while (given < maxSize) {
        if (!pending_.isEmpty()) {
            const qint64 count = std::min<qint64>(pending_.size(), maxSize - given);
            std::memcpy(data + given, pending_.constData(), std::size_t(count));
            pending_.remove(0, qsizetype(count));
            given += count;
            continue;
        }
        if (bodyLeft_ > 0) {
            const qint64 read = source_.read(data + given, std::min(bodyLeft_, maxSize - given));
            if (read <= 0) {
                ended_ = true;
                bodyLeft_ = 0;
                break;
            }
            bodyLeft_ -= read;
            given += read;
            continue;
        }
        if (ended_ || !startNextChunk())
            break;
    }
    return given;
}
