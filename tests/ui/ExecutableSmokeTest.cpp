// The built program as a real process, without a display.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

struct ProgramRun {
    int exitCode = -1;
    bool normalExit = false;
    QString output;
    QString errors;
};

ProgramRun runProgram(const QStringList& arguments, const QString& appFolder,
                      const QProcessEnvironment& extra = QProcessEnvironment())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(extra);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QIVO_APP_DIR", appFolder);
    environment.insert("QIVO_TEST_QUIT_AFTER_MS", "100");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QIVO_BUILD_APP_DIR "/qivo-knx"), arguments);
    ProgramRun run;
    if (!process.waitForStarted() || !process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.normalExit = process.exitStatus() == QProcess::NormalExit;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace

// An application folder whose runs show no project-kind dialog and run no update check.
void writeQuietSettings(const QTemporaryDir& appFolder)
{
    QFile config(appFolder.filePath("config.ini"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("[CtrlValues]\r\nshow_advice_on_startup=0\r\n");
    QFile settings(appFolder.filePath("settings.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("automaticUpdateCheck=false\n");
}

TEST(Executable, ShowsItsMainWindowAndExitsWithZeroWhenClosed)
{
    ASSERT_TRUE(QFileInfo(QIVO_BUILD_APP_DIR "/qivo-knx").isExecutable())
        << "build the qivo-knx target first";
    QTemporaryDir appFolder;
    ASSERT_TRUE(appFolder.isValid());
    writeQuietSettings(appFolder);

    const struct {
        const char* label;
        QStringList arguments;
        const char* messageLine;
    } cases[] = {
        {"no argument", {}, "start-up message shown: 0"},
        {"unreadable project", {appFolder.filePath("missing.dknx"), "extra"}, "start-up message shown: 1"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runProgram(c.arguments, appFolder.path());
        EXPECT_TRUE(run.normalExit) << c.label;
        EXPECT_EQ(run.exitCode, 0) << c.label;
        EXPECT_TRUE(run.output.contains("main window visible: 1")) << c.label << run.output.toStdString();
        EXPECT_TRUE(run.output.contains(c.messageLine)) << c.label << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("main window closed: 1")) << c.label << run.output.toStdString();
    }
}

TEST(Executable, StartsWithoutLoadingTheLibrariesOfLaterWork)
{
    // The FTP/HTTP library (with the TLS, Kerberos, LDAP and SSH libraries it
    // brings), the archive library and the signature check's libcrypto are
    // opened by the first transfer, archive or download: a start-up that
    // mapped them took markedly longer and more memory. The loader names
    // every library it maps on stderr under LD_DEBUG=files.
    QTemporaryDir appFolder;
    ASSERT_TRUE(appFolder.isValid());
    writeQuietSettings(appFolder);
    QProcessEnvironment loaderReport;
    loaderReport.insert("LD_DEBUG", "files");
    const ProgramRun run = runProgram({}, appFolder.path(), loaderReport);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.output.contains("main window closed: 1")) << run.output.toStdString();
    ASSERT_TRUE(run.errors.contains("file=libQt6Widgets.so")) << "no loader report";
    for (const char* library : {"file=libcurl.so", "file=libzip.so", "file=libcrypto.so"})
        EXPECT_FALSE(run.errors.contains(library)) << library << " mapped at start-up";
}
