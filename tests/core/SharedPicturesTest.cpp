#include "core/PictureLoader.h"
#include "core/SharedPictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

QImage filled(QColor colour)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

}  // namespace

// A picture is read once: later callers get the same pixels PictureLoader gave,
// even if the file changes or goes.
TEST(SharedPictures, ReadOnceAndSharedAfter)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.bmp"));
    const QString second = dir.filePath(QStringLiteral("second.bmp"));
    ASSERT_TRUE(filled(Qt::red).save(first, "BMP"));
    ASSERT_TRUE(filled(Qt::blue).save(second, "BMP"));

    const QImage fromFirst = SharedPictures::load(first);
    const QImage fromSecond = SharedPictures::load(second);
    EXPECT_EQ(fromFirst, PictureLoader::load(first));
    EXPECT_EQ(fromSecond, PictureLoader::load(second));

    ASSERT_TRUE(QFile::remove(first));
    ASSERT_TRUE(filled(Qt::green).save(second, "BMP"));
    EXPECT_EQ(SharedPictures::load(first).cacheKey(), fromFirst.cacheKey());
    EXPECT_EQ(SharedPictures::load(second).cacheKey(), fromSecond.cacheKey());
}

// A file that cannot be read gives a null picture, as PictureLoader does, every time.
TEST(SharedPictures, MissingFileGivesNullPicture)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.bmp"));
    EXPECT_TRUE(SharedPictures::load(missing).isNull());
    EXPECT_TRUE(SharedPictures::load(missing).isNull());
}

// Threads asking for the same pictures at once all get them, read once.
TEST(SharedPictures, ConcurrentCallersShareOneReading)
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 8; ++i) {
        paths << dir.filePath(QStringLiteral("p%1.bmp").arg(i));
        ASSERT_TRUE(filled(QColor(i * 30, 0, 0)).save(paths.last(), "BMP"));
    }
    std::vector<std::vector<qint64>> keys(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (const QString& path : paths)
                keys[std::size_t(t)].push_back(SharedPictures::load(path).cacheKey());
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 1; t < 4; ++t)
        EXPECT_EQ(keys[std::size_t(t)], keys[0]);
    for (int i = 0; i < paths.size(); ++i)
        EXPECT_EQ(SharedPictures::load(paths[i]), PictureLoader::load(paths[i])) << i;
}
