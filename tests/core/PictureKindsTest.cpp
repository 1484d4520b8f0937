// Every picture kind the three formats allow loads, as a plan picture (whole)
// and as a panel background (read for showing), with the pixels Qt's own
// readers see (or, where Qt is off, the colours the file holds); a picture
// that cannot be read says that it is damaged.
#include "core/PictureLoader.h"
#include "i18n/Translation.h"
#include "support/PictureKindFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace picture_kind_files;

constexpr int kWidth = 37;  // odd, so that packed rows end part-way through a byte
constexpr int kHeight = 9;

// Values that cover each depth's whole range and differ from pixel to pixel,
// in their low bits too.
int level(int x, int y, int channel, int depth)
{
    const quint32 mixed = quint32(x * 977 + y * 3001 + channel * 40503) * 2654435761u;
    return int(mixed >> (32 - depth));
}

Samples channels(int count, int depth)
{
    return [=](int x, int y) {
        std::vector<int> values;
        for (int c = 0; c < count; ++c)
            values.push_back(level(x, y, c, depth));
        return values;
    };
}

// A palette of `entries` distinct colours, as RGB triples.
QByteArray palette(int entries)
{
    QByteArray colours;
    for (int i = 0; i < entries; ++i)
        colours.append(char(i * 37)).append(char(i * 91 + 20)).append(char(255 - i * 151));
    return colours;
}

// One alpha value per palette entry, for a palette PNG's tRNS chunk.
QByteArray paletteAlpha(int entries)
{
    QByteArray alpha;
    for (int i = 0; i < entries; ++i)
        alpha.append(char(i * 53));
    return alpha;
}

// A 16-bit BMP word: five bits each of red, green and blue, or 5-6-5.
Samples packed16(bool sixGreenBits)
{
    return [=](int x, int y) {
        const int green = level(x, y, 1, sixGreenBits ? 6 : 5);
        return std::vector<int>{level(x, y, 0, 5) << (sixGreenBits ? 11 : 10) | green << 5 | level(x, y, 2, 5)};
    };
}

Samples packed32()
{
    return [](int x, int y) {
        return std::vector<int>{int(quint32(level(x, y, 0, 8)) << 16 | quint32(level(x, y, 1, 8)) << 8 |
                                    quint32(level(x, y, 2, 8)))};
    };
}

// The colours a 16-bit BMP holds, each channel spread over 0-255. (Qt's
// reader shifts the channels up instead, so its white is 248.)
QImage packed16Colours(bool sixGreenBits)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const int greenMax = sixGreenBits ? 63 : 31;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, qRgb(level(x, y, 0, 5) * 255 / 31, level(x, y, 1, sixGreenBits ? 6 : 5) * 255 / greenMax,
                                      level(x, y, 2, 5) * 255 / 31));
    return image;
}

// The colours of a grey (one channel) or RGB (three) picture whose pixels
// equal to the one at (3, 2) are transparent: the colour key of a PNG. (Qt's
// reader gets 16-bit RGB with a key wrong: it gives every pixel some alpha.)
QImage keyedColours(int count, int depth)
{
    const Samples samples = channels(count, depth);
    const std::vector<int> key = samples(3, 2);
    const int top = (1 << depth) - 1;
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::vector<int> v = samples(x, y);
            const int last = count - 1;
            image.setPixel(x, y, qRgba(v[0] * 255 / top, v[std::min(1, last)] * 255 / top,
                                       v[std::min(2, last)] * 255 / top, v == key ? 0 : 255));
        }
    return image;
}

struct Kind {
    const char* what;
    QByteArray bytes;
    int tolerance;  // per channel, against the expected colours
    bool alpha;     // whether the loaded picture keeps an alpha channel
    QImage expected = {};  // null: the pixels Qt's reader sees
};

std::vector<Kind> everyKind()
{
    std::vector<Kind> kinds;
    for (const int depth : {1, 2, 4, 8, 16})
        kinds.push_back({"PNG grey", png(kWidth, kHeight, PngGrey, depth, channels(1, depth)), depth == 16, false});
    for (const int depth : {8, 16}) {
        // 16-bit levels round to 8 bits one way or the other, alpha and colour
        // alike: 2 apart at most once premultiplied.
        kinds.push_back({"PNG grey + alpha", png(kWidth, kHeight, PngGreyAlpha, depth, channels(2, depth)),
                         depth == 16 ? 2 : 0, true});
        kinds.push_back({"PNG RGB", png(kWidth, kHeight, PngRgb, depth, channels(3, depth)), depth == 16, false});
        kinds.push_back({"PNG RGBA", png(kWidth, kHeight, PngRgba, depth, channels(4, depth)), depth == 16 ? 2 : 0, true});
    }
    for (const int depth : {1, 2, 4, 8})
        kinds.push_back({"PNG palette", png(kWidth, kHeight, PngPalette, depth, channels(1, depth), palette(1 << depth)),
                         0, false});
    kinds.push_back({"PNG palette with alpha",
                     png(kWidth, kHeight, PngPalette, 8, channels(1, 8), palette(256), paletteAlpha(256)), 0, true});
    // A colour key: the grey level, or the colour, of one pixel stands for "transparent".
    const auto keyed = [](const char* what, PngColour colour, int count, int depth) {
        QByteArray key;
        for (const int value : channels(count, depth)(3, 2))
            key.append(char(value >> 8)).append(char(value & 0xFF));
        return Kind{what, png(kWidth, kHeight, colour, depth, channels(count, depth), {}, key), depth == 16, true,
                    keyedColours(count, depth)};
    };
    kinds.push_back(keyed("PNG grey 8 with a transparent level", PngGrey, 1, 8));
    kinds.push_back(keyed("PNG grey 16 with a transparent level", PngGrey, 1, 16));
    kinds.push_back(keyed("PNG RGB 8 with a transparent colour", PngRgb, 3, 8));
    kinds.push_back(keyed("PNG RGB 16 with a transparent colour", PngRgb, 3, 16));
    // A grey picture as image tools write a gradient: 480 x 270, 16 bits a level.
    kinds.push_back({"PNG grey 16-bit gradient",
                     png(480, 270, PngGrey, 16, [](int x, int y) { return std::vector<int>{(x * 65535 / 479 + y) & 0xFFFF}; }),
                     1, false});

    for (const int depth : {1, 4, 8})
        kinds.push_back({"BMP palette", bmp(kWidth, kHeight, depth, BmpPlain, channels(1, depth), palette(1 << depth)), 0,
                         false});
    kinds.push_back({"BMP run-length 4", bmp(kWidth, kHeight, 4, BmpRle4, channels(1, 4), palette(16)), 0, false});
    kinds.push_back({"BMP run-length 8", bmp(kWidth, kHeight, 8, BmpRle8, channels(1, 8), palette(256)), 0, false});
    kinds.push_back({"BMP 16 bits 5-5-5", bmp(kWidth, kHeight, 16, BmpPlain, packed16(false)), 1, false,
                     packed16Colours(false)});
    kinds.push_back({"BMP 16 bits 5-6-5", bmp(kWidth, kHeight, 16, BmpBitFields, packed16(true), {}, {0xF800, 0x07E0, 0x001F}),
                     1, false, packed16Colours(true)});
    kinds.push_back({"BMP 24 bits", bmp(kWidth, kHeight, 24, BmpPlain, channels(3, 8)), 0, false});
    kinds.push_back({"BMP 32 bits", bmp(kWidth, kHeight, 32, BmpPlain, packed32()), 0, false});
    kinds.push_back({"BMP 32 bits, bit fields",
                     bmp(kWidth, kHeight, 32, BmpBitFields, packed32(), {}, {0xFF0000, 0xFF00, 0xFF}), 0, false});

    // Soft gradients: JPEG's losses stay small on them, whatever the decoder.
    const auto smooth = [](int count) {
        return [count](int x, int y) {
            std::vector<int> values;
            for (int c = 0; c < count; ++c)
                values.push_back((x * 5 + y * 11 + c * 60) % 256);
            return values;
        };
    };
    kinds.push_back({"JPEG grey", jpeg(kWidth, kHeight, JpegGrey, smooth(1)), 12, false});
    kinds.push_back({"JPEG colour", jpeg(kWidth, kHeight, JpegColour, smooth(3)), 12, false});
    kinds.push_back({"JPEG progressive", jpeg(kWidth, kHeight, JpegProgressive, smooth(3)), 12, false});
    kinds.push_back({"JPEG CMYK", jpeg(kWidth, kHeight, JpegCmyk, smooth(4)), 12, false});
    return kinds;
}

// The largest difference of any channel between two pictures of one size,
// premultiplied: the colour under a transparent pixel does not count.
int largestDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("picture"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

}  // namespace

TEST(PictureKinds, EveryKindLoadsWithThePixelsQtReads)
{
    QTemporaryDir dir;
    for (const Kind& kind : everyKind()) {
        SCOPED_TRACE(kind.what);
        const QImage seenByQt = QImage::fromData(kind.bytes);
        ASSERT_FALSE(seenByQt.isNull()) << "the file itself is not valid";
        const QString path = writeFile(dir, kind.bytes);
        ASSERT_FALSE(path.isEmpty());

        QString error;
        const QImage plan = PictureLoader::load(path, &error);
        ASSERT_FALSE(plan.isNull()) << error.toStdString();
        EXPECT_EQ(plan.size(), seenByQt.size());
        EXPECT_LE(largestDifference(plan, kind.expected.isNull() ? seenByQt : kind.expected), kind.tolerance);
        EXPECT_EQ(plan.hasAlphaChannel(), kind.alpha);
        EXPECT_EQ(PictureLoader::loadFromMemory(kind.bytes), plan);

        // A background squeezed to a quarter may come reduced, never smaller
        // than it is shown.
        const QSize shown = seenByQt.size() / 4;
        for (const QImage& background : {PictureLoader::loadForShowing(path, shown, &error),
                                         PictureLoader::loadFromMemoryForShowing(kind.bytes, shown, &error)}) {
            ASSERT_FALSE(background.isNull()) << error.toStdString();
            EXPECT_TRUE(shown.boundedTo(background.size()) == shown);
            EXPECT_TRUE(background.size().boundedTo(seenByQt.size()) == background.size());
        }
    }
}

// Damaged pictures of each format are refused as damaged, never as too large.
TEST(PictureKinds, APictureThatCannotBeReadSaysSo)
{
    QTemporaryDir dir;
    QByteArray garbled = png(kWidth, kHeight, PngGrey, 16, channels(1, 16));
    const qsizetype data = garbled.indexOf("IDAT") + 4;
    for (qsizetype i = data; i < data + 36; ++i)
        garbled[i] = char(0xA5);
    const QByteArray runLength = bmp(kWidth, kHeight, 8, BmpRle8, channels(1, 8), palette(256));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"PNG with garbage for its data", garbled},
        {"PNG cut after its header", png(kWidth, kHeight, PngRgb, 16, channels(3, 16)).left(40)},
        {"PNG of 16-bit grey cut in its data", png(kWidth, kHeight, PngGrey, 16, channels(1, 16)).left(80)},
        {"BMP run-length cut short", runLength.left(runLength.size() / 3)},
        {"JPEG CMYK cut after its header", jpeg(kWidth, kHeight, JpegCmyk, channels(4, 8)).left(200)},
    };
    const QString damaged = translate(QStringLiteral("La imagen está dañada y no se ha podido descodificar."));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        EXPECT_TRUE(PictureLoader::loadFromMemory(c.bytes, &error).isNull());
        EXPECT_EQ(error, damaged);
        const QString path = writeFile(dir, c.bytes);
        error.clear();
        EXPECT_TRUE(PictureLoader::load(path, &error).isNull());
        EXPECT_TRUE(error.contains(path) && error.contains(damaged)) << error.toStdString();
    }
}
