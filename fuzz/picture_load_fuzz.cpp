// Reads arbitrary bytes as a picture through every entry of the picture loader:
// from memory and from a file, whole and for showing (at the panel background's
// 480 x 270 and at 8 x 8, so that the reduced readings run), and the declared
// size alone. Never a crash or a hang; a refusal always says why; nothing comes
// out beyond the loader's bounds or larger than the whole picture; the same
// bytes give the same picture from a file and from memory; and a picture that
// loads has the size its header declares.
#include "FuzzInput.h"

#include "core/PictureLoader.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

// The bounds admit 100-megapixel pictures, whose decoding takes seconds and
// gigabytes; at that pace the fuzzer would spend its time in a handful of
// inputs, and any input can declare such a size in a dozen bytes. Above this
// many declared pixels only the header is read. The refusal of sizes beyond
// the bounds is still checked here (a side above kMaxSide with few pixels),
// and pictures too large to decode quickly belong to the unit tests.
constexpr qint64 kMostPixelsDecoded = qint64(1) << 22;

const QSize kPanelBackground(480, 270);
const QSize kTiny(8, 8);

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool withinBounds(QSize size)
{
    return size.width() <= PictureLoader::kMaxSide && size.height() <= PictureLoader::kMaxSide &&
           qint64(size.width()) * size.height() <= PictureLoader::kMaxPixels;
}

// One call's outcome: the picture, the message it left, and how many
// decodings it counted on this thread.
struct Reading {
    QImage image;
    QString error;
    quint64 decoded = 0;
};

template <typename Load>
Reading read(Load load)
{
    Reading reading;
    const quint64 before = PictureLoader::decodedOnThisThread();
    reading.image = load(&reading.error);
    reading.decoded = PictureLoader::decodedOnThisThread() - before;
    return reading;
}

// What holds for every call alone: a refusal says why; a picture is 32-bit,
// within the bounds and decoded exactly once; no call decodes twice.
void checkAlone(const Reading& reading)
{
    require(reading.decoded <= 1);
    if (reading.image.isNull()) {
        require(!reading.error.isEmpty());
        return;
    }
    require(reading.decoded == 1);
    require(reading.image.depth() == 32);
    require(withinBounds(reading.image.size()));
}

int dividedRoundingUp(int value, int divisor)
{
    return (value + divisor - 1) / divisor;
}

// A reading for showing against the whole reading of the same source: the
// same refusal with the same message, or the whole picture reduced by 1, 2, 4
// or 8 (each side rounded up), by no more than reductionFor allows for
// `shown`, and the very same picture when no reduction is allowed.
void checkShowing(const Reading& whole, const Reading& showing, QSize shown)
{
    require(whole.image.isNull() == showing.image.isNull());
    if (whole.image.isNull()) {
        require(showing.error == whole.error);
        return;
    }
    const QSize size = whole.image.size();
    const int most = PictureLoader::reductionFor(size, shown);
    if (most == 1) {
        require(showing.image == whole.image);
        return;
    }
    bool matches = false;
    for (int reduction = 1; reduction <= most; reduction *= 2)
        matches = matches || showing.image.size() == QSize(dividedRoundingUp(size.width(), reduction),
                                                           dividedRoundingUp(size.height(), reduction));
    require(matches);
}

// The same bytes from a file and from memory: both refused or the same picture.
void checkSame(const Reading& fromFile, const Reading& fromMemory)
{
    require(fromFile.image.isNull() == fromMemory.image.isNull());
    require(fromFile.image == fromMemory.image);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const quint64 beforeHeader = PictureLoader::decodedOnThisThread();
    const QSize declared = PictureLoader::declaredSize(bytes);
    require(PictureLoader::decodedOnThisThread() == beforeHeader);  // a header is not a decoding
    const qint64 declaredPixels = declared.isEmpty() ? 0 : qint64(declared.width()) * declared.height();
    if (declaredPixels > kMostPixelsDecoded)
        return 0;

    const Reading memoryWhole = read([&](QString* error) { return PictureLoader::loadFromMemory(bytes, error); });
    const Reading memoryPanel = read([&](QString* error) {
        return PictureLoader::loadFromMemoryForShowing(bytes, kPanelBackground, error);
    });
    const Reading memoryTiny =
        read([&](QString* error) { return PictureLoader::loadFromMemoryForShowing(bytes, kTiny, error); });

    const QString path = FuzzInput::write(data, size, QStringLiteral("picture"));
    const Reading fileWhole = read([&](QString* error) { return PictureLoader::load(path, error); });
    const Reading filePanel =
        read([&](QString* error) { return PictureLoader::loadForShowing(path, kPanelBackground, error); });
    const Reading fileTiny = read([&](QString* error) { return PictureLoader::loadForShowing(path, kTiny, error); });

    for (const Reading* reading : {&memoryWhole, &memoryPanel, &memoryTiny, &fileWhole, &filePanel, &fileTiny})
        checkAlone(*reading);

    // A size beyond the bounds is refused from the header, before any pixel is decoded.
    if (!declared.isEmpty() && !withinBounds(declared))
        for (const Reading* reading : {&memoryWhole, &memoryPanel, &memoryTiny, &fileWhole, &filePanel, &fileTiny})
            require(reading->image.isNull() && reading->decoded == 0);

    if (!memoryWhole.image.isNull())
        require(memoryWhole.image.size() == declared);

    checkShowing(memoryWhole, memoryPanel, kPanelBackground);
    checkShowing(memoryWhole, memoryTiny, kTiny);
    checkShowing(fileWhole, filePanel, kPanelBackground);
    checkShowing(fileWhole, fileTiny, kTiny);

    checkSame(fileWhole, memoryWhole);
    checkSame(filePanel, memoryPanel);
    checkSame(fileTiny, memoryTiny);
    return 0;
}
