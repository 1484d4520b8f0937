// Bitmaps read through Qt's reader outside the picture loader (the palette and
// button pictures, imported icons) keep the loader's rules: a bitmap whose rows
// are not all in its file gives no picture, the pixels a run-length bitmap
// skips are palette colour 0 and nothing else, and a bitmap stored from the top
// down has its size and comes upright.
#include "support/FileBytes.h"
#include "support/HostilePictureFiles.h"
#include "support/MaskedBitmap.h"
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
    };
    for (const Case& c : cases)
        expectRead(c, dir);
}
