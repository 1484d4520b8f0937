#include "device/remotedesktop/FrameAssembler.h"

#include <algorithm>
#include <utility>

quint32 FrameAssembler::readLength(const char* header)
{
    const auto byte = [header](int i) { return quint32(static_cast<unsigned char>(header[i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

bool FrameAssembler::isAcceptedLength(quint32 length)
{
    return length >= 1 && length <= kMaxFrameLength;
}

void FrameAssembler::append(const QByteArray& bytes)
{
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        if (bodyLength_ != 0) {
            readBodyBytes(bytes, pos);
            continue;
        }
        readHeaderBytes(bytes, pos);
        if (header_.size() < kHeaderSize)
            return;
        const quint32 length = readLength(header_.constData());
        header_.clear();
        if (!isAcceptedLength(length)) {
            // Past a bad prefix the frame boundaries are lost: what is buffered goes.
            push(FrameEvent{FrameEvent::Kind::BadLength, {}, length});
            return;
        }
        bodyLength_ = length;
        body_.reserve(qsizetype(length));
    }
}

void FrameAssembler::readHeaderBytes(const QByteArray& bytes, qsizetype& pos)
{
    const qsizetype take = std::min<qsizetype>(kHeaderSize - header_.size(), bytes.size() - pos);
    header_.append(bytes.constData() + pos, take);
    pos += take;
}

void FrameAssembler::readBodyBytes(const QByteArray& bytes, qsizetype& pos)
{
    const qsizetype take = std::min<qsizetype>(qsizetype(bodyLength_) - body_.size(), bytes.size() - pos);
    body_.append(bytes.constData() + pos, take);
    pos += take;
    if (body_.size() < qsizetype(bodyLength_))
        return;
    push(FrameEvent{FrameEvent::Kind::Frame, std::exchange(body_, QByteArray()), 0});
    bodyLength_ = 0;
}

void FrameAssembler::push(FrameEvent event)
{
    waiting_.push_back(std::move(event));
    while (int(waiting_.size()) > kMaxWaitingFrames)
        waiting_.pop_front();
}

FrameEvent FrameAssembler::tick()
{
    if (waiting_.empty()) {
        // Fewer than four bytes while no frame is pending are stray bytes, not
        // the start of a length: kept, they would join the next frame's prefix.
        if (bodyLength_ == 0)
            header_.clear();
        return {};
    }
    FrameEvent event = std::move(waiting_.front());
    waiting_.pop_front();
    return event;
}

void FrameAssembler::clear()
{
    header_.clear();
    body_ = QByteArray();
    bodyLength_ = 0;
    waiting_.clear();
}

qint64 FrameAssembler::bufferedBytes() const
{
    qint64 total = header_.size() + body_.size();
    for (const FrameEvent& event : waiting_)
        total += event.data.size();
    return total;
}
