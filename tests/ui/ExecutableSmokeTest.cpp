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
};

ProgramRun runProgram(const QStringList& arguments, const QString& appFolder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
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
    return run;
}

}  // namespace

TEST(Executable, ShowsItsMainWindowAndExitsWithZeroWhenClosed)
{
    ASSERT_TRUE(QFileInfo(QIVO_BUILD_APP_DIR "/qivo-knx").isExecutable())
        << "build the qivo-knx target first";
    QTemporaryDir appFolder;
    ASSERT_TRUE(appFolder.isValid());
    {
        // No project-kind dialog and no update check in this run.
        QFile config(appFolder.filePath("config.ini"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("[CtrlValues]\r\nshow_advice_on_startup=0\r\n");
        QFile settings(appFolder.filePath("settings.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("automaticUpdateCheck=false\n");
    }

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
