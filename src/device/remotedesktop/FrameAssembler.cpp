#include "device/remotedesktop/FrameAssembler.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

// How the picture files the display reads begin.
constexpr std::array<std::string_view, 3> kPictureSignatures = {
    std::string_view("\xFF\xD8\xFF", 3),  // JPEG
    std::string_view("\x89PNG", 4),       // PNG
    std::string_view("BM", 2),            // BMP
};

}  // namespace

quint32 FrameAssembler::readLength(const char* header)
{
    const auto byte = [header](int i) { return quint32(static_cast<unsigned char>(header[i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

bool FrameAssembler::isAcceptedLength(quint32 length)
{
    return length >= 1 && length <= kMaxFrameLength;
}

bool FrameAssembler::canBeginAcceptedLength(const char* bytes, qsizetype size)
{
    quint64 known = 0;
    for (qsizetype i = 0; i < size; ++i)
        known |= quint64(static_cast<unsigned char>(bytes[i])) << (8 * i);
    // The smallest length the missing bytes can make: the known bytes as they
    // are, or, when they are all zero, a one in the lowest missing byte.
    const quint64 smallest = known != 0 ? known : quint64(1) << (8 * size);
    return smallest <= kMaxFrameLength;
}

FrameAssembler::Opening FrameAssembler::pictureOpening(const char* body, qsizetype available, quint32 length)
{
    bool waitForMore = false;
    for (std::string_view signature : kPictureSignatures) {
        if (qsizetype(length) < qsizetype(signature.size()))
            continue;
        const qsizetype seen = std::min<qsizetype>(available, qsizetype(signature.size()));
        if (std::string_view(body, size_t(seen)) != signature.substr(0, size_t(seen)))
            continue;
        if (seen == qsizetype(signature.size()))
            return Opening::Picture;
        waitForMore = true;
    }
    return waitForMore ? Opening::TooFewBytes : Opening::NotPicture;
}

void FrameAssembler::append(const QByteArray& bytes)
{
    const QByteArray input = unplaced_.isEmpty() ? bytes : unplaced_ + bytes;
    unplaced_.clear();
    qsizetype pos = 0;
    while (pos < input.size()) {
        if (bodyLength_ != 0) {
            readBodyBytes(input, pos);
            continue;
        }
        if (!readPrefix(input, pos)) {
            unplaced_ = input.mid(pos);
            return;
        }
    }
}

bool FrameAssembler::readPrefix(const QByteArray& input, qsizetype& pos)
{
    const char* at = input.constData() + pos;
    const qsizetype available = input.size() - pos;
    if (available < kHeaderSize) {
        if (canBeginAcceptedLength(at, available))
            return false;
        ++pos;  // no accepted length starts here
        return true;
    }
    const quint32 length = readLength(at);
    if (!isAcceptedLength(length)) {
        refuse(length);
        ++pos;
        return true;
    }
    const Opening opening = pictureOpening(at + kHeaderSize, available - kHeaderSize, length);
    if (opening == Opening::TooFewBytes)
        return false;  // the body's first bytes tell whether this is a frame's prefix
    if (searching_ && opening == Opening::NotPicture) {
        ++pos;
        return true;
    }
    if (opening == Opening::NotPicture) {
        // One to three stray bytes before a frame can make an accepted length of
        // their own; the frame's true prefix then lies just behind them. Until
        // that can be told, the bytes wait, unless the whole frame is here.
        const bool frameHere = available >= kHeaderSize + qsizetype(length);
        for (qsizetype shift = 1; shift < kHeaderSize; ++shift) {
            if (available < shift + kHeaderSize) {
                if (frameHere)
                    break;
                return false;
            }
            const quint32 shifted = readLength(at + shift);
            if (!isAcceptedLength(shifted))
                continue;
            const Opening behind = pictureOpening(at + shift + kHeaderSize, available - shift - kHeaderSize, shifted);
            if (behind == Opening::TooFewBytes) {
                if (frameHere)
                    continue;
                return false;
            }
            if (behind == Opening::Picture) {
                pos += shift;
                return true;
            }
        }
    }
    searching_ = false;
    pos += kHeaderSize;
    bodyLength_ = length;
    body_.reserve(qsizetype(length));
    return true;
}

void FrameAssembler::refuse(quint32 length)
{
    // Reported once per run of refused lengths: the search goes byte by byte.
    if (!searching_)
        push(FrameEvent{FrameEvent::Kind::BadLength, {}, length});
    searching_ = true;
}

void FrameAssembler::readBodyBytes(const QByteArray& input, qsizetype& pos)
{
    const qsizetype take = std::min<qsizetype>(qsizetype(bodyLength_) - body_.size(), input.size() - pos);
    body_.append(input.constData() + pos, take);
    pos += take;
    if (body_.size() < qsizetype(bodyLength_))
        return;
    push(FrameEvent{FrameEvent::Kind::Frame, std::exchange(body_, QByteArray()), 0});
    bodyLength_ = 0;
}

void FrameAssembler::push(FrameEvent event)
{
    waiting_.push_back(std::move(event));
    while (int(waiting_.size()) > kMaxWaitingFrames) {
        // Reports of refused lengths give way before any frame does.
        const auto report = std::find_if(waiting_.begin(), waiting_.end(), [](const FrameEvent& waiting) {
            return waiting.kind != FrameEvent::Kind::Frame;
        });
        waiting_.erase(report != waiting_.end() ? report : waiting_.begin());
    }
}

FrameEvent FrameAssembler::tick()
{
    if (waiting_.empty())
        return {};
    FrameEvent event = std::move(waiting_.front());
    waiting_.pop_front();
    return event;
}

void FrameAssembler::clear()
{
    unplaced_.clear();
    body_ = QByteArray();
    bodyLength_ = 0;
    searching_ = false;
    waiting_.clear();
}

qint64 FrameAssembler::bufferedBytes() const
{
    qint64 total = unplaced_.size() + body_.size();
    for (const FrameEvent& event : waiting_)
        total += event.data.size();
    return total;
}
