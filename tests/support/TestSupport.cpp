// Shared main() of every test program: a QApplication on the offscreen
// platform, so core tests and window tests run the same way without a display,
// and a temporary folder of the program's own that must be left empty.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

// What lies in the temporary folder, but for Qt's own runtime folder (made
// there when XDG_RUNTIME_DIR is not set) and this process's scratch folder,
// which lives until the process ends.
QStringList leftovers(const QString& folder)
{
    const QString ownScratch = QStringLiteral("qivo-knx-%1-").arg(QCoreApplication::applicationPid());
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeIf([&](const QString& name) {
        return name.startsWith(QLatin1String("runtime-")) || name.startsWith(ownScratch);
    });
    return names;
}

// What the tests left, one line each ("Suite.Test left name").
QStringList& leftBehind()
{
    static QStringList found;
    return found;
}

// Names the test after which files appeared in the temporary folder, or the
// suite whose set-up made files (a server its tests share) that outlived it.
class TemporaryFolderWatch : public ::testing::EmptyTestEventListener {
public:
    explicit TemporaryFolderWatch(QString folder) : folder_(std::move(folder)) {}

    void OnTestStart(const ::testing::TestInfo&) override
    {
        // What appeared since the last test ended was made by the suite's set-up.
        const QStringList now = leftovers(folder_);
        for (const QString& name : now)
            if (!seen_.contains(name))
                suiteMade_ << name;
        seen_ = now;
    }

    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        const QStringList now = leftovers(folder_);
        for (const QString& name : now)
            if (!seen_.contains(name))
                leftBehind() << QStringLiteral("%1.%2 left %3").arg(QLatin1String(test.test_suite_name()),
                                                                   QLatin1String(test.name()), name);
        seen_ = now;
    }

    void OnTestSuiteEnd(const ::testing::TestSuite& suite) override
    {
        const QStringList now = leftovers(folder_);
        for (const QString& name : std::as_const(suiteMade_))
            if (now.contains(name))
                leftBehind() << QStringLiteral("%1 left %2").arg(QLatin1String(suite.name()), name);
        suiteMade_.clear();
        seen_ = now;
    }

private:
    QString folder_;
    QStringList seen_;
    QStringList suiteMade_;
};

// Fails the run at its end when a test left files: a test cleans up what it
// writes to the temporary folder (a QTemporaryDir does).
class TemporaryFolderCheck : public ::testing::Environment {
public:
    void TearDown() override
    {
        EXPECT_TRUE(leftBehind().isEmpty()) << "files left in the temporary folder: "
                                            << leftBehind().join(QStringLiteral("; ")).toStdString();
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QIVO_APP_DIR"))
        qputenv("QIVO_APP_DIR", QIVO_BUILD_APP_DIR);
    // A temporary folder of this run's own (the tests and the programs they
    // start), so that what a test leaves there is found, and removed. A test
    // program started by a test keeps the folder its parent gave it.
    std::optional<QTemporaryDir> temporary;
    if (!qEnvironmentVariableIsSet("QIVO_TESTS_TEMPORARY")) {
        temporary.emplace(QDir::tempPath() + QStringLiteral("/qivo-tests-XXXXXX"));
        if (temporary->isValid()) {
            qputenv("TMPDIR", QFile::encodeName(temporary->path()));
            qputenv("QIVO_TESTS_TEMPORARY", QFile::encodeName(temporary->path()));
        }
    }
    QApplication app(argc, argv);
    // Tests close main windows; a closed last window must not post a quit that
    // ends a later test's event loop early.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    if (temporary && temporary->isValid()) {
        ::testing::UnitTest::GetInstance()->listeners().Append(new TemporaryFolderWatch(temporary->path()));
        ::testing::AddGlobalTestEnvironment(new TemporaryFolderCheck);
    }
    const int result = RUN_ALL_TESTS();
    // Every selected case was skipped (it cannot run on this machine): the
    // exit code ctest reads as "skipped" (SKIP_RETURN_CODE in SuiteTests.cmake).
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    if (result == 0 && run.test_to_run_count() > 0 && run.skipped_test_count() == run.test_to_run_count())
        return 77;
    return result;
}
