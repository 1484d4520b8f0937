// The panel designer's background jobs against a loopback HTTP server: what
// reaches the window's thread is the picture at the size the canvas shows it,
// with the pixels of the picture the loader decoded, squeezed or stretched.
#include "core/PictureLoader.h"
#include "objectconfig/PanelDesigner.h"
#include "objectconfig/UrlBackground.h"
#include "objectconfig/UrlBackgroundDownload.h"
#include "support/FileBytes.h"
#include "support/HttpServerFixture.h"
#include "support/PictureKindFiles.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// A JPEG of `size` with bands and gradients, so that a wrong scaling shows.
QByteArray bandedJpeg(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(30, 120, 60));
    for (int x = 0; x < size.width(); x += 37)
        painter.fillRect(x, 0, 11, size.height(), QColor(x % 256, 200, 255 - x % 256));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

// A CMYK JPEG of `size` with bands: the loader cannot read such a picture
// reduced and decodes it whole.
QByteArray cmykJpeg(QSize size)
{
    return picture_kind_files::jpegFromRows(size.width(), size.height(), picture_kind_files::JpegCmyk, 90,
                                            [size](int, JSAMPLE* row) {
        for (int x = 0; x < size.width(); ++x) {
            const bool band = x % 37 < 11;
            const JSAMPLE pixel[4] = {JSAMPLE(band ? 40 : 200), JSAMPLE(x % 256), JSAMPLE(band ? 220 : 90), 30};
            std::copy(pixel, pixel + 4, row + std::size_t(x) * 4);
        }
    });
}

// The bands of bandedJpeg with a restart marker after every row of blocks:
// damage to its data stays within the row where it lies.
QByteArray bandedJpegWithRestarts(QSize size)
{
    return picture_kind_files::jpegFromRows(
        size.width(), size.height(), picture_kind_files::JpegColour, 90,
        [size](int, JSAMPLE* row) {
            for (int x = 0; x < size.width(); ++x) {
                const bool band = x % 37 < 11;
                const JSAMPLE pixel[3] = {JSAMPLE(band ? x % 256 : 30), JSAMPLE(band ? 200 : 120),
                                          JSAMPLE(band ? 255 - x % 256 : 60)};
                std::copy(pixel, pixel + 3, row + std::size_t(x) * 3);
            }
        },
        [](jpeg_compress_struct& info) { info.restart_in_rows = 1; });
}

// A JPEG whose entropy-coded data is damaged in the middle (zero bytes make
// no marker), all of it still there: libjpeg warns and decodes what it can.
// (Without restart markers the damage would throw the decoding out of step,
// and it would run into the end of the data with blocks still to decode: a
// picture cut short.)
QByteArray zeroedInTheMiddle(QByteArray jpeg)
{
    const qsizetype middle = jpeg.size() / 2;
    for (qsizetype i = middle; i < middle + 64; ++i)
        jpeg[i] = '\0';
    return jpeg;
}

// Runs the job `start` starts and returns its outcome once it reached this
// thread; none when it did not start or end.
std::optional<UrlBackgroundDownload::Outcome> runJob(const std::function<bool(UrlBackgroundDownload&)>& start)
{
    UrlBackgroundDownload job;
    std::optional<UrlBackgroundDownload::Outcome> outcome;
    QObject::connect(&job, &UrlBackgroundDownload::finished,
                     [&outcome](const UrlBackgroundDownload::Outcome& o) { outcome = o; });
    if (!start(job))
        return std::nullopt;
    if (!QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 60000))
        return std::nullopt;
    return outcome;
}

// The picture's route to the canvas: downloaded (stretched over the whole
// area) or read from a file (squeezed to at most the area, never enlarged).
enum class Route { Url, File };

TEST(UrlBackgroundDownload, ThePictureReachesTheWindowsThreadAtTheSizeItIsShown)
{
    HttpServerFixture server{QStringLiteral(QIVO_TEST_PEERS_DIR "/http_server.py")};
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QSize area(PanelDesigner::kAreaWidth, PanelDesigner::kAreaHeight);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"reduced.jpg", bandedJpeg(QSize(3200, 1800))},  // read reduced by the loader
        {"damaged.jpg", zeroedInTheMiddle(bandedJpegWithRestarts(QSize(1600, 900)))},  // damaged data, all there: decoded whole
        {"small.jpg", bandedJpeg(QSize(320, 180))},      // smaller than the area
        {"cmyk.jpg", cmykJpeg(QSize(1600, 900))},        // CMYK: decoded whole
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        ASSERT_TRUE(server.putFile(QLatin1Char('/') + name, c.bytes));
        const QString path = writeFileBytes(folder.filePath(name), c.bytes);
        for (const Route route : {Route::Url, Route::File}) {
            SCOPED_TRACE(std::string(c.name) + (route == Route::Url ? " from a URL" : " from a file"));
            const quint64 decodedHere = PictureLoader::decodedOnThisThread();
            const auto outcome = runJob([&](UrlBackgroundDownload& job) {
                return route == Route::Url
                           ? job.start(UrlBackground::request(server.url(QLatin1Char('/') + name), {}, {}))
                           : job.startFile(path);
            });
            ASSERT_TRUE(outcome.has_value());
            EXPECT_EQ(PictureLoader::decodedOnThisThread(), decodedHere) << "this thread decoded no picture";
            ASSERT_FALSE(outcome->picture.isNull()) << outcome->reason.toStdString();

            // The loader's picture as the canvas always showed it: stretched
            // over the whole area, or squeezed into it.
            const QImage decoded = route == Route::Url ? PictureLoader::loadFromMemoryForShowing(c.bytes, area)
                                                       : PictureLoader::loadForShowing(path, area);
            ASSERT_FALSE(decoded.isNull());
            const QSize shown = route == Route::Url ? area : decoded.size().boundedTo(area);
            const QImage expected = decoded.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                        .convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(outcome->picture.size(), shown);
            EXPECT_EQ(outcome->picture.format(), QImage::Format_RGB32);
            EXPECT_TRUE(outcome->picture == expected) << "the same pixels as before";
        }
    }
}

}  // namespace
