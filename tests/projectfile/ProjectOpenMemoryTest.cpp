// An open takes the memory the file needs, not the memory of the largest file
// it would accept: a tiny project opens in an address space far smaller than
// the bound on the project XML.

#include "ProjectFileTestSupport.h"

#include "core/ProjectState.h"
#include "projectfile/ProjectArchive.h"
#include "projectfile/ProjectFile.h"
#include "support/SanitizerBuild.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <new>
#include <sys/resource.h>

using namespace projectfile_test;

namespace {

// Room the open itself needs above what the process had mapped before it.
constexpr qint64 kHeadroomBytes = qint64(160) << 20;
static_assert(kHeadroomBytes < ProjectArchive::kMaxXmlBytes / 2, "far below the bound on the XML");

const char* const kPathVariable = "QIVO_TINY_PROJECT";

// The address space this process has mapped, from /proc/self/status.
qint64 mappedBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

TEST(ProjectOpenMemory, ATinyProjectOpensInAnAddressSpaceFarBelowTheXmlBound)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer maps terabytes of shadow memory";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray xml = "<?xml version=\"1.0\"?><Project></Project>";
    const QString plain = writeFile(dir.path(), QStringLiteral("tiny.dknx"), xml);
    const QString zipped = dir.filePath(QStringLiteral("tiny-zip.dknx"));
    writeZip(zipped, {{"proyecto.dknx", xml}});

    for (const QString& path : {plain, zipped}) {
        SCOPED_TRACE(path.toStdString());
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kPathVariable), path);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=ProjectOpenMemoryChild.DISABLED_OpensUnderALimit"),
                     QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_TRUE(output.contains(QLatin1String("opened=1"))) << output.toStdString();
    }
}

// Run only as the child of the test above: limits its own address space, then opens.
TEST(ProjectOpenMemoryChild, DISABLED_OpensUnderALimit)
{
    const QString path = qEnvironmentVariable(kPathVariable);
    ASSERT_FALSE(path.isEmpty());
    const qint64 mapped = mappedBytes();
    ASSERT_GT(mapped, 0);
    const rlimit limit{rlim_t(mapped + kHeadroomBytes), rlim_t(mapped + kHeadroomBytes)};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);

    ProjectState state;
    QString error;
    bool opened = false;
    try {
        opened = ProjectFile().open(state, path, &error);
    } catch (const std::bad_alloc&) {
        std::printf("bad_alloc\n");
    }
    std::printf("opened=%d %s\n", opened ? 1 : 0, qPrintable(error));
    std::fflush(stdout);
}

}  // namespace
