// What opening a project with a huge plan picture costs in memory: the picture
// is decoded once per open, so the peak stays near one decoded picture and the
// canvas made from it. The open runs in a child process whose peak resident
// size is read from the kernel.
#include "MainWindowFixture.h"
#include "support/PictureKindFiles.h"
#include "support/ProcessStatus.h"
#include "support/SanitizerBuild.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <cstdio>

namespace {

const char* const kPathVariable = "QIVO_HUGE_PLAN_PROJECT";

// A 10000 x 10000 pixel plan: its picture and the canvas copy of it take
// 400 MB each, the decoder's own bitmap 300 MB more while it runs.
constexpr qint64 kPictureBytes = qint64(10000) * 10000 * 4;
// One decode and the canvas need about two pictures; a second decode while
// those are held needs four. The bound lies between, with room to spare.
constexpr qint64 kPeakGrowthBound = 3 * kPictureBytes;

qint64 numberAfter(const QString& output, const QString& key)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QRegularExpression::escape(key) + QStringLiteral("=(-?\\d+)")).match(output);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

TEST(OpenPeakMemory, AHugePlanPictureIsDecodedOncePerOpen)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer keeps freed memory aside: peaks say nothing";
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    // About a megabyte holding 10000 x 10000 pixels: within the loader's bounds.
    const QString picture = work.filePath(QStringLiteral("plano.jpg"));
    {
        QFile file(picture);
        const QByteArray bytes = picture_kind_files::flatGreyJpeg(10000, 10000);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    ProjectState project;
    project.planImagePaths[0] = picture;
    const QString path = work.filePath(QStringLiteral("enorme.dknx"));
    QString error;
    ASSERT_TRUE(ProjectFile().save(project, path, &error)) << error.toStdString();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kPathVariable), path);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=OpenPeakMemoryChild.DISABLED_OpensAndReportsItsPeak"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(300000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_EQ(numberAfter(output, QStringLiteral("canvas")), 10000) << output.toStdString();
    const qint64 growth = numberAfter(output, QStringLiteral("growth"));
    ASSERT_GT(growth, 0) << output.toStdString();
    EXPECT_LT(growth, kPeakGrowthBound) << "peak growth of the open: " << (growth >> 20) << " MiB";
}

class OpenPeakMemoryChild : public MainWindowFixture {};

// Run only as the child of the test above.
TEST_F(OpenPeakMemoryChild, DISABLED_OpensAndReportsItsPeak)
{
    const QString path = qEnvironmentVariable(kPathVariable);
    ASSERT_FALSE(path.isEmpty());
    QApplication::processEvents();
    const qint64 before = processStatusBytes("VmRSS");
    // Writing 5 resets the peak to the present size; where it cannot, the peak
    // of the start-up stays and the growth is counted from that.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    const bool reset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
    clear.close();
    const qint64 start = reset ? before : processStatusBytes("VmHWM");

    asker->files = {path};
    ASSERT_TRUE(main->openProject());
    QApplication::processEvents();
    const qint64 peak = processStatusBytes("VmHWM");
    std::printf("canvas=%d growth=%lld\n", editor().canvas.width(), static_cast<long long>(peak - start));
    std::fflush(stdout);
}

}  // namespace
