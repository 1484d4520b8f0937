// The remote desktop's rules without a window: cutting the device's stream into
// frames (also as the client receives it from a loopback device), decoding them, the commands sent for the pointer and the swipes, where
// the window places its parts and how a shown point maps to a device pixel.
#include "core/PictureLoader.h"
#include "device/remotedesktop/FrameAssembler.h"
#include "device/remotedesktop/FrameDecodeTask.h"
#include "device/remotedesktop/FrameDecoder.h"
#include "device/remotedesktop/RemoteDesktopClient.h"
#include "device/remotedesktop/RemoteDesktopLayout.h"
#include "device/remotedesktop/RemoteDesktopPointer.h"
#include "device/remotedesktop/SwipeCommands.h"
#include "device/remotedesktop/TouchCommand.h"
#include "peers/RemoteDesktopPeer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <future>
#include <string>
#include <vector>

#include <zlib.h>

namespace {

// Builds the four-byte little-endian length prefix that the assembler reads. For example, 300 is
// 0x012C, which becomes the bytes 2c 01 00 00.
QByteArray lengthPrefix(quint32 length)
{
    QByteArray prefix(4, '\0');
    qToLittleEndian(length, prefix.data());
    return prefix;
}

// A frame body whose bytes tell frames apart.
QByteArray body(int size, char fill)
{
    // Two bodies with the same size and fill compare equal, so a test can rebuild an expected
    // frame instead of keeping the one it sent.
    return QByteArray(size, fill);
}

// The prefix counts only the body and not its own four bytes, so a 300-byte body makes a 304-byte
// frame.
QByteArray frame(const QByteArray& data)
{
    return lengthPrefix(quint32(data.size())) + data;
}

// Concatenates the commands in order so that a whole sequence can be compared as one string. An
// empty vector gives an empty array.
QByteArray joined(const std::vector<QByteArray>& commands)
{
    QByteArray all;
    for (const QByteArray& command : commands)
        all += command;
    return all;
}

// Writes the image in the named format into an in-memory buffer and returns those bytes.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Fills the picture with one colour, so only its size and format matter to the decoders.
QImage testPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(30, 120, 200));
    return image;
}

// A PNG made of its signature, a header declaring `width` x `height`, a few bytes
// of pixel data and the end chunk: readers see the size, but the pixels are missing.
QByteArray pngDeclaring(quint32 width, quint32 height)
{
    // Each PNG chunk is the big-endian length of its data, then its type and data, then a CRC-32
    // over the type and data only.
    const auto chunk = [](const char* type, const QByteArray& data) {
        QByteArray typed = QByteArray(type) + data;
        QByteArray out(4, '\0');
        qToBigEndian(quint32(data.size()), out.data());
        out += typed;
        QByteArray crc(4, '\0');
        qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))),
                     crc.data());
        return out + crc;
    };
    // After the width and height come the bit depth and colour type. The last three header bytes
    // (compression, filter, interlace) stay zero.
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8;  // bit depth
    header[9] = 2;  // true colour
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", QByteArray(16, '\0')) +
           chunk("IEND", {});
}

// --- frames ---------------------------------------------------------------------

TEST(FrameAssembler, LengthPrefixIsLittleEndianAndAcceptedFromOneTo100000)
{
    // `value` is what readLength must return for `prefix`, and `accepted` tells whether the
    // assembler takes the prefix as a frame length.
    struct Case {
        QByteArray prefix;
        quint32 value;
        bool accepted;
    } cases[] = {
        {QByteArray::fromHex("a0860100"), 100000, true},
        {QByteArray::fromHex("01000000"), 1, true},
        {QByteArray::fromHex("a1860100"), 100001, false},
        {QByteArray::fromHex("00000000"), 0, false},
        {QByteArray::fromHex("ffffffff"), 0xffffffffu, false},
        {QByteArray::fromHex("00000080"), 0x80000000u, false},
    };
    // Each case uses a fresh assembler, so no bytes from an earlier case can join the frame.
    for (const Case& c : cases) {
        const std::string hex = c.prefix.toHex().toStdString();
        EXPECT_EQ(FrameAssembler::readLength(c.prefix.constData()), c.value) << hex;
        FrameAssembler assembler;
        // An accepted length gets a body of exactly that size, so one tick yields the whole frame.
        // A refused one gets 16 filler bytes that must not be taken as a new frame.
        const QByteArray data = body(c.accepted ? int(c.value) : 16, 'x');
        assembler.append(c.prefix + data);
        const FrameEvent event = assembler.tick();
        if (c.accepted) {
            EXPECT_EQ(event.kind, FrameEvent::Kind::Frame) << hex;
            EXPECT_EQ(event.data, data) << hex;
        } else {
            EXPECT_EQ(event.kind, FrameEvent::Kind::BadLength) << hex;
            EXPECT_EQ(event.length, c.value) << hex;
            // What followed the refused prefix opens no frame: at most the start
            // of a length prefix waits for more bytes.
            EXPECT_LT(assembler.bufferedBytes(), FrameAssembler::kHeaderSize) << hex;
        }
        // After the one expected event nothing more is pending, whether a frame was read or the
        // prefix was refused.
        EXPECT_EQ(assembler.tick().kind, FrameEvent::Kind::None) << hex;
    }
}

TEST(FrameAssembler, KeepsTheStartOfAPrefixWhileItCanStillBeAnAcceptedLength)
{
    const struct {
        const char* hex;
        bool canBegin;
    } cases[] = {
        {"", true},       {"00", true},     {"ff", true},       {"0000", true},     {"ffff", true},
        {"a08601", true}, {"a18601", false}, {"ffff00", true},  {"000001", true},   {"ff8601", false},
        {"000000", false}, {"000002", false}, {"050505", false}, {"05050500", false},
    };
    // Each case asks whether up to three bytes could still be the start of a little-endian length
    // in 1..100000. "a08601" can still become 100000, and "ffff00" can become 65535. "a18601" is
    // already at least 100001, and "ff8601" is 100095 or more. "000000" can only end as 0 or at
    // least 2^24. Empty input can begin anything.
    for (const auto& c : cases) {
        const QByteArray bytes = QByteArray::fromHex(c.hex);
        // At most three bytes are passed, because four bytes are a whole length rather than a
        // beginning. This is why "05050500" is judged on "050505" and refused.
        EXPECT_EQ(FrameAssembler::canBeginAcceptedLength(bytes.constData(), std::min<qsizetype>(bytes.size(), 3)),
                  c.canBegin)
            << c.hex;
    }
}

// Pictures the display reads, told apart by their colour.
QByteArray pictureFile(QRgb colour, const char* format = "PNG", QSize size = QSize(480, 272))
{
    // The defaults make a 480 x 272 PNG, the size the loopback test checks for.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return encoded(image, format);
}

// There is one colour per frame of a case. At most three frames are sent in one read, so the index
// stays inside the array.
const QRgb kColours[] = {qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200), qRgb(200, 200, 30)};

// A way the network can cut the device's bytes: the stream of the case's frames
// (each after its stray bytes) cut at the given offsets.
struct Chunking {
    const char* name;
    QByteArray stray;            // before every frame
    std::vector<int> cutsInPrefix;  // offsets inside the first frame's prefix (after the stray bytes)
    int framesInOneRead = 1;     // frames sent in one write after the cuts
    bool cutInsidePicture = false;  // the last piece ends in the middle of a picture
};

std::vector<Chunking> chunkings()
{
    // Three sets of stray bytes. Three zero bytes look like the start of a length prefix, yet the
    // table above shows they can only become a refused length.
    const QByteArray one("\x05", 1), two("\x05\xff", 2), three("\x00\x00\x00", 3);
    return {
        {"whole", {}, {}},
        {"prefix 1+3", {}, {1}},
        {"prefix 2+2", {}, {2}},
        {"prefix 3+1", {}, {3}},
        {"prefix 1+1+1+1", {}, {1, 2, 3}},
        {"prefix and part of the picture", {}, {}, 1, true},
        {"prefix 1+3, then part of the picture", {}, {1}, 1, true},
        {"several frames in one read", {}, {}, 3},
        {"1 stray byte", one, {}},
        {"2 stray bytes", two, {}},
        {"3 zero stray bytes", three, {}},
        {"1 stray byte, then the prefix split 2+2", one, {2}},
        {"2 stray bytes split across reads", two, {-1}},
        {"3 stray bytes split 1+2, prefix 3+1", three, {-2, 3}},
        {"3 stray bytes and the prefix a byte at a time", three, {-2, -1, 0, 1, 2, 3}},
        {"stray bytes before several frames in one read", one, {}, 3},
    };
}

// The pieces of a case: the stray bytes and the frames' bytes, cut at the case's
// offsets (negative offsets fall among the stray bytes).
std::vector<QByteArray> piecesOf(const Chunking& chunking, const std::vector<QByteArray>& pictures)
{
    // The stray bytes go before every frame, including the first, so each frame boundary is
    // preceded by junk.
    QByteArray stream;
    for (const QByteArray& picture : pictures)
        stream += chunking.stray + frame(picture);
    std::vector<int> cuts;
    for (int cut : chunking.cutsInPrefix)
        cuts.push_back(int(chunking.stray.size()) + cut);
    if (chunking.cutInsidePicture)
        cuts.push_back(int(chunking.stray.size()) + 4 + int(pictures.front().size()) / 2);
    std::vector<QByteArray> pieces;
    int from = 0;
    // Each cut ends one piece and starts the next. The cuts rise in every case, so no piece has a
    // negative length.
    for (int cut : cuts) {
        pieces.push_back(stream.mid(from, cut - from));
        from = cut;
    }
    // Whatever follows the last cut, which may be the whole stream, becomes the final piece.
    pieces.push_back(stream.mid(from));
    return pieces;
}

TEST(FrameAssembler, SplitPrefixesAndStrayBytesBothLeadToEveryFrame)
{
    // The reader ticks between every two pieces, as the window's timer does when
    // they arrive a while apart.
    for (const Chunking& chunking : chunkings()) {
        SCOPED_TRACE(chunking.name);
        for (const char* format : {"PNG", "JPEG", "BMP"}) {
            SCOPED_TRACE(format);
            // Frames of one case differ in width as well as colour, so a frame delivered twice or
            // out of order is noticed.
            std::vector<QByteArray> pictures;
            for (int i = 0; i < chunking.framesInOneRead; ++i)
                pictures.push_back(pictureFile(kColours[i], format, QSize(64 + 8 * i, 48)));
            FrameAssembler assembler;
            // A frame before the case: the stray bytes come after a frame boundary.
            assembler.append(frame(pictureFile(qRgb(1, 2, 3))));
            std::vector<QByteArray> shown;
            // Ticks until nothing is pending and keeps only the frames. BadLength events raised by
            // stray bytes are passed over.
            const auto drain = [&] {
                for (FrameEvent event = assembler.tick(); event.kind != FrameEvent::Kind::None;
                     event = assembler.tick())
                    if (event.kind == FrameEvent::Kind::Frame)
                        shown.push_back(event.data);
            };
            drain();
            ASSERT_EQ(shown.size(), 1u);
            shown.clear();
            for (const QByteArray& piece : piecesOf(chunking, pictures)) {
                assembler.append(piece);
                drain();
            }
            EXPECT_EQ(shown.size(), pictures.size());
            EXPECT_TRUE(shown == pictures);
            // Once every frame has been read, no stray or prefix bytes may stay buffered.
            EXPECT_EQ(assembler.bufferedBytes(), 0);
        }
    }
}

TEST(RemoteDesktopClient, EveryChunkingWithAnyGapShowsEveryFrameOverTheLoopback)
{
    // The device on the loopback sends each case's pieces with a pause between
    // them; the client's frames are taken every 10 ms, as the window takes them,
    // and decoded: every frame must show, with its own colour.
    RemoteDesktopPeer peer;
    // A zero port would mean the loopback peer is not listening.
    ASSERT_TRUE(peer.port() != 0);
    for (int gapMs : {0, 2, 20, 60}) {
        for (const Chunking& chunking : chunkings()) {
            SCOPED_TRACE(std::string(chunking.name) + ", " + std::to_string(gapMs) + " ms apart");
            // Each case gets a fresh client, so bytes left over from one case cannot reach the
            // next.
            RemoteDesktopClient client(peer.port());
            std::vector<QImage> shown;
            QTimer reader;
            reader.setInterval(10);
            QObject::connect(&reader, &QTimer::timeout, [&] {
                const FrameEvent event = client.takeFrame();
                if (event.kind == FrameEvent::Kind::Frame)
                    shown.push_back(FrameDecoder().decode(event.data));
            });
            reader.start();
            ASSERT_TRUE(client.connectToDevice(QStringLiteral("127.0.0.1")));
            // Both ends must see the connection before anything is sent, or the first bytes could
            // be sent before the connection is up.
            ASSERT_TRUE(QTest::qWaitFor([&] { return client.isConnected() && peer.connected(); }, 5000));

            // A frame first: the stray bytes come after a frame boundary.
            peer.sendFrame(pictureFile(qRgb(1, 2, 3)));
            ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() == 1; }, 5000));
            shown.clear();

            std::vector<QByteArray> pictures;
            for (int i = 0; i < chunking.framesInOneRead; ++i)
                pictures.push_back(pictureFile(kColours[i]));
            // The pieces go out as separate raw writes with the given pause between them. With a 0
            // ms gap, several pieces may reach the client in one read.
            for (const QByteArray& piece : piecesOf(chunking, pictures)) {
                peer.sendRaw(piece);
                QTest::qWait(gapMs);
            }
            EXPECT_TRUE(QTest::qWaitFor([&] { return shown.size() >= pictures.size(); }, 5000));
            // The extra 30 ms spans three reader ticks, so a surplus frame would still arrive
            // before the exact count is asserted.
            QTest::qWait(30);
            ASSERT_EQ(shown.size(), pictures.size());
            for (size_t i = 0; i < shown.size(); ++i) {
                EXPECT_EQ(shown[i].size(), QSize(480, 272)) << i;
                EXPECT_EQ(shown[i].pixel(100, 100), kColours[i]) << i;
            }
            // Disconnects before the next case's client connects to the same peer.
            client.disconnectFromDevice();
        }
    }
}

TEST(FrameAssembler, AFrameAfterAPrefixCompletedBeforeTheTickIsRead)
{
    const QByteArray data = body(300, 'a');
    // The split falls after one, two or three prefix bytes. Both parts are appended before the
    // first tick, which must still read the whole frame.
    for (int split : {1, 2, 3}) {
        FrameAssembler assembler;
        assembler.append(frame(data).left(split));
        assembler.append(frame(data).mid(split));
        EXPECT_EQ(assembler.tick().data, data) << split;
    }
}

TEST(FrameAssembler, BytesOfAPendingFrameAreNeverDropped)
{
    const QByteArray data = body(300, 'c');
    FrameAssembler assembler;
    assembler.append(frame(data).left(6));  // the prefix and two bytes of the body
    // The first tick finds only part of the body. It yields nothing but keeps those bytes for the
    // next append.
    EXPECT_EQ(assembler.tick().kind, FrameEvent::Kind::None);
    assembler.append(frame(data).mid(6));
    EXPECT_EQ(assembler.tick().data, data);
}

TEST(FrameAssembler, FrameArrivingInThreePiecesIsShownInTheTickThatCompletesIt)
{
    const QByteArray data = body(20000, 'b');
    const QByteArray stream = frame(data);
    FrameAssembler assembler;
    // The frame is 20004 bytes and arrives as pieces of 7000, 7000 and 6004. Only the tick after
    // the last piece may yield it.
    assembler.append(stream.left(7000));
    EXPECT_EQ(assembler.tick().kind, FrameEvent::Kind::None);
    assembler.append(stream.mid(7000, 7000));
    EXPECT_EQ(assembler.tick().kind, FrameEvent::Kind::None);
    assembler.append(stream.mid(14000));
    const FrameEvent event = assembler.tick();
    ASSERT_EQ(event.kind, FrameEvent::Kind::Frame);
    EXPECT_EQ(event.data, data);
}

TEST(FrameAssembler, FramesArrivingTogetherAreShownOnePerTick)
{
    FrameAssembler assembler;
    // Both frames arrive in one append, yet each tick hands out at most one of them.
    assembler.append(frame(body(500, '1')) + frame(body(700, '2')));
    EXPECT_EQ(assembler.tick().data, body(500, '1'));
    EXPECT_EQ(assembler.tick().data, body(700, '2'));
    EXPECT_EQ(assembler.tick().kind, FrameEvent::Kind::None);
}

TEST(FrameAssembler, FloodKeepsMemoryBoundedAndTheNewestFrameComesSoon)
{
    constexpr int kFrameSize = 10000;
    QByteArray flood;
    // Fifty frames of 10004 bytes come to about 500 KB in one append, with fills cycling A..Z.
    for (int i = 0; i < 50; ++i)
        flood += frame(body(kFrameSize, char('A' + i % 26)));
    // The newest frame's fill is 'A' + 49 % 26, which is 'X'.
    const QByteArray last = body(kFrameSize, char('A' + 49 % 26));

    FrameAssembler assembler;
    assembler.append(flood);
    // Less than five frames' worth may stay buffered, so older frames must be dropped as the flood
    // is appended.
    EXPECT_LT(assembler.bufferedBytes(), 5 * kFrameSize);

    bool lastShown = false;
    for (int tick = 0; tick < 4 && !lastShown; ++tick)
        lastShown = assembler.tick().data == last;
    EXPECT_TRUE(lastShown);
}

TEST(FrameAssembler, BadPrefixIsReportedOnceAndTheReaderFindsTheNextFrame)
{
    // The frames behind a refused length are found again, in the same read and in
    // the next one, whatever the refused bytes and the bytes after them are.
    const QByteArray e = pictureFile(kColours[0]), f = pictureFile(kColours[1], "JPEG"),
                     g = pictureFile(kColours[2], "BMP", QSize(40, 30));
    // The refused bytes are a zero length, an all-ones length followed by filler, a length one
    // over the limit, and seven zero bytes.
    for (const QByteArray& bad :
         {lengthPrefix(0), QByteArray::fromHex("ffffffff") + QByteArray(64, 'z'), lengthPrefix(100001),
          QByteArray(7, '\0')}) {
        SCOPED_TRACE(bad.toHex().toStdString());
        FrameAssembler assembler;
        assembler.append(frame(e) + bad + frame(f));
        EXPECT_EQ(assembler.tick().data, e);
        // Each kind of refused bytes yields exactly one BadLength event, however many bytes it
        // spans.
        EXPECT_EQ(assembler.tick().kind, FrameEvent::Kind::BadLength);
        EXPECT_EQ(assembler.tick().data, f);
        EXPECT_EQ(assembler.tick().kind, FrameEvent::Kind::None);

        // The same refused bytes now come in their own append, with the next frame in a later one.
        // This tests recovery across reads as well as within one.
        assembler.append(bad);
        assembler.append(frame(g));
        EXPECT_EQ(assembler.tick().kind, FrameEvent::Kind::BadLength);
        EXPECT_EQ(assembler.tick().data, g);
        // The frame after the refused bytes is read whole, and nothing is left behind.
        EXPECT_EQ(assembler.bufferedBytes(), 0);
    }
}

TEST(FrameAssembler, ClearDropsAPartialFrame)
{
    FrameAssembler assembler;
    // Only 600 of the 1004 frame bytes arrive before the clear.
    assembler.append(frame(body(1000, 'p')).left(600));
    assembler.clear();
    EXPECT_EQ(assembler.bufferedBytes(), 0);
    // After clear the next bytes are read as a fresh prefix, not as the rest of the dropped body.
    assembler.append(frame(body(30, 'q')));
    EXPECT_EQ(assembler.tick().data, body(30, 'q'));
}

TEST(FrameDecoder, ReadsJpegPngAndBmpAndRefusesTheRest)
{
    const QImage picture = testPicture(480, 272);
    for (const char* format : {"PNG", "JPEG", "BMP"}) {
        QString error;
        const QImage decoded = FrameDecoder().decode(encoded(picture, format), &error);
        EXPECT_EQ(decoded.size(), QSize(480, 272)) << format << " " << error.toStdString();
    }
    QString error;
    // A refusal returns a null image and fills the error text.
    EXPECT_TRUE(FrameDecoder().decode(QByteArray("not a picture at all"), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    // The error pointer may be left out. A PNG cut to its first 60 bytes is still refused.
    EXPECT_TRUE(FrameDecoder().decode(encoded(picture, "PNG").left(60)).isNull());
}

// A frame lost on the way is not shown with its last blocks grey: a JPEG whose
// data ends before its last block is refused, one lacking only its end marker
// is shown whole.
TEST(FrameDecoder, RefusesAJpegFrameCutInItsLastRowOfBlocks)
{
    const QByteArray jpeg = encoded(testPicture(480, 272), "JPEG");
    ASSERT_TRUE(jpeg.endsWith("\xFF\xD9"));
    // chopped(2) removes only the two-byte end marker checked above.
    const QByteArray withoutEndMarker = jpeg.chopped(2);
    EXPECT_EQ(FrameDecoder().decode(withoutEndMarker).size(), QSize(480, 272));
    QString error;
    // Removing 8 more bytes cuts into the scan data, which must be refused rather than shown with
    // missing blocks.
    EXPECT_TRUE(FrameDecoder().decode(withoutEndMarker.chopped(8), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

TEST(FrameDecoder, RefusesDeclaredDimensionsAboveItsBoundBeforeDecoding)
{
    QString error;
    // declaredSize reads the size from the header alone, even though this PNG has no usable
    // pixels.
    EXPECT_EQ(PictureLoader::declaredSize(pngDeclaring(60000, 60000)), QSize(60000, 60000));
    EXPECT_TRUE(FrameDecoder().decode(pngDeclaring(60000, 60000), &error).isNull());
    // The refusal names the declared size.
    EXPECT_NE(error.indexOf(QLatin1String("60000 x 60000")), -1) << error.toStdString();

    const QByteArray wide = encoded(testPicture(200, 100), "PNG");
    // A bound of 150 x 150 refuses 200 x 100 because its width is over, even though its area is
    // smaller. A bound exactly equal to the size admits it.
    EXPECT_TRUE(FrameDecoder(QSize(150, 150)).decode(wide).isNull());
    EXPECT_EQ(FrameDecoder(QSize(200, 100)).decode(wide).size(), QSize(200, 100));
}

TEST(FrameDecoder, TakesFramesUpToTwiceTheLargestScreenOnEachSide)
{
    // The largest device screen is 800 x 480: frames up to 1600 x 960 are shown.
    const QImage largest = FrameDecoder().decode(encoded(testPicture(1600, 960), "PNG"));
    EXPECT_EQ(largest.size(), QSize(1600, 960));

    // Beyond it nothing is decoded, however small the frame.
    for (const QSize size : {QSize(1601, 960), QSize(1600, 961), QSize(4096, 4096)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        // If the counter is unchanged after the call, the refusal came before any decoding was
        // done on this thread.
        const quint64 decodedBefore = PictureLoader::decodedOnThisThread();
        QString error;
        EXPECT_TRUE(FrameDecoder().decode(pngDeclaring(quint32(size.width()), quint32(size.height())), &error)
                        .isNull());
        EXPECT_EQ(PictureLoader::decodedOnThisThread(), decodedBefore);
        // The error names the bound, 1600 x 960, not the declared size.
        EXPECT_NE(error.indexOf(QLatin1String("1600 x 960")), -1) << error.toStdString();
    }
}

TEST(FrameDecodeTask, DecodesOnAThreadOfItsOwnOneFrameAtATime)
{
    // The decoding waits until the test lets it go: meanwhile this thread's
    // event loop runs and a second frame is refused.
    std::promise<void> release;
    // The shared future is copied into the decoder function, which blocks on it until the test
    // calls release.set_value().
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> decodedHere{false};
    const Qt::HANDLE testThread = QThread::currentThreadId();
    FrameDecodeTask task([&, released](const QByteArray& frame, QString*) {
        decodedHere = QThread::currentThreadId() == testThread;
        released.wait();
        // The returned picture's width is the frame's byte count, so the 40-byte frame shows as 40
        // x 10.
        return testPicture(frame.size(), 10);
    });
    std::vector<QSize> shown;
    QObject::connect(&task, &FrameDecodeTask::decoded,
                     [&](const QImage& picture, const QString&) { shown.push_back(picture.size()); });

    ASSERT_TRUE(task.start(QByteArray(40, 'x')));
    EXPECT_TRUE(task.isBusy());
    // While the first frame is still decoding, start refuses another frame and returns false.
    EXPECT_FALSE(task.start(QByteArray(50, 'y')));
    bool loopRan = false;
    // The single-shot timer proves that this thread's event loop keeps running while the decoder
    // is blocked, so start did not wait for the decoding.
    QTimer::singleShot(0, [&] { loopRan = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return loopRan; }, 5000));
    EXPECT_TRUE(shown.empty());

    release.set_value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !task.isBusy(); }, 5000));
    // The decoder function ran on a thread other than the test's.
    EXPECT_FALSE(decodedHere);
    EXPECT_EQ(shown, std::vector<QSize>{QSize(40, 10)});

    // A dropped frame's picture never arrives.
    ASSERT_TRUE(task.start(QByteArray(60, 'z')));
    task.drop();  // its thread has ended: what it posted is in the queue
    // Delivers whatever the ended thread posted. The decoded signal for the dropped frame must
    // still not reach the handler.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_FALSE(task.isBusy());
}

// --- commands -------------------------------------------------------------------

TEST(TouchCommand, IsActionAndCoordinatesEachFollowedByAColon)
{
    // The action is 0 for press, 1 for move and 2 for release. Negative and large coordinates are
    // printed as given, without clamping.
    EXPECT_EQ(formatTouchCommand(TouchAction::Press, 120, 80), "0:120:80:");
    EXPECT_EQ(formatTouchCommand(TouchAction::Move, 0, 7), "1:0:7:");
    EXPECT_EQ(formatTouchCommand(TouchAction::Release, -3, 1005), "2:-3:1005:");
}

TEST(SwipeCommands, FollowTheTableFor480x272)
{
    struct Case {
        SwipeDirection direction;
        const char* commands;
        const char* status;
    } cases[] = {
        {SwipeDirection::Up, "0:240:271:1:240:112:1:240:111:2:240:112:", "Slide up"},
        {SwipeDirection::Down, "0:240:1:1:240:161:1:240:162:2:240:161:", "Slide down"},
        {SwipeDirection::Left, "0:240:136:1:440:136:1:441:136:2:440:136:", "Slide to left"},
        {SwipeDirection::Right, "0:240:136:1:40:136:1:39:136:2:40:136:", "Slide to right"},
    };
    for (const Case& c : cases) {
        // Each swipe is four commands: a press, two moves one pixel apart, and a release back at
        // the first move's point.
        const std::vector<QByteArray> commands = swipeCommands(c.direction, 480, 272);
        EXPECT_EQ(commands.size(), 4u);
        EXPECT_EQ(joined(commands), c.commands);
        EXPECT_EQ(swipeStatusText(c.direction), c.status);
    }
    // Odd sizes halve toward zero.
    EXPECT_EQ(joined(swipeCommands(SwipeDirection::Right, 801, 481)),
              "0:400:240:1:200:240:1:199:240:2:200:240:");
}

// --- layout and mapping ---------------------------------------------------------

TEST(RemoteDesktopLayout, CentresScreenFrameAndArrows)
{
    struct Case {
        QRect back;
        QSize picture;
        QRect screen, frame, up, down, left, right;
    } cases[] = {
        // 480 x 272 in the smallest background.
        {QRect(0, 0, 795, 545), QSize(480, 272), QRect(157, 136, 480, 272), QRect(85, 68, 625, 408),
         QRect(355, 8, 85, 50), QRect(355, 486, 85, 50), QRect(15, 230, 50, 85), QRect(725, 230, 50, 85)},
        // A smaller picture is stretched to 480 x 272; the background's origin counts.
        {QRect(10, 20, 1184, 700), QSize(320, 240), QRect(362, 234, 480, 272), QRect(289, 166, 625, 408),
         QRect(559, 106, 85, 50), QRect(559, 584, 85, 50), QRect(219, 327, 50, 85), QRect(929, 327, 50, 85)},
        // A larger picture keeps its size.
        {QRect(0, 0, 1184, 736), QSize(800, 480), QRect(192, 128, 800, 480), QRect(119, 60, 945, 616),
         QRect(549, 0, 85, 50), QRect(549, 686, 85, 50), QRect(49, 325, 50, 85), QRect(1079, 325, 50, 85)},
    };
    for (const Case& c : cases) {
        const RemoteDesktopLayout layout = RemoteDesktopLayout::compute(c.back, c.picture);
        EXPECT_EQ(layout.screen, c.screen);
        EXPECT_EQ(layout.frame, c.frame);
        EXPECT_EQ(layout.up, c.up);
        EXPECT_EQ(layout.down, c.down);
        EXPECT_EQ(layout.left, c.left);
        EXPECT_EQ(layout.right, c.right);
    }
}

TEST(RemoteDesktopLayout, RunsForANewSizeOnlyAndGrowsTheBackgroundToHoldEverything)
{
    // A layout is needed whenever the picture size differs from the last one laid out, including
    // when there was none.
    EXPECT_TRUE(RemoteDesktopLayout::needsLayout(QSize(), QSize(800, 480)));
    EXPECT_FALSE(RemoteDesktopLayout::needsLayout(QSize(800, 480), QSize(800, 480)));
    EXPECT_TRUE(RemoteDesktopLayout::needsLayout(QSize(800, 480), QSize(320, 240)));

    EXPECT_EQ(RemoteDesktopLayout::minimumBack(QSize()), QSize(795, 545));
    EXPECT_EQ(RemoteDesktopLayout::minimumBack(QSize(320, 240)), QSize(795, 545));
    // For pictures larger than 480 x 272, the minimum background must grow enough to hold every
    // part inside it.
    for (QSize picture : {QSize(800, 480), QSize(1024, 600)}) {
        const QSize back = RemoteDesktopLayout::minimumBack(picture);
        const RemoteDesktopLayout layout = RemoteDesktopLayout::compute(QRect(QPoint(), back), picture);
        const QRect area(QPoint(), back);
        for (const QRect& part :
             {layout.screen, layout.frame, layout.up, layout.down, layout.left, layout.right})
            EXPECT_TRUE(area.contains(part)) << picture.width() << "x" << picture.height();
    }
}

TEST(RemoteDesktopLayout, ShownPointsMapToDevicePixels)
{
    struct Case {
        QSize picture;
        QPoint shown;
        QPoint device;
    } cases[] = {
        {QSize(320, 240), QPoint(0, 0), QPoint(0, 0)},
        {QSize(320, 240), QPoint(100, 50), QPoint(66, 44)},
        {QSize(320, 240), QPoint(240, 136), QPoint(160, 120)},
        {QSize(320, 240), QPoint(479, 271), QPoint(319, 239)},
        {QSize(480, 272), QPoint(100, 50), QPoint(100, 50)},
        {QSize(800, 480), QPoint(799, 479), QPoint(799, 479)},
    };
    for (const Case& c : cases) {
        const QSize shown = RemoteDesktopLayout::screenSize(c.picture);
        // Shown points scale down to device pixels and round down. On 320 x 240 shown at 480 x
        // 272, (100, 50) gives 100 * 320 / 480 = 66.7, so 66, and 50 * 240 / 272 = 44.1, so 44.
        // (479, 271) stays inside the device at (319, 239).
        EXPECT_EQ(RemoteDesktopLayout::toDevicePixel(c.shown, shown, c.picture), c.device)
            << c.shown.x() << "," << c.shown.y() << " on " << c.picture.width() << "x" << c.picture.height();
    }
}

// --- pointer rules --------------------------------------------------------------

QByteArray commandsOf(const std::optional<TouchStep>& step)
{
    // An empty step prints as "<nothing>", so a failing comparison shows a readable value.
    return step ? joined(step->commands) : QByteArray("<nothing>");
}

TEST(RemoteDesktopPointer, SendsNothingBeforeThePictureIsShown)
{
    RemoteDesktopPointer pointer;
    // Until setPicture is called, every call returns an empty step and no button counts as held.
    EXPECT_FALSE(pointer.press(QPoint(10, 10)));
    EXPECT_FALSE(pointer.pointerDown());
    EXPECT_FALSE(pointer.move(QPoint(12, 12)));
    EXPECT_FALSE(pointer.release(QPoint(12, 12)));
    for (auto direction :
         {SwipeDirection::Up, SwipeDirection::Down, SwipeDirection::Left, SwipeDirection::Right})
        EXPECT_FALSE(pointer.swipe(direction));
}

TEST(RemoteDesktopPointer, PressDragReleaseAndLeave)
{
    RemoteDesktopPointer pointer;
    pointer.setPicture(QSize(480, 272));

    EXPECT_EQ(commandsOf(pointer.move(QPoint(5, 5))), "<nothing>");  // no button held

    const auto down = pointer.press(QPoint(100, 50));
    EXPECT_EQ(commandsOf(down), "0:100:50:");
    EXPECT_EQ(down->status, "Mouse down: [100,50]");
    // A press is sent at once, while the release below is marked delayed.
    EXPECT_FALSE(down->delayed);
    const auto moved = pointer.move(QPoint(105, 55));
    EXPECT_EQ(commandsOf(moved), "1:105:55:");
    EXPECT_EQ(moved->status, "Mouse move: [105,55]");
    const auto up = pointer.release(QPoint(110, 60));
    EXPECT_EQ(commandsOf(up), "2:110:60:");
    EXPECT_EQ(up->status, "Mouse up: [110,60]");
    EXPECT_TRUE(up->delayed);
    // A second release without a press sends nothing.
    EXPECT_EQ(commandsOf(pointer.release(QPoint(110, 60))), "<nothing>");

    pointer.press(QPoint(200, 100));
    // Leaving while the button is held releases it at (0, 0) and clears the held state, so a later
    // release or leave sends nothing.
    const auto out = pointer.leave();
    EXPECT_EQ(commandsOf(out), "2:0:0:");
    EXPECT_EQ(out->status, "Mouse out");
    EXPECT_FALSE(pointer.pointerDown());
    EXPECT_EQ(commandsOf(pointer.release(QPoint(200, 100))), "<nothing>");
    EXPECT_EQ(commandsOf(pointer.leave()), "<nothing>");
}

TEST(RemoteDesktopPointer, SmallPicturesAreAimedAtInDevicePixels)
{
    RemoteDesktopPointer pointer;
    pointer.setPicture(QSize(320, 240));
    // The press at the shown corner is sent in device pixels, as (319, 239).
    EXPECT_EQ(commandsOf(pointer.press(QPoint(479, 271))), "0:319:239:");
    // The swipe is built from the 320 x 240 device size, so its centre x is 160.
    EXPECT_EQ(commandsOf(pointer.swipe(SwipeDirection::Down)), "0:160:1:1:160:161:1:160:162:2:160:161:");
    // Clearing the picture makes the pointer refuse swipes again.
    pointer.clearPicture();
    EXPECT_FALSE(pointer.swipe(SwipeDirection::Down));
}

}  // namespace
