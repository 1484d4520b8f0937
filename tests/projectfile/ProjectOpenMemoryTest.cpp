// An open takes the memory the file needs, not the memory of the largest file
// it would accept: a tiny project opens in an address space far smaller than
// the bound on the project XML. A project that needs more than there is is
// refused with a message, and the open project stays.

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
const char* const kOpenFirstVariable = "QIVO_PROJECT_OPEN_BEFORE";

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

// What the child below printed: it opens `path` under the address-space
// limit, after `openFirst` (when given) without one.
QString openInLimitedChild(const QString& path, const QString& openFirst = QString())
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kPathVariable), path);
    if (!openFirst.isEmpty())
        environment.insert(QLatin1String(kOpenFirstVariable), openFirst);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ProjectOpenMemoryChild.DISABLED_OpensUnderALimit"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    if (!child.waitForFinished(120000))
        return QStringLiteral("child did not finish");
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    return child.exitStatus() == QProcess::NormalExit ? output : QStringLiteral("child crashed: ") + output;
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
        const QString output = openInLimitedChild(path);
        EXPECT_TRUE(output.contains(QLatin1String("opened=1"))) << output.toStdString();
    }
}

// A zipped project whose XML inflates to far more than the memory left (but
// within the bound on the XML) is refused with a message; no exception leaves
// the open, and the project open before it stays whole.
TEST(ProjectOpenMemory, AProjectLargerThanTheMemoryAtHandIsRefusedAndTheOpenOneStays)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer maps terabytes of shadow memory";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString small = writeFile(dir.path(), QStringLiteral("small.dknx"),
                                    "<?xml version=\"1.0\"?><Project><GroupAddresses><GroupAddress Name=\"hall\">2049</GroupAddress>"
                                    "</GroupAddresses></Project>");
    constexpr qsizetype kInflated = qsizetype(3) * kHeadroomBytes / 2;
    static_assert(kInflated < ProjectArchive::kMaxXmlBytes, "within the bound, so only memory refuses it");
    QByteArray xml = "<?xml version=\"1.0\"?><Project><!--";
    xml.append(QByteArray(kInflated, ' '));
    xml.append("--></Project>");
    const QString large = dir.filePath(QStringLiteral("large.dknx"));
    writeZip(large, {{"proyecto.dknx", xml}});
    xml = QByteArray();

    const QString output = openInLimitedChild(large, small);
    EXPECT_TRUE(output.contains(QLatin1String("opened=0"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QLatin1String("bad_alloc"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("kept=1"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("no hay memoria suficiente para leerlo."))) << output.toStdString();
    EXPECT_TRUE(output.contains(large)) << output.toStdString();
}

// Run only as the child of the tests above: opens the first project, if one
// is given, then limits its own address space and opens the other.
TEST(ProjectOpenMemoryChild, DISABLED_OpensUnderALimit)
{
    const QString path = qEnvironmentVariable(kPathVariable);
    ASSERT_FALSE(path.isEmpty());
    ProjectState state;
    QString error;
    const QString openFirst = qEnvironmentVariable(kOpenFirstVariable);
    if (!openFirst.isEmpty()) {
        ASSERT_TRUE(ProjectFile().open(state, openFirst, &error)) << error.toStdString();
    }
    const QString pathBefore = state.projectFilePath;
    const std::vector<NamedAddress> addressesBefore = state.importedGroupAddresses;

    const qint64 mapped = mappedBytes();
    ASSERT_GT(mapped, 0);
    const rlimit limit{rlim_t(mapped + kHeadroomBytes), rlim_t(mapped + kHeadroomBytes)};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);

    bool opened = false;
    try {
        opened = ProjectFile().open(state, path, &error);
    } catch (const std::bad_alloc&) {
        std::printf("bad_alloc\n");
    }
    const bool kept = !openFirst.isEmpty() && state.projectFilePath == pathBefore && !addressesBefore.empty() &&
                      state.importedGroupAddresses == addressesBefore;
    std::printf("opened=%d kept=%d %s\n", opened ? 1 : 0, kept ? 1 : 0, qPrintable(error));
    std::fflush(stdout);
}

}  // namespace
