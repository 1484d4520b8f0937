#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <deque>

// What the frame reader takes out of the stream at one tick.
struct FrameEvent {
    enum class Kind {
        None,       // nothing complete is waiting
        Frame,      // `data` holds one complete picture file
        BadLength,  // a length prefix outside the accepted range; the reader searches for the next frame
    };
    Kind kind = Kind::None;
    QByteArray data;     // Frame: the picture file
    quint32 length = 0;  // BadLength: the refused length
};

// Cuts the byte stream of a remote-desktop device into frames: each one a 4-byte
// little-endian length L (1 to 100000) followed by L bytes of a picture file.
//
// Bytes are parsed as they arrive, whatever pieces the network cuts them into
// and whenever the ticks come. A length prefix may arrive in pieces with any time
// between them, and stray bytes may come between frames; on the wire the two
// look alike. So:
//  - one to three bytes are kept while they can still begin an accepted length;
//  - four bytes forming a refused length are no frame boundary: the reader drops
//    the leading byte and reads again, searching for the next frame (one
//    BadLength event per search). While searching, an accepted length is taken
//    only when its body opens like a picture the display reads (JPEG, PNG or
//    BMP); otherwise its leading byte is dropped too;
//  - otherwise an accepted length is taken, unless its body opens no picture
//    while one to three bytes further on an accepted length is followed by one:
//    then those bytes were stray. A frame that is no picture is still handed out
//    once, and the display reports it.
// A length is therefore read once the first bytes of its body are here; until
// then its bytes wait (a few bytes at most).
//
// Complete frames wait in a short queue and tick() hands out at most one of them.
// When the device sends faster than the display takes them, the oldest waiting
// events are dropped (reports of refused lengths before frames), so memory stays
// bounded by kMaxWaitingFrames complete frames plus the one being received.
class FrameAssembler {
public:
    static constexpr quint32 kMaxFrameLength = 100000;
    static constexpr int kHeaderSize = 4;
    static constexpr int kMaxWaitingFrames = 4;

    // The length prefix's value: four bytes, least significant first, unsigned.
    static quint32 readLength(const char* header);
    // Whether a frame of `length` bytes is accepted (1 to kMaxFrameLength).
    static bool isAcceptedLength(quint32 length);
    // Whether the first `size` (0 to 3) bytes of a length prefix can still be
    // completed into an accepted length.
    static bool canBeginAcceptedLength(const char* bytes, qsizetype size);

    // Adds received bytes.
    void append(const QByteArray& bytes);

    // The oldest waiting event, or Kind::None.
    FrameEvent tick();

    // Forgets everything: the waiting frames, the frame being received and the
    // bytes of a length prefix begun.
    void clear();

    // Bytes held: waiting frames, the partial frame and the bytes not yet placed.
    qint64 bufferedBytes() const;
    // Events waiting for tick().
    int waitingEvents() const { return int(waiting_.size()); }

private:
    enum class Opening { Picture, NotPicture, TooFewBytes };
    // Whether `available` bytes of a body announced as `length` bytes open a picture file.
    static Opening pictureOpening(const char* body, qsizetype available, quint32 length);

    // Reads one length prefix at `pos` of `input`: true when a body starts or a
    // byte was dropped, false when the bytes left must wait for more.
    bool readPrefix(const QByteArray& input, qsizetype& pos);
    void readBodyBytes(const QByteArray& input, qsizetype& pos);
    void refuse(quint32 length);
    void push(FrameEvent event);

    QByteArray unplaced_;     // bytes not yet known to be a frame's (a prefix begun, a picture's opening)
    QByteArray body_;         // the frame being received
    quint32 bodyLength_ = 0;  // its announced length; 0 while a length prefix is read
    bool searching_ = false;  // after a refused length: the next length's body must open a picture
    std::deque<FrameEvent> waiting_;
};
