#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <deque>

// What the frame reader takes out of the stream at one tick.
struct FrameEvent {
    enum class Kind {
        None,       // nothing complete is waiting
        Frame,      // `data` holds one complete picture file
        BadLength,  // a length prefix outside the accepted range; what was buffered is gone
    };
    Kind kind = Kind::None;
    QByteArray data;     // Frame: the picture file
    quint32 length = 0;  // BadLength: the refused length
};

// Cuts the byte stream of a remote-desktop device into frames: each one a 4-byte
// little-endian length L (1 to 100000) followed by L bytes of a picture file.
//
// Bytes are parsed as they arrive. Complete frames wait in a short queue and
// tick() hands out at most one of them. A tick that finds nothing waiting and no
// frame pending drops the one to three bytes of a length prefix begun: the
// device sends a prefix whole, so these are stray bytes. When the device sends
// faster than the display takes them, the oldest waiting frames are dropped, so
// memory stays bounded by kMaxWaitingFrames complete frames plus the one being
// received.
class FrameAssembler {
public:
    static constexpr quint32 kMaxFrameLength = 100000;
    static constexpr int kHeaderSize = 4;
    static constexpr int kMaxWaitingFrames = 4;

    // The length prefix's value: four bytes, least significant first, unsigned.
    static quint32 readLength(const char* header);
    // Whether a frame of `length` bytes is accepted (1 to kMaxFrameLength).
    static bool isAcceptedLength(quint32 length);

    // Adds received bytes. A refused length drops the rest of `bytes` (the stream
    // cannot be trusted past it) and queues a BadLength event.
    void append(const QByteArray& bytes);

    // The oldest waiting event, or Kind::None (dropping the bytes of an
    // unfinished length prefix when no frame is pending).
    FrameEvent tick();

    // Forgets everything: the waiting frames and the frame being received.
    void clear();

    // Bytes held: waiting frames, the partial frame and a partial length prefix.
    qint64 bufferedBytes() const;
    // Events waiting for tick().
    int waitingEvents() const { return int(waiting_.size()); }

private:
    void readHeaderBytes(const QByteArray& bytes, qsizetype& pos);
    void readBodyBytes(const QByteArray& bytes, qsizetype& pos);
    void push(FrameEvent event);

    QByteArray header_;       // bytes of a length prefix not yet complete
    QByteArray body_;         // the frame being received
    quint32 bodyLength_ = 0;  // its announced length; 0 while a length prefix is read
    std::deque<FrameEvent> waiting_;
};
