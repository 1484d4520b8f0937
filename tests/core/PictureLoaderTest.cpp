#include "core/JpegWriter.h"
#include "core/PictureLoader.h"
#include "support/HeapInUse.h"
#include "support/MaskedBitmap.h"
#include "support/PictureKindFiles.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <jpeglib.h>
#include <thread>
#include <vector>

namespace {

QImage testPicture()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    QPainter painter(&image);
    painter.fillRect(0, 0, 32, 24, QColor(10, 220, 60));
    return image;
}

bool nearlyEqual(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

}  // namespace

// Pictures are recognised by content: a PNG named ".jpg" or a BMP named ".png" still loads.
TEST(PictureLoader, DecodesByContentWhateverTheExtension)
{
    QTemporaryDir dir;
    struct Case {
        const char* format;
        const char* fileName;
        int tolerance;
    } cases[] = {{"PNG", "plan.jpg", 0}, {"BMP", "plan.png", 0}, {"BMP", "plan", 0}, {"JPG", "plan.bmp", 12},
                 {"JPG", "plan.JPG", 12}, {"JPG", "plan.jpeg", 12}};
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.fileName);
        ASSERT_TRUE(testPicture().save(path, c.format)) << c.fileName;
        QString error;
        const QImage loaded = PictureLoader::load(path, &error);
        ASSERT_FALSE(loaded.isNull()) << c.fileName << ": " << error.toStdString();
        EXPECT_EQ(loaded.size(), QSize(64, 48));
        EXPECT_TRUE(nearlyEqual(loaded.pixel(5, 5), qRgb(10, 220, 60), c.tolerance)) << c.fileName;
        EXPECT_TRUE(nearlyEqual(loaded.pixel(60, 40), qRgb(200, 30, 40), c.tolerance)) << c.fileName;
        QFile::remove(path);
    }
}

TEST(PictureLoader, ReportsMissingAndDamagedFiles)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_TRUE(PictureLoader::load(dir.filePath("absent.jpg"), &error).isNull());
    EXPECT_TRUE(error.contains("absent.jpg"));
    EXPECT_TRUE(PictureLoader::load("/dev/zero", &error).isNull());  // a device, never read
    EXPECT_TRUE(PictureLoader::load(dir.path(), &error).isNull());   // a folder

    const QString text = dir.filePath("notes.bmp");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a picture");
    file.close();
    error.clear();
    EXPECT_TRUE(PictureLoader::load(text, &error).isNull());
    EXPECT_FALSE(error.isEmpty());

    // A JPEG cut short is damaged, however much of it is there.
    const QByteArray jpeg = JpegWriter::encode(testPicture());
    ASSERT_FALSE(jpeg.isEmpty());
    EXPECT_TRUE(PictureLoader::loadFromMemory(jpeg.left(jpeg.size() / 3)).isNull());
    EXPECT_TRUE(PictureLoader::loadFromMemory(jpeg.left(4)).isNull());
}

TEST(JpegWriter, WritesQualityHundredJpegThatDecodesBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.jpg");
    ASSERT_TRUE(JpegWriter::write(testPicture(), path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 4);
    EXPECT_EQ(uchar(bytes[0]), 0xFF);
    EXPECT_EQ(uchar(bytes[1]), 0xD8);
    const QImage back = PictureLoader::loadFromMemory(bytes);
    ASSERT_EQ(back.size(), QSize(64, 48));
    EXPECT_TRUE(nearlyEqual(back.pixel(60, 40), qRgb(200, 30, 40), 4));

    QString error;
    EXPECT_FALSE(JpegWriter::write(testPicture(), dir.filePath("missing/dir/out.jpg"), 100, &error));
    EXPECT_FALSE(error.isEmpty());
}

namespace {

// Noise on every pixel, so that a misplaced byte or row shows.
QImage noisyPicture(int width, int height, QImage::Format format)
{
    QImage image(width, height, QImage::Format_ARGB32);
    quint32 state = 7;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, qRgba(int(state >> 24), int(state >> 16) & 0xFF, int(state >> 8) & 0xFF,
                                       (x * 7 + y) & 0xFF));
        }
    return image.convertToFormat(format);
}

}  // namespace

// The lossless kinds load with exactly the pixels Qt's own readers see, from
// a file as from memory: 24-bit rows of every padding, transparency, grey
// levels and palettes.
TEST(PictureLoader, LosslessPicturesKeepEveryPixel)
{
    QTemporaryDir dir;
    struct Case {
        const char* fileName;
        int width;
        QImage::Format format;
    } cases[] = {{"a.bmp", 33, QImage::Format_RGB32},   {"b.bmp", 34, QImage::Format_RGB32},
                 {"c.bmp", 35, QImage::Format_RGB32},   {"d.bmp", 36, QImage::Format_RGB32},
                 {"e.png", 35, QImage::Format_RGB32},   {"f.png", 35, QImage::Format_ARGB32},
                 {"g.png", 35, QImage::Format_Grayscale8}, {"h.bmp", 35, QImage::Format_Indexed8},
                 {"i.png", 35, QImage::Format_Indexed8}, {"j.bmp", 1, QImage::Format_RGB32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        const QString path = dir.filePath(c.fileName);
        const QImage source = c.format == QImage::Format_Indexed8
                                  ? noisyPicture(c.width, 21, QImage::Format_RGB32).convertToFormat(c.format)
                                  : noisyPicture(c.width, 21, c.format);
        ASSERT_TRUE(source.save(path));
        const QImage seenByQt = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QString error;
        const QImage loaded = PictureLoader::load(path, &error);
        ASSERT_FALSE(loaded.isNull()) << error.toStdString();
        EXPECT_EQ(loaded.convertToFormat(QImage::Format_ARGB32), seenByQt);
        EXPECT_EQ(loaded.hasAlphaChannel(), seenByQt.hasAlphaChannel() && c.format == QImage::Format_ARGB32);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(PictureLoader::loadFromMemory(file.readAll()), loaded);
    }
}

namespace {

// A 24-bit uncompressed BMP written by hand: `infoSize` bytes of info header,
// `gap` bytes between the headers and the pixels, rows from the bottom up or
// (topDown) from the top, and the last `cut` bytes left out.
QByteArray bitmap24(const QImage& picture, int infoSize, bool topDown = false, int gap = 0, int cut = 0)
{
    const auto put = [](QByteArray& bytes, quint32 value, int count) {
        for (int i = 0; i < count; ++i)
            bytes.append(char(value >> (8 * i)));
    };
    const int rowBytes = (picture.width() * 3 + 3) & ~3;
    const int offset = 14 + infoSize + gap;
    QByteArray bytes("BM");
    put(bytes, quint32(offset + rowBytes * picture.height()), 4);
    put(bytes, 0, 4);
    put(bytes, quint32(offset), 4);
    put(bytes, quint32(infoSize), 4);
    put(bytes, quint32(picture.width()), 4);
    put(bytes, quint32(topDown ? -picture.height() : picture.height()), 4);
    put(bytes, 1, 2);   // planes
    put(bytes, 24, 2);  // bits per pixel
    put(bytes, 0, 4);   // no compression
    bytes.append(QByteArray(offset - bytes.size(), '\0'));
    for (int i = 0; i < picture.height(); ++i) {
        const int y = topDown ? i : picture.height() - 1 - i;
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            bytes.append(char(qBlue(pixel))).append(char(qGreen(pixel))).append(char(qRed(pixel)));
        }
        bytes.append(QByteArray(rowBytes - picture.width() * 3, '\0'));
    }
    return bytes.left(bytes.size() - cut);
}

}  // namespace

// Uncompressed 24-bit bitmaps, whose rows a file read copies straight into
// the image, load from a file with the pixels the in-memory reader gives:
// every row padding, the three info headers, pixels after a gap, rows from the
// top; each counts as one decoding. One cut short is refused from the file as
// from memory, before any decoding.
TEST(PictureLoader, PlainBitmapsFromAFileKeepEveryPixel)
{
    QTemporaryDir dir;
    struct Case {
        const char* what;
        int width, height, infoSize;
        bool topDown;
        int gap, cut;
    } cases[] = {
        {"padding 3", 33, 21, 40, false, 0, 0},     {"padding 2", 34, 21, 40, false, 0, 0},
        {"padding 1", 35, 21, 40, false, 0, 0},     {"no padding", 36, 21, 40, false, 0, 0},
        {"one column", 1, 5, 40, false, 0, 0},      {"one row", 37, 1, 40, false, 0, 0},
        {"version 4 header", 35, 21, 108, false, 0, 0}, {"version 5 header", 35, 21, 124, false, 0, 0},
        {"gap before the pixels", 35, 21, 40, false, 10, 0}, {"rows from the top", 35, 21, 40, true, 0, 0},
        {"tall, several bands", 70, 3000, 40, false, 0, 0}, {"last row cut short", 35, 21, 40, false, 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage picture = noisyPicture(c.width, c.height, QImage::Format_RGB32);
        const QByteArray bytes = bitmap24(picture, c.infoSize, c.topDown, c.gap, c.cut);
        const QString path = dir.filePath(QStringLiteral("plain.bmp"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        const QImage fromMemory = PictureLoader::loadFromMemory(bytes);
        const quint64 decodedBefore = PictureLoader::decodedOnThisThread();
        const QImage fromFile = PictureLoader::load(path);
        EXPECT_EQ(PictureLoader::decodedOnThisThread(), decodedBefore + (c.cut == 0 ? 1 : 0));
        EXPECT_EQ(fromFile, fromMemory);
        if (c.cut == 0) {
            EXPECT_EQ(fromFile.format(), QImage::Format_RGB32);
            EXPECT_EQ(fromFile, picture);
        } else {
            EXPECT_TRUE(fromFile.isNull());
        }
    }
}

// An opaque 32-bit image is encoded as held: the same bytes as its 24-bit copy.
TEST(JpegWriter, OpaqueImagesGiveTheSameBytesWhateverTheirFormat)
{
    for (const int width : {1, 17, 64}) {
        const QImage picture = noisyPicture(width, 19, QImage::Format_RGB32);
        const QByteArray held = JpegWriter::encode(picture, 100);
        ASSERT_FALSE(held.isEmpty());
        EXPECT_EQ(held, JpegWriter::encode(picture.convertToFormat(QImage::Format_RGB888), 100)) << width;
        EXPECT_EQ(JpegWriter::encode(picture, 75), JpegWriter::encode(picture.convertToFormat(QImage::Format_RGB888), 75))
            << width;
    }
}

// A picture whose header declares more pixels than any plan has is refused
// before it is decoded, naming the file and its size; the largest allowed
// side still loads.
TEST(PictureLoader, RefusesOversizedPicturesFromTheirHeader)
{
    struct Case {
        const char* fileName;
        const char* size;  // as the message gives it; empty when the picture loads
    } cases[] = {
        {"declares_20000x20000.jpg", "20000 × 20000"},  // 632 bytes that would decode to 1.6 GB
        {"wide_16385x1.png", "16385 × 1"},              // one side over the bound
        {"declares_10001x10000.bmp", "10001 × 10000"},  // both sides allowed, the pixel count not
        {"widest_16384x1.png", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        const QString path = QStringLiteral(QIVO_TEST_DATA_DIR "/pictures/") + c.fileName;
        QString error;
        const QImage image = PictureLoader::load(path, &error);
        if (*c.size == '\0') {
            EXPECT_EQ(image.size(), QSize(16384, 1)) << error.toStdString();
            continue;
        }
        EXPECT_TRUE(image.isNull());
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.size))) << error.toStdString();
    }
}

// 32-bit bitmaps with BITMAPV4 or BITMAPV5 headers and alpha masks, as
// ImageMagick and GIMP write them, load with every pixel and its alpha, from a
// file as from memory; the size bounds hold for them too.
TEST(PictureLoader, ReadsThirtyTwoBitBitmapsWithAlphaMasks)
{
    QTemporaryDir dir;
    const QImage picture = noisyPicture(35, 21, QImage::Format_ARGB32);
    struct Case {
        const char* fileName;
        masked_bitmap::InfoHeader info;
    } cases[] = {{"v5.bmp", masked_bitmap::V5}, {"v4.bmp", masked_bitmap::V4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        const QByteArray bytes = masked_bitmap::write(picture, c.info);
        const QString path = dir.filePath(c.fileName);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QString error;
        const quint64 decodedBefore = PictureLoader::decodedOnThisThread();
        const QImage loaded = PictureLoader::load(path, &error);
        ASSERT_FALSE(loaded.isNull()) << error.toStdString();
        EXPECT_EQ(PictureLoader::decodedOnThisThread(), decodedBefore + 1);
        EXPECT_TRUE(loaded.hasAlphaChannel());
        EXPECT_EQ(loaded.convertToFormat(QImage::Format_ARGB32), picture);
        EXPECT_EQ(PictureLoader::loadFromMemory(bytes), loaded);
        EXPECT_EQ(PictureLoader::declaredSize(bytes), picture.size());
    }

    struct Refusal {
        QSize declared;
        const char* size;  // as the message gives it
    } refusals[] = {{QSize(10001, 10000), "10001 × 10000"}, {QSize(16385, 1), "16385 × 1"}};
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.size);
        const QString path = dir.filePath(QStringLiteral("large.bmp"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(masked_bitmap::write(QImage(), masked_bitmap::V5, r.declared));
        file.close();
        QString error;
        EXPECT_TRUE(PictureLoader::load(path, &error).isNull());
        EXPECT_TRUE(error.contains(QString::fromUtf8(r.size))) << error.toStdString();
    }
}

// ---- Pictures read for showing at a smaller size ----

namespace {

// A 24-bit JPEG of `size` written a row at a time, so that the test never
// holds the whole picture: soft gradients with a few sharp bands, a plan photo's
// mix.
QByteArray rowByRowJpeg(QSize size)
{
    return picture_kind_files::jpegFromRows(size.width(), size.height(), picture_kind_files::JpegColour, 90,
                                            [size](int y, JSAMPLE* row) {
        for (int x = 0; x < size.width(); ++x) {
            const bool band = (x / (size.width() / 16 + 1) + y / (size.height() / 9 + 1)) % 5 == 0;
            row[std::size_t(x) * 3] = JSAMPLE(band ? 240 : x * 255 / size.width());
            row[std::size_t(x) * 3 + 1] = JSAMPLE(band ? 40 : y * 255 / size.height());
            row[std::size_t(x) * 3 + 2] = JSAMPLE((x + y) * 127 / (size.width() + size.height()) + 64);
        }
    });
}

// The mean and the largest difference of one channel between two pictures of one size.
struct Difference {
    double mean = 0;
    int largest = 0;
};

Difference difference(const QImage& a, const QImage& b)
{
    Difference d;
    qint64 sum = 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            for (const int diff : {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                   std::abs(qBlue(p) - qBlue(q))}) {
                sum += diff;
                d.largest = std::max(d.largest, diff);
            }
        }
    d.mean = double(sum) / (3.0 * x.width() * x.height());
    return d;
}

}  // namespace

TEST(PictureLoader, ReductionKeepsAtLeastTheShownSizeOnBothAxes)
{
    struct Case {
        QSize picture;
        QSize shown;
        int reduction;
    };
    const Case cases[] = {
        {{10000, 10000}, {480, 270}, 8}, {{4000, 2250}, {480, 270}, 8}, {{3839, 2160}, {480, 270}, 8}, {{3832, 2152}, {480, 270}, 4},
        {{960, 540}, {480, 270}, 2},     {{959, 540}, {480, 270}, 2},   {{958, 540}, {480, 270}, 1},
        {{800, 480}, {480, 270}, 1},     {{600, 100}, {480, 270}, 1},   {{400, 200}, {480, 270}, 1},
        {{20000, 270}, {480, 270}, 1},   {{10000, 10000}, {}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureLoader::reductionFor(c.picture, c.shown), c.reduction)
            << c.picture.width() << "x" << c.picture.height();
}

// A picture read for showing and then squeezed looks as the whole picture
// squeezed: byte for byte when it is not reduced, closely otherwise.
TEST(PictureLoader, PictureReadForShowingSqueezesAsTheWholeOne)
{
    QTemporaryDir dir;
    const QSize shown(480, 270);
    struct Case {
        const char* name;
        QSize size;
        const char* format;  // nullptr: the row-by-row JPEG
        double meanBound;    // 0: byte for byte
        int largestBound;
    };
    const Case cases[] = {
        {"reduced.jpg", {3200, 1800}, nullptr, 1.0, 40},
        {"reduced_odd.jpg", {1001, 999}, nullptr, 1.5, 100},  // sharp edges move by half a pixel
        {"reduced.bmp", {1700, 1000}, "BMP", 1.0, 32},
        {"whole.jpg", {900, 500}, nullptr, 0, 0},
        {"whole.png", {1600, 900}, "PNG", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QLatin1String(c.name));
        QByteArray bytes;
        if (c.format) {
            const QImage picture = PictureLoader::loadFromMemory(rowByRowJpeg(c.size));
            ASSERT_TRUE(picture.save(path, c.format));
        } else {
            bytes = rowByRowJpeg(c.size);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        const QImage whole = PictureLoader::load(path);
        ASSERT_EQ(whole.size(), c.size);
        const QImage forShowing = PictureLoader::loadForShowing(path, shown);
        ASSERT_FALSE(forShowing.isNull());
        const QSize target = c.size.boundedTo(shown);
        EXPECT_GE(forShowing.width(), target.width());
        EXPECT_GE(forShowing.height(), target.height());
        const QImage before = whole.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage now = forShowing.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (c.meanBound == 0) {
            EXPECT_EQ(forShowing, whole);
            EXPECT_EQ(now, before);
        } else {
            EXPECT_LT(forShowing.width(), whole.width()) << "read reduced";
            const Difference d = difference(now, before);
            EXPECT_LE(d.mean, c.meanBound) << "largest " << d.largest;
            EXPECT_LE(d.largest, c.largestBound) << "mean " << d.mean;
        }
        if (!bytes.isEmpty()) {
            // From memory (a downloaded picture), the same pixels.
            EXPECT_EQ(PictureLoader::loadFromMemoryForShowing(bytes, shown), forShowing);
        }
    }
}

// A 10000 x 10000 JPEG shown at 480 x 270: the pixels held while it is decoded
// stay near the reduced picture's own 6 MB, never the whole picture's 400 MB.
TEST(PictureLoader, AHugeJpegForShowingIsDecodedInBoundedMemory)
{
    QTemporaryDir dir;
    const QSize huge(10000, 10000);
    const QString path = dir.filePath(QStringLiteral("huge.jpg"));
    QByteArray bytes = rowByRowJpeg(huge);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    constexpr qint64 kBound = qint64(48) << 20;
    struct Way {
        const char* name;
        std::function<QImage()> read;
    };
    const Way ways[] = {
        {"file", [&] { return PictureLoader::loadForShowing(path, QSize(480, 270)); }},
        {"memory", [&] { return PictureLoader::loadFromMemoryForShowing(bytes, QSize(480, 270)); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const qint64 base = heapInUse();
        std::atomic_bool done{false};
        std::atomic<qint64> peak{base};
        std::thread watcher([&] {
            while (!done) {
                peak = std::max<qint64>(peak, heapInUse());
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        });
        QImage picture = way.read();
        done = true;
        watcher.join();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(1250, 1250));
        EXPECT_LT(peak - base, kBound) << "held " << (peak - base) / (1 << 20) << " MiB while decoding";
    }
}
