// Pictures a stranger could send, through every way the loader reads them
// (whole and for showing, from a file and from memory): nothing crashes, a
// size beyond the bounds or a JPEG of too many scans is refused from its
// markers before anything is decoded, a picture cut short is damaged, a
// bitmap shows only what its file holds, and what is well formed loads.
// Beside them, the less common forms of the formats: each valid one shows as
// viewers show it, each near miss is refused as damaged, and a valid picture
// of a kind no decoder here reads is refused as unsupported, naming its kind.
#include "core/BitmapHeader.h"
#include "core/PictureLoader.h"
#include "i18n/Translation.h"
#include "support/FileBytes.h"
#include "support/HostilePictureFiles.h"
#include "support/MaskedBitmap.h"
#include "support/PictureKindFiles.h"
#include "support/PictureVariantFiles.h"
#include "support/ScopedLanguage.h"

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
    Unsupported,      // refused before decoding as a kind no decoder here reads
};

struct Case {
    const char* what;
    QByteArray bytes;
    Verdict verdict;
    QImage expected = {};     // Loads: the whole picture (null: only its size is checked)
    QSize size = {};          // Loads: the whole picture's size; TooLarge: the size declared
    QSize shown = {8, 8};     // the size the reading for showing is asked for
    QSize shownSize = {};     // Loads: the size that reading gives (empty: not checked)
    QString kind = {};        // Unsupported: the kind the message names, untranslated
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
        case Verdict::Unsupported:
            EXPECT_TRUE(r.picture.isNull());
            EXPECT_EQ(r.decodings, 0u) << "refused before decoding";
            EXPECT_TRUE(r.error.contains(translate(c.kind))) << r.error.toStdString();
            EXPECT_FALSE(r.error.contains(damaged)) << r.error.toStdString();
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

// ---- The less common forms ----

using namespace picture_variants;

// An opaque picture whose pixels all differ, in every channel.
QImage variedColours(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 9 % 256, y * 23 % 256, (x * y + 40) % 256));
    return picture;
}

Case loads(const char* what, const QByteArray& bytes, const QImage& expected)
{
    return {what, bytes, Verdict::Loads, expected, expected.size()};
}

Case unsupportedKind(const char* what, const QByteArray& bytes, const QString& kind)
{
    Case c{what, bytes, Verdict::Unsupported};
    c.kind = kind;
    return c;
}

std::vector<Case> bitFieldCases()
{
    std::vector<Case> cases;
    const QImage opaque = variedColours(35, 21);
    const QImage withAlpha = alphaPicture(35, 21);
    const Masks unusual{0xFF000000, 0x00000FF0, 0x00FF0000, 0};
    cases.push_back(loads("32 bits, masks R 0xFF000000 G 0x00000FF0 B 0x00FF0000, 40-byte header",
                          bitFieldBitmap(opaque, 40, 32, unusual), opaque));
    cases.push_back(loads("the same masks in a 108-byte header, rows from the top",
                          bitFieldBitmap(opaque, 108, 32, unusual, true), opaque));
    // The fourth byte of each pixel holds levels, but no mask says alpha: the picture is opaque.
    const Masks usual{0x00FF0000, 0x0000FF00, 0x000000FF, 0};
    cases.push_back(loads("32 bits, the usual masks, the bits no mask covers not zero",
                          withField(bitFieldBitmap(withAlpha, 40, 32, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}),
                                    30, BitmapHeader::BitFields),
                          withAlpha.convertToFormat(QImage::Format_RGB32)));
    cases.push_back(loads("32 bits, 52-byte header with its masks inside", bitFieldBitmap(opaque, 52, 32, usual), opaque));
    cases.push_back(loads("32 bits, 56-byte header with an alpha mask",
                          bitFieldBitmap(withAlpha, 56, 32, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}),
                          withAlpha));
    cases.push_back(loads("32 bits, 56-byte header without an alpha mask", bitFieldBitmap(opaque, 56, 32, usual),
                          opaque));
    // Rows that would start inside the header: where they are is anyone's guess.
    cases.push_back({"32 bits, the pixel offset inside the header",
                     withField(bitFieldBitmap(opaque, 124, 32, unusual), 10, 14 + 100), Verdict::DamagedDecoding});
    cases.push_back(loads("32 bits, alpha bit fields after a 40-byte header",
                          bitFieldBitmap(withAlpha, 40, 32, {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000}),
                          withAlpha));
    // Fields wider and narrower than 8 bits: their full levels are 255, whatever their width.
    const QImage fullOpaque = fullLevels(11, 5, false);
    const QImage fullAlpha = fullLevels(11, 5, true);
    cases.push_back(loads("32 bits of 10-10-10-2 with alpha", bitFieldBitmap(fullAlpha, 124, 32, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}), fullAlpha));
    cases.push_back(loads("16 bits of 4-4-4-4 with alpha", bitFieldBitmap(fullAlpha, 124, 16, {0x0F00, 0x00F0, 0x000F, 0xF000}), fullAlpha));
    cases.push_back(loads("16 bits of 1-5-5-5 with alpha", bitFieldBitmap(fullAlpha, 108, 16, {0x7C00, 0x03E0, 0x001F, 0x8000}), fullAlpha));
    cases.push_back(loads("16 bits of 5-6-5, red and blue swapped", bitFieldBitmap(fullOpaque, 40, 16, {0x001F, 0x07E0, 0xF800, 0}), fullOpaque));
    return cases;
}

std::vector<Case> headerCases()
{
    std::vector<Case> cases;
    const QByteArray palette8 = paletteBitmap();
    const QImage palettePixels = decoded(palette8);
    cases.push_back(loads("8 bits, OS/2 2.x header of 16 bytes", reheaded(palette8, 16), palettePixels));
    cases.push_back(loads("8 bits, OS/2 2.x header of 16 bytes, three-byte palette entries", reheaded(palette8, 16, 3),
                          palettePixels));
    cases.push_back(loads("8 bits, 56-byte header", reheaded(palette8, 56), palettePixels));
    const QByteArray plain24 = plainBitmap(QSize(13, 7));
    cases.push_back(loads("24 bits, 52-byte header", reheaded(plain24, 52), decoded(plain24)));
    QByteArray runLength = picture_kind_files::bmp(
        6, 4, 8, picture_kind_files::BmpRle8, [](int x, int y) { return std::vector<int>{x + 6 * y}; },
        QByteArray(256 * 3, '\x40'));
    cases.push_back({"run-length bitmap with its rows from the top", withField(runLength, 22, quint32(-4)),
                     Verdict::Damaged});
    return cases;
}

std::vector<Case> unsupportedCases()
{
    std::vector<Case> cases;
    const QByteArray photo = smallJpeg(QSize(48, 32), JpegColour);
    cases.push_back(unsupportedKind("JPEG of 12 bits a sample", withFrame(photo, 0xC1, 12),
                                    QStringLiteral("JPEG de 12 bits")));
    cases.push_back(unsupportedKind("lossless JPEG", withFrame(photo, 0xC3), QStringLiteral("JPEG sin pérdidas")));
    cases.push_back(unsupportedKind("hierarchical JPEG", withSegmentBeforeFrame(photo, 0xDE),
                                    QStringLiteral("JPEG jerárquico")));
    cases.push_back(unsupportedKind("JPEG-LS", withFrame(photo, 0xF7), QStringLiteral("JPEG-LS")));
    cases.push_back(unsupportedKind("BMP holding a JPEG", bitmapHolding(photo, 4, QSize(48, 32)),
                                    QStringLiteral("BMP con una imagen JPEG dentro")));
    const QByteArray png = picture_kind_files::png(8, 4, picture_kind_files::PngRgb, 8, gradient(3));
    cases.push_back(unsupportedKind("BMP holding a PNG", bitmapHolding(png, 5, QSize(8, 4)),
                                    QStringLiteral("BMP con una imagen PNG dentro")));
    for (const int bitCount : {2, 64})
        cases.push_back(unsupportedKind("BMP of an unread depth", bitmapOfKind(bitCount, 0),
                                        translate(QStringLiteral("BMP de %1 bits por píxel")).arg(bitCount)));
    cases.push_back(unsupportedKind("OS/2 Huffman-coded BMP", bitmapOfKind(1, 3, 64),
                                    QStringLiteral("BMP de OS/2 con compresión Huffman")));
    cases.push_back(unsupportedKind("OS/2 BMP of 24-bit run lengths", bitmapOfKind(24, 4, 64),
                                    QStringLiteral("BMP de OS/2 con compresión RLE24")));
    // Not of any kind: a precision the baseline process does not have, a
    // Huffman code at a bit count it is not for.
    cases.push_back({"baseline JPEG of 12 bits a sample", withFrame(photo, 0xC0, 12), Verdict::DamagedDecoding});
    cases.push_back({"OS/2 BMP of 32 bits, Huffman-coded", bitmapOfKind(32, 3, 64), Verdict::Damaged});
    return cases;
}

std::vector<Case> cutJpegCases()
{
    std::vector<Case> cases;
    // Cut within the last (here the only) row of blocks.
    const QByteArray banner = smallJpeg(QSize(480, 16), JpegColour);
    cases.push_back({"480 x 16 banner cut in half", banner.left(banner.size() / 2), Verdict::DamagedDecoding});
    const QByteArray photo = smallJpeg(QSize(480, 270), JpegColour);
    for (const int missing : {50, 1000})
        cases.push_back({"480 x 270 photo missing its last bytes", photo.left(photo.size() - missing),
                         Verdict::DamagedDecoding});
    for (int missing = 1; missing <= 10; ++missing)
        cases.push_back({"lacking its end marker and the last bytes of data", withoutEndMarker(photo).chopped(missing),
                         Verdict::DamagedDecoding});
    const QByteArray progressive = smallJpeg(QSize(64, 48), JpegProgressive);
    cases.push_back({"progressive lacking its end marker and a byte of data", withoutEndMarker(progressive).chopped(1),
                     Verdict::DamagedDecoding});
    // What a decoder never needs may be missing.
    const QImage photoPixels = decoded(photo);
    cases.push_back(loads("lacking its end marker and a last byte that was only padding",
                          withoutEndMarker(withPaddingByte(photo)).chopped(1), photoPixels));
    cases.push_back(loads("bytes after the end marker", photo + QByteArray("\0\0trailing bytes\xFF\xD9"), photoPixels));
    // A sequential file sends each component once; a second scan of one
    // would overwrite the first, so a copy cut between them would pass for whole.
    const QByteArray twice = sequentialSendingAComponentTwice(QSize(64, 48));
    cases.push_back({"sequential, a component sent twice", twice, Verdict::Damaged});
    cases.push_back({"sequential, a component sent twice, lacking its end marker", withoutEndMarker(twice),
                     Verdict::Damaged});
    const QByteArray separate = scanEachComponent(QSize(64, 48));
    cases.push_back(loads("sequential, a scan for each component, lacking its end marker", withoutEndMarker(separate),
                          decoded(separate)));
    cases.push_back({"sequential, a scan for each component, cut before its last", cutBeforeScan(separate, 2),
                     Verdict::Damaged});
    return cases;
}

}  // namespace

TEST(HostilePictures, EachIsRefusedOrLoadsAsItsBytesAllow)
{
    QTemporaryDir dir;
    for (const Case& c : hostileCases())
        expectVerdict(c, dir);
}

TEST(PictureVariants, EachShowsAsViewersShowItOrIsRefusedForWhatItIs)
{
    QTemporaryDir dir;
    for (const auto& cases : {bitFieldCases(), headerCases(), unsupportedCases(), cutJpegCases()})
        for (const Case& c : cases)
            expectVerdict(c, dir);
}

TEST(PictureVariants, AnUnsupportedKindIsNamedInTheLanguageInForce)
{
    const QByteArray twelveBits = withFrame(smallJpeg(QSize(48, 32), JpegColour), 0xC1, 12);
    ScopedLanguage english(ScopedLanguage::English);
    QString error;
    EXPECT_TRUE(PictureLoader::loadFromMemory(twelveBits, &error).isNull());
    EXPECT_EQ(error, QStringLiteral("This kind of image is not supported (12-bit JPEG); save it again as an ordinary "
                                    "JPEG, BMP or PNG."));
}
