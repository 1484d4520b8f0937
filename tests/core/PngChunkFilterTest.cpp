// A PNG reaches its decoder with the chunks that make or change its pixels,
// byte for byte and in order, and without its texts, times, EXIF block and
// other ancillary chunks; a critical chunk, even an unknown one, always passes.
#include "core/PngChunkFilter.h"
#include "support/PictureKindFiles.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

QByteArray chunk(const char* type, const QByteArray& data)
{
    QByteArray bytes;
    picture_kind_files::putPngChunk(bytes, type, data);
    return bytes;
}

QByteArray filtered(const QByteArray& png)
{
    QBuffer source;
    source.setData(png);
    source.open(QIODevice::ReadOnly);
    PngChunkFilter chunks(source);
    return chunks.readAll();
}

}  // namespace

TEST(PngChunkFilter, PassesWhatMakesThePixelsAndNoMetadata)
{
    const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    const QByteArray header = chunk("IHDR", QByteArray("\0\0\0\1\0\0\0\1\x08\0\0\0\0", 13));
    const QByteArray kept = chunk("gAMA", QByteArray("\0\0\xB1\x8F", 4)) + chunk("sRGB", QByteArray(1, '\0')) +
                            chunk("tRNS", QByteArray("\0\x10", 2)) + chunk("cHRM", QByteArray(32, '\1')) +
                            chunk("iCCP", QByteArray("icc\0\0x", 6)) + chunk("sBIT", QByteArray(1, '\x08'));
    const QByteArray data = chunk("IDAT", qCompress(QByteArray(2, '\0')).mid(4)) + chunk("IEND", {});
    const QByteArray metadata = chunk("tEXt", "Comment\0hello") + chunk("zTXt", QByteArray(40, 'z')) +
                                chunk("iTXt", QByteArray(20, 'i')) + chunk("tIME", QByteArray(7, '\7')) +
                                chunk("eXIf", QByteArray("MM\0\x2A\0\0\0\x08\xFF\xFF", 10)) +
                                chunk("pHYs", QByteArray(9, '\1')) + chunk("bKGD", QByteArray(2, '\0')) +
                                chunk("zzZz", QByteArray(5, 'q'));
    const QByteArray unknownCritical = chunk("ABCD", QByteArray(3, 'c'));

    EXPECT_EQ(filtered(signature + header + metadata + kept + metadata + data),
              signature + header + kept + data);
    EXPECT_EQ(filtered(signature + header + unknownCritical + data), signature + header + unknownCritical + data);
    // A chunk whose length runs past the file: what is there reaches the
    // decoder, which refuses it; a left-out one ends the file.
    const QByteArray cutData = (signature + header + data).left(signature.size() + header.size() + 12);
    EXPECT_EQ(filtered(cutData), cutData);
    EXPECT_EQ(filtered(signature + header + chunk("tEXt", QByteArray(100, 't')).left(30)), signature + header);
}
