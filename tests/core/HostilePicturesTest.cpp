// Pictures a stranger could send, through every way the loader reads them
// (whole and for showing, from a file and from memory): nothing crashes, a
// size beyond the bounds or a JPEG of too many scans is refused from its
// markers before anything is decoded, a picture cut short is damaged, a
// bitmap shows only what its file holds, and what is well formed loads.
#include "core/PictureLoader.h"
#include "i18n/Translation.h"
#include "support/FileBytes.h"
#include "support/HostilePictureFiles.h"
#include "support/MaskedBitmap.h"
#include "support/PictureKindFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace hostile_pictures;
using picture_kind_files::JpegCmyk;
using picture_kind_files::JpegColour;
using picture_kind_files::JpegGrey;
using picture_kind_files::JpegProgressive;

enum class Verdict {
    Loads,
    TooLarge,         // refused from the header, naming the declared size
    Damaged,          // refused as damaged before a pixel is decoded
    DamagedDecoding,  // refused as damaged once the decoding finds the data short
};

struct Case {
    const char* what;
    QByteArray bytes;
    Verdict verdict;
    QImage expected = {};     // Loads: the whole picture (null: only its size is checked)
    QSize size = {};          // Loads: the whole picture's size; TooLarge: the size declared
    QSize shown = {8, 8};     // the size the reading for showing is asked for
    QSize shownSize = {};     // Loads: the size that reading gives (empty: not checked)
};

QImage decoded(const QByteArray& bytes)
{
    return PictureLoader::loadFromMemory(bytes);
}

// A plain 24-bit bitmap of noisy pixels, from PictureKindFiles.
QByteArray plainBitmap(QSize size)
{
    return picture_kind_files::bmp(size.width(), size.height(), 24, picture_kind_files::BmpPlain, gradient(3));
}

std::vector<Case> hostileCases()
{
    std::vector<Case> cases;
    // A crash in a metadata reader: the EXIF block is never read.
    const QImage nineBySeven = decoded(smallJpeg(QSize(9, 7), JpegColour));
    for (const int claimed : {65535, 1, 200, 2000})
        cases.push_back({"EXIF directory claiming many entries", jpegWithExifDirectory(claimed), Verdict::Loads,
                         nineBySeven, QSize(9, 7)});

    // Sizes and scans that would cost seconds and gigabytes before the bounds.
    const QByteArray greyProgressive = smallJpeg(QSize(16, 16), JpegGrey);
    cases.push_back({"progressive grey declaring 32768 x 32768",
                     withFrameSize(smallJpeg(QSize(16, 16), JpegProgressive), QSize(32768, 32768)), Verdict::TooLarge,
                     {}, QSize(32768, 32768)});
    cases.push_back({"progressive declaring 65500 x 65500",
                     withFrameSize(smallJpeg(QSize(64, 48), JpegProgressive), QSize(65500, 65500)), Verdict::TooLarge,
                     {}, QSize(65500, 65500)});
    cases.push_back({"1,000 scans declaring 16384 x 6103",
                     withFrameSize(progressiveJpeg(QSize(16, 16), 1000), QSize(16384, 6103)), Verdict::Damaged});
    cases.push_back({"101 scans", progressiveJpeg(QSize(64, 48), 101), Verdict::Damaged});
    cases.push_back({"100 scans: every coefficient arrives", progressiveJpeg(QSize(64, 48), 100), Verdict::Loads,
                     decoded(sequentialJpeg(QSize(64, 48))), QSize(64, 48)});

    // Cut short.
    const QByteArray baseline = smallJpeg(QSize(64, 48), JpegColour);
    const QByteArray progressive = smallJpeg(QSize(64, 48), JpegProgressive);
    cases.push_back({"baseline declaring 16384 x 6103", withFrameSize(baseline, QSize(16384, 6103)),
                     Verdict::DamagedDecoding});
    cases.push_back({"baseline cut in its data", baseline.left(baseline.size() * 2 / 3), Verdict::DamagedDecoding});
    // The same cut in the other kinds the decoder reads, and with restart markers.
    const auto every = [](jpeg_compress_struct&) {};
    const QByteArray grey = jpegWithSettings(QSize(64, 48), JpegGrey, every);
    const QByteArray cmyk = jpegWithSettings(QSize(64, 48), JpegCmyk, every);
    const QByteArray restarts =
        jpegWithSettings(QSize(64, 48), JpegColour, [](jpeg_compress_struct& info) { info.restart_in_rows = 1; });
    cases.push_back({"grey cut in its data", grey.left(grey.size() * 2 / 3), Verdict::DamagedDecoding});
    cases.push_back({"CMYK cut in its data", cmyk.left(cmyk.size() * 2 / 3), Verdict::DamagedDecoding});
    cases.push_back({"restart markers every row, cut in the data", restarts.left(restarts.size() * 2 / 3),
                     Verdict::DamagedDecoding});
    cases.push_back({"restart markers every row, lacking only the end marker", withoutEndMarker(restarts),
                     Verdict::Loads, decoded(restarts), QSize(64, 48)});
    // Arithmetic-coded data may end early by rule: without its end marker
    // such a file cannot show that it is whole.
    const QByteArray arithmetic =
        jpegWithSettings(QSize(64, 48), JpegColour, [](jpeg_compress_struct& info) { info.arith_code = TRUE; });
    cases.push_back({"arithmetic-coded: the same pixels as Huffman-coded", arithmetic, Verdict::Loads,
                     decoded(baseline), QSize(64, 48)});
    cases.push_back({"arithmetic-coded lacking only its end marker", withoutEndMarker(arithmetic), Verdict::Damaged});
    cases.push_back({"progressive cut between scans", cutBeforeScan(progressive, 6), Verdict::Damaged});
    cases.push_back({"progressive cut inside its last scan",
                     cutInsideLastScan(smallJpeg(QSize(64, 256), JpegProgressive)), Verdict::DamagedDecoding});
    cases.push_back({"baseline lacking only its end marker", withoutEndMarker(baseline), Verdict::Loads,
                     decoded(baseline), QSize(64, 48), QSize(16, 12), QSize(64, 48)});
    cases.push_back({"progressive lacking only its end marker", withoutEndMarker(progressive), Verdict::Loads,
                     decoded(progressive), QSize(64, 48)});
    cases.push_back({"16-bit bitmap of 61 bytes declaring 8969 x 8191",
                     bitmapDeclaring(QSize(8969, 8191), 16, 61 - 54), Verdict::Damaged});
    for (const int bitCount : {1, 4, 8, 16, 24, 32}) {
        const QByteArray whole = bitmapDeclaring(QSize(37, 9), bitCount, (37 * bitCount + 31) / 32 * 4 * 9);
        cases.push_back({"bitmap cut in its last row", whole.left(whole.size() - 3), Verdict::Damaged});
    }
    QByteArray pastItsEnd = bitmapDeclaring(QSize(37, 9), 24, 112 * 9);
    qToLittleEndian(quint32(pastItsEnd.size() + 100), pastItsEnd.data() + 10);
    cases.push_back({"bitmap whose pixels lie past its end", pastItsEnd, Verdict::Damaged});
    cases.push_back({"OS/2 bitmap whose file ends inside its palette", os2BitmapEndingInItsPalette(), Verdict::Damaged});

    cases.push_back({"run-length bitmap whose runs run out", runLengthEndingEarly(false), Verdict::DamagedDecoding});

    // Rows a reader would leave as the memory held them.
    const QImage withAlpha = alphaPicture(35, 21);
    for (const masked_bitmap::InfoHeader info : {masked_bitmap::V5, masked_bitmap::V4}) {
        const QByteArray whole = masked_bitmap::write(withAlpha, info);
        cases.push_back({"bitmap with alpha masks cut in its last row", whole.left(whole.size() - 6), Verdict::Damaged});
    }
    for (const int infoSize : {40, 124})  // the second turned down by FreeImage, read by Qt
        cases.push_back({"run-length bitmap ended early by its end code", runLengthEndingEarly(true, infoSize),
                         Verdict::Loads, runLengthEndingEarlyPixels(), QSize(5, 4)});

    // Rows from the top; sizes whose products overflow.
    cases.push_back({"bitmap with alpha masks, rows from the top",
                     masked_bitmap::write(withAlpha, masked_bitmap::V5, QSize(), masked_bitmap::TopDown), Verdict::Loads,
                     withAlpha, QSize(35, 21)});
    cases.push_back({"24-bit bitmap declaring 2147483647 x 2147483647",
                     bitmapDeclaring(QSize(2147483647, 2147483647), 24, 16), Verdict::TooLarge, {},
                     QSize(2147483647, 2147483647)});

    // A plain bitmap reduced alike from a file and from memory.
    cases.push_back({"plain bitmap shown at 1 x 1", plainBitmap(QSize(40, 30)), Verdict::Loads, {}, QSize(40, 30),
                     QSize(1, 1), QSize(5, 4)});
    cases.push_back({"plain bitmap shown at 480 x 270", plainBitmap(QSize(1000, 600)), Verdict::Loads, {},
                     QSize(1000, 600), QSize(480, 270), QSize(500, 300)});
    return cases;
}


// One way of reading a picture: its result, its message, and how many
// pictures it began to decode.
struct Reading {
    QImage picture;
    QString error;
    quint64 decodings = 0;
};

template <typename Read>
Reading reading(Read read)
{
    Reading result;
    const quint64 before = PictureLoader::decodedOnThisThread();
    result.picture = read(&result.error);
    result.decodings = PictureLoader::decodedOnThisThread() - before;
    return result;
}

// Reads the case's bytes the four ways and checks each against its verdict.
void expectVerdict(const Case& c, const QTemporaryDir& dir)
{
    SCOPED_TRACE(c.what);
    const QString damaged = translate(QStringLiteral("La imagen está dañada y no se ha podido descodificar."));
    const QString path = writeFileBytes(dir.filePath(QStringLiteral("picture")), c.bytes);
    ASSERT_FALSE(path.isEmpty());
    const Reading readings[] = {
        reading([&](QString* e) { return PictureLoader::loadFromMemory(c.bytes, e); }),
        reading([&](QString* e) { return PictureLoader::load(path, e); }),
        reading([&](QString* e) { return PictureLoader::loadFromMemoryForShowing(c.bytes, c.shown, e); }),
        reading([&](QString* e) { return PictureLoader::loadForShowing(path, c.shown, e); }),
    };
    for (int way = 0; way < 4; ++way) {
        SCOPED_TRACE(way % 2 == 0 ? "from memory" : "from a file");
        const Reading& r = readings[way];
        const bool whole = way < 2;
        switch (c.verdict) {
        case Verdict::Loads:
            ASSERT_FALSE(r.picture.isNull()) << r.error.toStdString();
            EXPECT_EQ(r.decodings, 1u);
            if (whole) {
                EXPECT_EQ(r.picture.size(), c.size);
                if (!c.expected.isNull()) {
                    EXPECT_EQ(r.picture, c.expected);
                }
            } else if (!c.shownSize.isEmpty()) {
                EXPECT_EQ(r.picture.size(), c.shownSize);
            }
            break;
        case Verdict::TooLarge:
            EXPECT_TRUE(r.picture.isNull());
            EXPECT_EQ(r.decodings, 0u) << "refused from the header";
            EXPECT_TRUE(r.error.contains(QStringLiteral("%1 × %2").arg(c.size.width()).arg(c.size.height())))
                << r.error.toStdString();
            break;
        case Verdict::Damaged:
        case Verdict::DamagedDecoding:
            EXPECT_TRUE(r.picture.isNull());
            EXPECT_TRUE(r.error.contains(damaged)) << r.error.toStdString();
            if (c.verdict == Verdict::Damaged) {
                EXPECT_EQ(r.decodings, 0u) << "refused before decoding";
            }
            break;
        }
    }
    // The same bytes give the same picture whichever way they come.
    EXPECT_TRUE(readings[0].picture == readings[1].picture);
    EXPECT_TRUE(readings[2].picture == readings[3].picture);
    // Its size, read from the header alone.
    if (c.verdict == Verdict::Loads || c.verdict == Verdict::TooLarge) {
        EXPECT_EQ(PictureLoader::declaredSize(c.bytes), c.size);
    }
}

}  // namespace

TEST(HostilePictures, EachIsRefusedOrLoadsAsItsBytesAllow)
{
    QTemporaryDir dir;
    for (const Case& c : hostileCases())
        expectVerdict(c, dir);
}
