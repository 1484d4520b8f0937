// What killed runs leave in the temporary folder: only the scratch folders of
// our own naming whose process is gone are removed, at the first use of the
// scratch folder in the next run.

#include "core/LeftoverFiles.h"
#include "core/ScratchFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The id of a process that has ended.
qint64 endedProcessId()
{
    QProcess process;
    process.start(QStringLiteral("/bin/true"), {});
    if (!process.waitForStarted(10000))
        return -1;
    const qint64 pid = process.processId();
    process.waitForFinished(10000);
    return pid;
}

void makeFolderWithFile(const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(path));
    QFile file(path + QStringLiteral("/content"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept or not");
}

}  // namespace

TEST(LeftoverFiles, TheScratchFolderOfAKilledRunGoesAtTheNextStartAndNothingElse)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const qint64 gone = endedProcessId();
    ASSERT_GT(gone, 0);
    ASSERT_FALSE(LeftoverFiles::processRuns(gone));
    const QString dead = QStringLiteral("qivo-knx-%1-aB3dE9").arg(gone);
    const QString running = QStringLiteral("qivo-knx-%1-aB3dE9").arg(QCoreApplication::applicationPid());
    struct Entry {
        QString name;
        bool removed;
    } entries[] = {
        {dead, true},
        {running, false},                                     // its process still runs
        {QStringLiteral("qivo-knx-aB3dE9"), false},            // names no process
        {QStringLiteral("qivo-knx-%1-aB3dE9x").arg(gone), false},  // not our form
        {QStringLiteral("other-%1-aB3dE9").arg(gone), false},
        {QStringLiteral("qivo-knx-%1-file12").arg(gone), false},  // a file, not a folder
        {QStringLiteral("qivo-knx-%1-link12").arg(gone), false},  // a link to a folder
    };
    for (const Entry& entry : entries) {
        const QString path = temp.filePath(entry.name);
        if (entry.name.endsWith(QLatin1String("file12"))) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        } else if (entry.name.endsWith(QLatin1String("link12"))) {
            makeFolderWithFile(temp.filePath(QStringLiteral("linked")));
            ASSERT_TRUE(QFile::link(temp.filePath(QStringLiteral("linked")), path));
        } else {
            makeFolderWithFile(path);
        }
    }

    // A fresh run: its first use of the scratch folder sweeps the temporary folder.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temp.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ScratchFolderChild.DISABLED_PrintsItsFolder"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0);
    const QString output = QString::fromUtf8(child.readAllStandardOutput());

    for (const Entry& entry : entries)
        EXPECT_EQ(QFileInfo::exists(temp.filePath(entry.name)) || QFileInfo(temp.filePath(entry.name)).isSymLink(),
                  !entry.removed)
            << entry.name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(temp.filePath(QStringLiteral("linked/content"))));
    EXPECT_TRUE(QFileInfo::exists(temp.filePath(running + QStringLiteral("/content"))));
    // The child's own folder named its process and went with it.
    const QString childFolder = output.section(QStringLiteral("scratch="), 1).section(u'\n', 0, 0).trimmed();
    const QString childPid = output.section(QStringLiteral("pid="), 1).section(u'\n', 0, 0).trimmed();
    EXPECT_TRUE(childFolder.startsWith(temp.path() + QStringLiteral("/qivo-knx-") + childPid + u'-'))
        << output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(childFolder));
}

// Run only as the child of the test above.
TEST(ScratchFolderChild, DISABLED_PrintsItsFolder)
{
    printf("scratch=%s\npid=%lld\n", qPrintable(ScratchFolder::path()),
           static_cast<long long>(QCoreApplication::applicationPid()));
    fflush(stdout);
}
