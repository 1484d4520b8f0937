// Bitmaps read through Qt's reader outside the picture loader (the palette and
// button pictures, imported icons) keep the loader's rules: a bitmap whose rows
// are not all in its file gives no picture, the pixels a run-length bitmap
// skips are palette colour 0 and nothing else, and a bitmap stored from the top
// down has its size and comes upright. Bit fields and the less common headers
// show as the loader shows them, and a file of another format under the name
// is read by the loader, within its rules.
#include "core/PictureLoader.h"
#include "support/FileBytes.h"
#include "support/HostilePictureFiles.h"
#include "support/MaskedBitmap.h"
#include "support/PictureVariantFiles.h"
#include "ui/common/BitmapFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    QByteArray bytes;
    QImage expected;  // null: no picture
};

// The case's bytes in a file named ".bmp", read as the palette and icons read them.
void expectRead(const Case& c, const QTemporaryDir& dir)
{
    SCOPED_TRACE(c.what);
    const QString path = writeFileBytes(dir.filePath(QStringLiteral("icon.bmp")), c.bytes);
    ASSERT_FALSE(path.isEmpty());
    const QImage picture = BitmapFile::read(path);
    if (c.expected.isNull()) {
        EXPECT_TRUE(picture.isNull());
        return;
    }
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(BitmapFile::size(path), c.expected.size());
    EXPECT_EQ(picture.convertToFormat(c.expected.format()), c.expected);
}

}  // namespace

TEST(BitmapFile, ShowsOnlyWhatTheFileHolds)
{
    using namespace hostile_pictures;
    QTemporaryDir dir;
    const QImage withAlpha = alphaPicture(35, 21);
    const QByteArray v5 = masked_bitmap::write(withAlpha, masked_bitmap::V5);
    const QByteArray plain = picture_kind_files::bmp(37, 9, 24, picture_kind_files::BmpPlain, gradient(3));
    const Case cases[] = {
        {"32-bit with alpha masks", v5, withAlpha},
        {"32-bit with alpha masks, rows from the top",
         masked_bitmap::write(withAlpha, masked_bitmap::V5, QSize(), masked_bitmap::TopDown), withAlpha},
        {"32-bit with alpha masks cut in its last row", v5.left(v5.size() - 6), {}},
        {"24-bit cut in its last row", plain.left(plain.size() - 2), {}},
        {"run-length ended early by its end code", runLengthEndingEarly(true), runLengthEndingEarlyPixels()},
        {"run-length whose runs run out", runLengthEndingEarly(false), {}},
        // Qt would look for these rows after the whole palette, past the unpacked ones.
        {"run-length whose runs start inside its palette", picture_variants::runLengthInsideItsPalette(), {}},
        {"run-length beyond the loader's bounds",
         picture_variants::withField(runLengthEndingEarly(true), 18, 0x7FFFFFFF), {}},
        {"run-length with its rows from the top",
         picture_variants::withField(picture_kind_files::bmp(6, 4, 8, picture_kind_files::BmpRle8, gradient(1),
                                                             QByteArray(256 * 3, '\x40')),
                                     22, quint32(-4)),
         {}},
    };
    for (const Case& c : cases)
        expectRead(c, dir);
}

TEST(BitmapFile, ReadsTheLessCommonFormsAsTheLoaderDoes)
{
    using namespace picture_variants;
    QTemporaryDir dir;
    const QImage opaque = hostile_pictures::alphaPicture(35, 21).convertToFormat(QImage::Format_RGB32);
    const QImage withAlpha = hostile_pictures::alphaPicture(35, 21);
    const QImage fullAlpha = fullLevels(11, 5, true);
    const QByteArray palette8 = paletteBitmap();
    const QByteArray photo = hostile_pictures::smallJpeg(QSize(48, 32), picture_kind_files::JpegColour);
    const Case cases[] = {
        {"32 bits, masks R 0xFF000000 G 0x00000FF0 B 0x00FF0000",
         bitFieldBitmap(opaque, 40, 32, {0xFF000000, 0x00000FF0, 0x00FF0000, 0}), opaque},
        {"32 bits, 52-byte header", bitFieldBitmap(opaque, 52, 32, {0x00FF0000, 0x0000FF00, 0x000000FF, 0}), opaque},
        {"32 bits, 56-byte header with alpha",
         bitFieldBitmap(withAlpha, 56, 32, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}), withAlpha},
        {"32 bits of 10-10-10-2", bitFieldBitmap(fullAlpha, 124, 32, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}),
         fullAlpha},
        {"16 bits of 1-5-5-5", bitFieldBitmap(fullAlpha, 108, 16, {0x7C00, 0x03E0, 0x001F, 0x8000}), fullAlpha},
        {"8 bits, OS/2 2.x header of 16 bytes", reheaded(palette8, 16),
         PictureLoader::loadFromMemory(palette8).convertToFormat(QImage::Format_RGB32)},
        {"a JPEG under the name", photo, PictureLoader::loadFromMemory(photo)},
        {"a JPEG of 101 scans under the name", hostile_pictures::progressiveJpeg(QSize(64, 48), 101), {}},
        {"a JPEG cut in its last row of blocks under the name", photo.left(photo.size() - 20), {}},
        {"a JPEG of 12 bits under the name", withFrame(photo, 0xC1, 12), {}},
    };
    for (const Case& c : cases)
        expectRead(c, dir);
}
