/*
 * Tests the transfer window against a local FTP server fixture that runs a Python script, using a
 * temporary project folder and a ProjectState whose path and device address the fixture sets. The
 * fixture gives the window the server's account through AppSettings and its port through
 * setPanelPort. It also replaces the window's operations with lambdas that hand back the test's
 * `files` and `packageWarnings` and count builds and saves. Each test presses the window's buttons
 * and waits for transferFinished. It then checks the files and command log on the server, the
 * status label, the button states and the save count.
 */
#include "ui/device/TransferWindow.h"

#include "core/CustomPanelObject.h"
#include "core/OnOffObject.h"
#include "core/ProjectState.h"
#include "core/tables/MacroTable.h"
#include "device/panelfiles/PanelUploadPlan.h"
#include "i18n/LanguagePlan.h"
#include "i18n/Translation.h"
#include "projectfile/ProjectFile.h"
#include "support/FileBytes.h"
#include "support/FindControl.h"
#include "support/FtpServerFixture.h"
#include "support/PanelFolders.h"
#include "ui/common/LanguageApplier.h"
#include "ui/device/TransferWindowNames.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

namespace {

using namespace TransferWindowNames;

// A top-level widget of this name, as the message boxes are.
QWidget* topLevelNamed(const QString& name)
{
    // Checks every top-level widget and returns the first one whose object name matches, or
    // nullptr when there is none.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name)
            return widget;
    return nullptr;
}

// The transfer window over a saved project, and a panel on the loopback whose
// account comes from the settings as the program's does.
class FtpWindowTest : public ::testing::Test {
protected:
    // Tests that need other server options call startServer again, which drops this first window
    // before restarting.
    void SetUp() override { startServer({}); }

    void TearDown() override
    {
        // The window goes before its boxes are deleted; deleting a nullptr is a no-op, so tests
        // that showed no box pass through this loop unchanged.
        window.reset();
        // Boxes the window showed without blocking.
        for (const char* name : {kNeverSavedMessage, "ErrorMessageBox"})
            delete topLevelNamed(QString::fromLatin1(name));
    }

    void startServer(const FtpServerOptions& options)
    {
        // Only one window exists at a time: the one from SetUp is released before the server
        // starts with new options.
        window.reset();
        // An ASSERT here returns only from this helper, not from the calling test.
        ASSERT_TRUE(server.start(options)) << server.errorString().toStdString();
        ASSERT_TRUE(makePanelFolders(server));
        // The file does not exist yet; only a save with the standard saver creates it.
        state.projectFilePath = project.filePath("casa.dknx");
        state.deviceIp = QStringLiteral("127.0.0.1");
        // The account reaches the window only through settings; the language test checks that the
        // user and password edits stay empty.
        AppSettings settings;
        settings.ftpUser = server.user();
        settings.ftpPassword = server.password();
        window = std::make_unique<TransferWindow>(state, settings);
        window->setPanelPort(server.port());
        // Tests that want the real builder or saver copy one member of these operations over
        // afterwards.
        window->setOperations(preparedPackage());
    }

    // A package file in the project's "Transfer" folder.
    QString packageFile(const QString& name, const QByteArray& content)
    {
        QDir().mkpath(project.filePath("Transfer"));
        return writeFileBytes(project.filePath("Transfer/" + name), content);
    }

    // Operations that hand the window `files` as the package and count the saves.
    TransferOperations preparedPackage()
    {
        // Build and save counters live in the fixture so tests can check that a refused or stopped
        // transfer saved nothing.
        TransferOperations operations;
        // The lambda reads `files` and `packageWarnings` when it is called, not when it is made,
        // so a test may assign them after startServer and before pressing the button.
        operations.buildPackage = [this](const ProjectState&, const TransferOperations::KeepResponsive&) {
            ++builds;
            TransferPackageFiles package;
            package.ok = true;
            package.localPaths = files;
            package.warnings = packageWarnings;
            return package;
        };
        // Returns true every time and leaves the error text untouched, so this saver never fails.
        operations.saveProject = [this](ProjectState& saved, QString*) {
            ++saves;
            // Records whether the first macro-table byte is 0xFF when the save runs; the first
            // test expects true after marking macro 0 deleted.
            macroRecordFreeAtSave = saved.macroTable[0] == 0xFF;
            // Clearing the flag lets tests check isModified() to see that a save happened.
            saved.clearModified();
            return true;
        };
        return operations;
    }

    template <class T>
    T* control(const char* name)
    {
        // Finds the control by its object name anywhere under the window.
        return findControl<T>(window.get(), name);
    }
    QString status() { return control<QLabel>(kStatusLabel)->text(); }

    // Shows the window as the dump command does, presses "volcar" and waits for the end.
    bool transfer()
    {
        EXPECT_TRUE(window->showForTransfer());
        // The spy is made before the click because a finish raised inside the click, such as a
        // build error, is emitted before wait() could catch it.
        QSignalSpy finished(window.get(), &TransferWindow::transferFinished);
        control<QPushButton>(kTransferButton)->click();
        // If the signal already came during the click, waiting would time out for a second
        // emission that never comes, so the count is checked first.
        EXPECT_TRUE(finished.count() == 1 || finished.wait(30000));
        EXPECT_FALSE(window->isTransferring());
        // Gives the signal's first argument as success, or false when the signal never came within
        // 30 seconds.
        return !finished.isEmpty() && finished.first().first().toBool();
    }

    // Presses "volcar" and returns once the server is receiving the first file.
    void startAndWaitForUpload()
    {
        ASSERT_TRUE(window->showForTransfer());
        control<QPushButton>(kTransferButton)->click();
        // Spins the event loop until the server log shows a STOR, meaning an upload has begun.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.countCommands("STOR") > 0; }, 30000));
    }

    // QIVO_TEST_PEERS_DIR is a build-time path literal joined to the script name.
    FtpServerFixture server{QStringLiteral(QIVO_TEST_PEERS_DIR "/ftp_server.py")};
    // Holds the project file and its "Transfer" folder, and is removed with the fixture.
    QTemporaryDir project;
    ProjectState state;
    std::unique_ptr<TransferWindow> window;
    QStringList files;
    QStringList packageWarnings;
    int builds = 0;
    int saves = 0;
    bool macroRecordFreeAtSave = false;
};

}  // namespace

// Uses the standard package builder, so the uploaded files come from the project's "Transfer"
// folder rather than from `files`.
TEST_F(FtpWindowTest, BuiltPackageGoesUpWholeAndTheProjectIsSaved)
{
    // A plan project with a plan picture and a custom panel, through the real package builder.
    QImage plan(64, 48, QImage::Format_RGB32);
    // Two pictures: planta.png becomes plan picture 0 and salon.png becomes the custom panel's
    // background.
    plan.fill(Qt::darkCyan);
    ASSERT_TRUE(plan.save(project.filePath("planta.png")));
    ASSERT_TRUE(plan.save(project.filePath("salon.png")));
    state.planImagePaths[0] = QStringLiteral("planta.png");
    auto onOff = std::make_unique<OnOffObject>();
    onOff->objectLabel = QStringLiteral("Luz");
    state.objects.push_back(std::move(onOff));
    auto panel = std::make_unique<CustomPanelObject>();
    panel->ImageBG = QStringLiteral("salon.png");
    state.objects.push_back(std::move(panel));
    // A macro deleted in the editor is purged before the save.
    ASSERT_EQ(addMacro(state.macroTable, QStringLiteral("x")), 0);
    markMacroDeleted(state.macroTable, 0);
    state.markModified();

    TransferOperations operations = TransferOperations::standard();
    // The builder is real, but the save stays the counting one, so no project file is written.
    operations.saveProject = preparedPackage().saveProject;
    window->setOperations(operations);

    // Left on the panel by an earlier transfer, and a file the clean-up leaves alone.
    ASSERT_TRUE(server.putRemoteFile("/Domvirel/Plano7.jpg", "old"));
    ASSERT_TRUE(server.putRemoteFile("/Domvirel/script_05.data", "old"));
    ASSERT_TRUE(server.putRemoteFile("/Domvirel/notas.txt", "keep"));

    ASSERT_TRUE(transfer()) << status().toStdString();
    EXPECT_EQ(status(), translate("éxito"));

    // Every file of the "Transfer" folder, and nothing else, arrived byte for byte.
    const QStringList list = window->uploadList();
    ASSERT_FALSE(list.isEmpty());
    QStringList inFolder;
    for (QDirIterator it(project.filePath("Transfer"), QDir::Files); it.hasNext();)
        inFolder << it.next();
    // The upload list and the folder listing must have the same number of entries.
    EXPECT_EQ(QStringList(list).size(), inFolder.size());
    bool panelPictureSent = false;
    for (const QString& local : list) {
        // remotePathFor maps each local file to its place on the panel; the panel background
        // salon.png must go up as /Domvirel/Paneles/salon_conf.png.
        const QString remote = PanelUploadPlan::remotePathFor(local);
        panelPictureSent |= remote == QLatin1String("/Domvirel/Paneles/salon_conf.png");
        EXPECT_EQ(fileBytesOrMissing(server.localPath(remote)), fileBytesOrMissing(local)) << remote.toStdString();
    }
    EXPECT_TRUE(panelPictureSent) << list.join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(server.localPath("/Domvirel/Plano7.jpg")));
    EXPECT_FALSE(QFileInfo::exists(server.localPath("/Domvirel/script_05.data")));
    EXPECT_EQ(fileBytesOrMissing(server.localPath("/Domvirel/notas.txt")), "keep");
    // One STOR per listed file, so nothing was sent twice.
    EXPECT_EQ(server.countCommands("STOR"), list.size());
    EXPECT_EQ(server.countCommands("DELE"), 501);

    // After success there is exactly one save, and the window returns to idle: progress bar
    // hidden, "volcar" enabled and the cancel button reading "salir".
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(macroRecordFreeAtSave);
    EXPECT_FALSE(state.isModified());
    EXPECT_FALSE(control<QProgressBar>(kProgressBar)->isVisible());
    EXPECT_TRUE(control<QPushButton>(kTransferButton)->isEnabled());
    EXPECT_EQ(control<QPushButton>(kCancelButton)->text(), translate("salir"));
}

TEST_F(FtpWindowTest, CompleteUploadSavesTheProjectToItsFile)
{
    TransferOperations operations = preparedPackage();
    // This time the real saver writes the project file, while the package still comes from
    // `files`.
    operations.saveProject = TransferOperations::standard().saveProject;
    window->setOperations(operations);
    files = {packageFile("Instal.dat", "1\r\n")};

    struct Case {
        const char* what;
        QString projectFile;
        bool saved;
    };
    // Both cases run on the same window one after the other: in the second the "gone" folder does
    // not exist, so the save fails while the upload still counts as success.
    const Case cases[] = {
        {"saved in place", project.filePath("casa.dknx"), true},
        {"folder gone", project.filePath("gone/casa.dknx"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.projectFilePath = c.projectFile;
        state.markModified();
        ASSERT_TRUE(transfer()) << status().toStdString();
        EXPECT_EQ(status(), translate("éxito"));
        EXPECT_EQ(QFileInfo::exists(c.projectFile), c.saved);
        // A failed save leaves the project modified and shows an ErrorMessageBox child.
        EXPECT_EQ(state.isModified(), !c.saved);
        QMessageBox* error = window->findChild<QMessageBox*>("ErrorMessageBox");
        EXPECT_EQ(error != nullptr, !c.saved);
        // The box is deleted so the next case starts with no box.
        delete error;
    }

    // The file holds the address the transfer used.
    ProjectState reopened;
    QString message;
    ASSERT_TRUE(ProjectFile().open(reopened, project.filePath("casa.dknx"), &message))
        << message.toStdString();
    EXPECT_EQ(reopened.deviceIp, "127.0.0.1");
}

TEST_F(FtpWindowTest, RefusedLoginShowsTheReplyAndTouchesNothing)
{
    FtpServerOptions options;
    // The server refuses the login, so the transfer must end before any file is deleted or stored.
    options.refuseLogin = true;
    startServer(options);
    ASSERT_TRUE(server.putRemoteFile("/Domvirel/Gates.dat", "old"));
    files = {packageFile("Instal.dat", "1\r\n")};

    EXPECT_FALSE(transfer());
    // The status carries the server's reply code and never the password from the settings.
    EXPECT_TRUE(status().startsWith("Error (530")) << status().toStdString();
    EXPECT_FALSE(status().contains(server.password()));
    EXPECT_EQ(server.countCommands("DELE"), 0);
    EXPECT_EQ(server.countCommands("STOR"), 0);
    EXPECT_EQ(fileBytesOrMissing(server.localPath("/Domvirel/Gates.dat")), "old");
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(control<QPushButton>(kTransferButton)->isEnabled());
    EXPECT_EQ(control<QPushButton>(kCancelButton)->text(), translate("salir"));

    // Nothing runs on after the failure: the server hears no more from us.
    const int heard = server.commands().size();
    QTest::qWait(700);
    EXPECT_EQ(server.commands().size(), heard);
}

TEST_F(FtpWindowTest, FailedFileIsNamedAndNothingIsSaved)
{
    FtpServerOptions options;
    // Only uploads named Gates.dat are refused; the two files before it must still arrive whole.
    options.refusedUploads = {"Gates.dat"};
    startServer(options);
    // The refused file is the last: the others still go up, but it is no success.
    files = {packageFile("Instal.dat", "1\r\n"), packageFile("date_time.dat", "2\r\n"),
             packageFile("Gates.dat", QByteArray(186, '\0'))};

    EXPECT_FALSE(transfer());
    EXPECT_TRUE(status().contains("/Domvirel/Gates.dat")) << status().toStdString();
    EXPECT_NE(status(), translate("éxito"));
    EXPECT_EQ(fileBytesOrMissing(server.localPath("/Domvirel/Instal.dat")), "1\r\n");
    EXPECT_EQ(fileBytesOrMissing(server.localPath("/Domvirel/date_time.dat")), "2\r\n");
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(control<QPushButton>(kTransferButton)->isEnabled());
}

TEST_F(FtpWindowTest, StopEndsTheUploadAtOnceAndTheNextTransferRuns)
{
    FtpServerOptions options;
    // With the server's read limit set, the 4 MiB picture is still going up when the stop is
    // pressed.
    options.readLimit = 64 * 1024;
    startServer(options);
    files = {packageFile("Plano0.jpg", QByteArray(4 * 1024 * 1024, 'p')), packageFile("Instal.dat", "1\r\n")};

    startAndWaitForUpload();
    auto* cancel = control<QPushButton>(kCancelButton);
    // The cancel button reads "detener" during a transfer and switches to "salir" within the
    // click, with the status label hidden at once.
    EXPECT_EQ(cancel->text(), translate("detener"));
    QSignalSpy finished(window.get(), &TransferWindow::transferFinished);
    cancel->click();
    EXPECT_EQ(cancel->text(), translate("salir"));
    EXPECT_FALSE(control<QLabel>(kStatusLabel)->isVisible());
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_FALSE(window->isTransferring());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(control<QPushButton>(kTransferButton)->isEnabled());
    // Only the first STOR was issued; Instal.dat never reached the server, and nothing was saved.
    EXPECT_EQ(server.countCommands("STOR"), 1);
    EXPECT_FALSE(QFileInfo::exists(server.localPath("/Domvirel/Instal.dat")));
    EXPECT_EQ(saves, 0);

    // A new press starts afresh.
    files = {packageFile("Instal.dat", "1\r\n")};
    EXPECT_TRUE(transfer()) << status().toStdString();
    EXPECT_EQ(fileBytesOrMissing(server.localPath("/Domvirel/Instal.dat")), "1\r\n");
    EXPECT_EQ(saves, 1);
}

TEST_F(FtpWindowTest, StopDuringTheWaitSendsNothingAndASecondPressCloses)
{
    files = {packageFile("Instal.dat", "1\r\n")};
    ASSERT_TRUE(window->showForTransfer());
    // The click puts the window in its busy look straight away, before any network work.
    control<QPushButton>(kTransferButton)->click();
    auto* cancel = control<QPushButton>(kCancelButton);
    EXPECT_EQ(cancel->text(), translate("detener"));
    EXPECT_FALSE(control<QPushButton>(kTransferButton)->isEnabled());
    EXPECT_TRUE(control<QProgressBar>(kProgressBar)->isVisible());

    // Timer1 has not fired yet: the stop keeps the window open and idle.
    cancel->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isTransferring());
    EXPECT_EQ(cancel->text(), translate("salir"));
    EXPECT_TRUE(control<QPushButton>(kTransferButton)->isEnabled());
    EXPECT_FALSE(control<QProgressBar>(kProgressBar)->isVisible());
    EXPECT_FALSE(control<QLabel>(kStatusLabel)->isVisible());
    // After 700 ms the server has logged no command at all, so the stop cancelled the upload
    // before it started.
    QTest::qWait(700);
    EXPECT_TRUE(server.commands().isEmpty());
    EXPECT_EQ(saves, 0);

    // The button now reads "salir", so a second press closes the window.
    cancel->click();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FtpWindowTest, ClosingWhileUploadingStopsTheJobAndTakesTheAddress)
{
    FtpServerOptions options;
    options.readLimit = 64 * 1024;
    startServer(options);
    files = {packageFile("Plano0.jpg", QByteArray(4 * 1024 * 1024, 'p')), packageFile("Instal.dat", "1\r\n")};

    startAndWaitForUpload();
    // close() returns only after the job has stopped, so the checks below hold with no waiting.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->isTransferring());  // the job's thread has ended
    // The upload list is emptied and the address in the state stays as it was.
    EXPECT_TRUE(window->uploadList().isEmpty());
    EXPECT_EQ(state.deviceIp, "127.0.0.1");
    // Over 300 more ms, no further STOR reaches the server.
    const int stored = server.countCommands("STOR");
    QTest::qWait(300);
    EXPECT_EQ(server.countCommands("STOR"), stored);
    EXPECT_EQ(saves, 0);

    // Showing again offers the address; closing takes back what the user typed.
    ASSERT_TRUE(window->showForTransfer());
    auto* address = control<QLineEdit>(kAddressEdit);
    EXPECT_TRUE(address->isVisible());
    EXPECT_EQ(address->text(), "127.0.0.1");
    EXPECT_TRUE(control<QPushButton>(kTransferButton)->isEnabled());
    // The padded address is stored trimmed when the window closes by Escape.
    address->setText(" 192.168.1.20 ");
    QTest::keyClick(window.get(), Qt::Key_Escape);  // the cancel button's key
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(state.deviceIp, "192.168.1.20");
}

TEST_F(FtpWindowTest, NeverSavedProjectIsRefused)
{
    // An empty path stands for a project that was never saved.
    state.projectFilePath.clear();
    files = {packageFile("Instal.dat", "1\r\n")};

    // The window refuses to show and raises a top-level box with the translated warning.
    EXPECT_FALSE(window->showForTransfer());
    EXPECT_FALSE(window->isVisible());
    auto* box = qobject_cast<QMessageBox*>(topLevelNamed(kNeverSavedMessage));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), translate("Debe guardar cambios antes de volcar el projecto"));

    // Calling startTransfer directly is refused as well: no build is asked for and the server
    // hears nothing.
    window->startTransfer();
    EXPECT_FALSE(window->isTransferring());
    EXPECT_EQ(builds, 0);
    EXPECT_TRUE(server.commands().isEmpty());
}

TEST_F(FtpWindowTest, AddressThatIsNoHostReachesNoServer)
{
    files = {packageFile("Instal.dat", "1\r\n")};
    ASSERT_TRUE(window->showForTransfer());
    // A path, a CRLF and an FTP command inside the address must be rejected before any connection
    // is made.
    control<QLineEdit>(kAddressEdit)->setText("127.0.0.1/x\r\nDELE /Domvirel/notas.txt");

    QSignalSpy finished(window.get(), &TransferWindow::transferFinished);
    control<QPushButton>(kTransferButton)->click();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(finished.first().first().toBool());
    // The status begins with the translated invalid-address message.
    EXPECT_TRUE(status().startsWith(translate("Dirección IP no válida"))) << status().toStdString();
    EXPECT_TRUE(server.commands().isEmpty());
    EXPECT_EQ(saves, 0);
}

TEST_F(FtpWindowTest, PackageThatCannotBeBuiltIsReportedAndNothingConnects)
{
    TransferOperations operations = preparedPackage();
    // Only errorMessage is set on the returned package.
    operations.buildPackage = [](const ProjectState&, const TransferOperations::KeepResponsive&) {
        TransferPackageFiles refused;
        refused.errorMessage = QStringLiteral("No se encuentra el archivo \"planta.png\"");
        return refused;
    };
    window->setOperations(operations);

    EXPECT_FALSE(transfer());
    // The builder's message is shown exactly as given, with no prefix.
    EXPECT_EQ(status(), "No se encuentra el archivo \"planta.png\"");
    EXPECT_TRUE(server.commands().isEmpty());
    EXPECT_TRUE(control<QPushButton>(kTransferButton)->isEnabled());
}

TEST_F(FtpWindowTest, ClosedOrFailedWhileBuildingSendsNothingAndStaysUsable)
{
    files = {packageFile("Instal.dat", "1\r\n")};
    TransferOperations operations = preparedPackage();
    // A copy of the counting builder, so the wrapper below can hand over to it.
    const auto prepared = operations.buildPackage;

    // The user closes the window while the builder lets the events through.
    operations.buildPackage = [&](const ProjectState& s, const TransferOperations::KeepResponsive& keep) {
        window->close();
        keep();
        return prepared(s, keep);
    };
    window->setOperations(operations);
    EXPECT_FALSE(transfer());
    EXPECT_FALSE(window->isVisible());

    // A builder that throws: reported, and the window is ready for the next try.
    operations.buildPackage = [](const ProjectState&,
                                 const TransferOperations::KeepResponsive&) -> TransferPackageFiles {
        throw std::runtime_error("disk full");
    };
    window->setOperations(operations);
    ASSERT_TRUE(window->showForTransfer());
    control<QPushButton>(kTransferButton)->click();
    EXPECT_FALSE(window->isTransferring());
    EXPECT_TRUE(control<QPushButton>(kTransferButton)->isEnabled());
    ASSERT_NE(window->findChild<QMessageBox*>("ErrorMessageBox"), nullptr);

    // Neither build attempt connected to the server or saved.
    EXPECT_TRUE(server.commands().isEmpty());
    EXPECT_EQ(saves, 0);
}

TEST_F(FtpWindowTest, WhatThePackageLeftOutIsShownAndTheTransferGoesOn)
{
    files = {packageFile("Instal.dat", "1\r\n")};
    // Warnings from the package are shown in a box that is a child of the window, while the upload
    // still succeeds and saves.
    packageWarnings = {QStringLiteral("Script \"Garaje\": error")};
    EXPECT_TRUE(transfer()) << status().toStdString();
    auto* box = window->findChild<QMessageBox*>(kWarningsMessage);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains("Garaje"));
    EXPECT_EQ(saves, 1);
}

TEST_F(FtpWindowTest, LanguagePassFindsEveryControlItNames)
{
    // Runs the language pass over this window alone and keeps only the missing controls reported
    // for the form "FormFTP".
    const LanguageApplyReport report = applyLanguage({window.get()}, LanguageContext{});
    QStringList missing;
    for (const auto& control : report.missingControls)
        if (control.window == QLatin1String("FormFTP"))
            missing << control.control;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
    // The title must be the translation for language 0.
    EXPECT_EQ(window->windowTitle(), translateTo("Volcar proyecto", 0));
    // The account is a setting: the window never shows it.
    EXPECT_TRUE(control<QLineEdit>("LabeledEditUser")->text().isEmpty());
    EXPECT_TRUE(control<QLineEdit>("LabeledEditPass")->text().isEmpty());
}
