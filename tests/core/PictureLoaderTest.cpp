#include "core/JpegWriter.h"
#include "core/PictureLoader.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

    // A JPEG cut short must not crash the decoder.
    const QByteArray jpeg = JpegWriter::encode(testPicture());
    ASSERT_FALSE(jpeg.isEmpty());
    PictureLoader::loadFromMemory(jpeg.left(jpeg.size() / 3));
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
