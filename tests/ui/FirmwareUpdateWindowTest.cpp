/*
 * Drives the firmware update window against a loopback FTP server run by a fixture, with a
 * temporary application folder whose Update files carry a signature made by a test signer. SetUp
 * fills that folder and start then builds the window with the server's account and the signer's
 * public key, so each test calls start before clicking Connect. Tests wait for controls to appear
 * with QTRY, then read back the files the server received, count its STOR commands and look for
 * error boxes by object name. TearDown deletes the window, removes leftover boxes, restores the
 * application folder and fails on any Qt warning.
 */
#include "ui/device/FirmwareUpdateWindow.h"

#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "support/FindControl.h"
#include "support/FtpServerFixture.h"
#include "support/GrabForLook.h"
#include "support/ScopedLanguage.h"
#include "support/QtWarningCatcher.h"
#include "support/TestSigner.h"
#include "ui/common/GuardedHandler.h"
#include "ui/device/FirmwareUpdateWindowNames.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace FirmwareUpdateWindowNames;

// Collects the top-level message boxes named kErrorMessageBoxName; other message boxes are not
// counted. The list is built anew on each call, so a count reflects only that moment.
QList<QMessageBox*> errorBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->objectName() == kErrorMessageBoxName)
            boxes << box;
    return boxes;
}

// Deletes every error box, so the next case's expected count of one starts from zero.
void closeBoxes()
{
    for (QMessageBox* box : errorBoxes())
        delete box;
}

// The firmware updater against a loopback FTP server playing a Lumiq panel.
class UpdateWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Boxes left by an earlier test would otherwise be counted by this one.
        closeBoxes();
        // The old folder is kept so TearDown can put it back once the test has finished.
        previousAppDir = appDir();
        setAppDir(app.path());
        ASSERT_TRUE(QDir().mkpath(app.filePath("Update")));
        keep("actualizarDomvirel.sh", "#!/bin/sh\n");
        keep("actualizado", "");
        // The signature below covers exactly these 200000 bytes, and start hands the signer's
        // public key to the window, so the upload's check passes unless a test replaces the
        // signature.
        image = QByteArray(200000, 'L');
        keep("root_lq.tar.gz", image);
        keep("root_lq.tar.gz.sig", publisher.sign(image));
    }

    void TearDown() override
    {
        // Deleting a null pointer does nothing, so a test that never called start is also covered.
        delete window;
        closeBoxes();
        setAppDir(previousAppDir);
        // Any Qt warning printed during the test fails it and is listed in the report.
        EXPECT_TRUE(qtWarnings.warnings().isEmpty()) << qtWarnings.report();
    }

    // The kernel line is what /proc/version holds on the panel; a test that passes a different
    // line sees a different device kind detected.
    void start(const FtpServerOptions& options = {}, const QByteArray& kernel = "Linux version 3.0.35 (x@y)\n")
    {
        ASSERT_TRUE(server.start(options)) << server.errorString().toStdString();
        // These are the remote files that detection reads, plus the folder that the update writes
        // into.
        ASSERT_TRUE(server.putRemoteFile("/proc/version", kernel));
        ASSERT_TRUE(server.putRemoteFile("/etc/profile", "export QWS_DISPLAY=Transformed:Rot90\n"));
        ASSERT_TRUE(server.makeRemoteDir("/Domvirel"));
        AppSettings settings;
        settings.ftpUser = server.user();
        settings.ftpPassword = server.password();
        settings.publisherKey = publisher.publicKeyBase64();
        // Built after setAppDir, so the window finds the Update files in the temporary folder.
        window = new FirmwareUpdateWindow(state, settings);
        // Points the window at the fixture's port.
        window->setPanelPort(server.port());
        // A 10 ms interval lets detection run almost at once instead of waiting on the timer's own
        // interval.
        window->findChild<QTimer*>(kDetectionTimer)->setInterval(10);
        window->show();
        window->findChild<QLineEdit*>(kAddressEdit)->setText("127.0.0.1");
    }

    // Writes into the Update subfolder; an ASSERT failing here returns only from this helper, but
    // the test is still marked failed.
    void keep(const QString& name, const QByteArray& content)
    {
        QFile file(app.filePath("Update/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The marker tells a file that never arrived apart from one that arrived empty, such as
    // actualizado.
    QByteArray remote(const QString& path)
    {
        QFile file(server.localPath(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    template <class T = QWidget>
    T* child(const char* name)
    {
        return findControl<T>(window, name);
    }

    QtWarningCatcher qtWarnings;
    QTemporaryDir app;
    QString previousAppDir;
    FtpServerFixture server{QStringLiteral(QIVO_TEST_PEERS_DIR "/ftp_server.py")};
    TestSigner publisher;
    QByteArray image;
    ProjectState state;
    FirmwareUpdateWindow* window = nullptr;
};

// The full path: detection page first, then Connect, detection, Update, the success page and the
// OK button that closes the window.
TEST_F(UpdateWindowTest, ConnectDetectAndUpdateALumiqPanel)
{
    start();
    EXPECT_TRUE(child(kDetectionPage)->isVisible());
    EXPECT_FALSE(child(kUpdatePage)->isVisible());
    EXPECT_FALSE(child(kUpdateButton)->isVisible());
    child<QPushButton>(kConnectButton)->click();
    QTRY_VERIFY_WITH_TIMEOUT(child(kUpdateButton)->isVisible(), 10000);
    EXPECT_EQ(child<QLabel>(kDeviceKindLabel)->text(), QStringLiteral("- Dispositivo detectado: Lumiq"));
    EXPECT_FALSE(child(kConnectButton)->isVisible());
    saveGrabForLook(window, QStringLiteral("firmware-detected-es.png"));

    child<QPushButton>(kUpdateButton)->click();
    EXPECT_TRUE(child(kUpdatePage)->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(child(kOkButton)->isVisible(), 10000);
    EXPECT_EQ(child<QLabel>(kSuccessLabel)->text(), QStringLiteral("- Éxito"));
    EXPECT_TRUE(child(kSuccessLabel)->isVisible());
    EXPECT_FALSE(child(kRetryButton)->isVisible());
    // The image kept locally as root_lq.tar.gz is stored on the panel as /root.tar.gz, unchanged
    // byte for byte.
    EXPECT_EQ(remote("/root.tar.gz"), image);
    EXPECT_EQ(remote("/Domvirel/version_update"), QByteArray("v1.3.3\r\n"));
    EXPECT_EQ(remote("/Domvirel/actualizado"), QByteArray());
    EXPECT_EQ(remote("/Domvirel/actualizarDomvirel.sh"), QByteArray("#!/bin/sh\n"));
    EXPECT_TRUE(errorBoxes().isEmpty());
    child<QPushButton>(kOkButton)->click();
    EXPECT_FALSE(window->isVisible());
}

// Nothing in settings.ini names the door-phone's kernel: it is recognised all the
// same (its profile alone would pass for a Lumiq panel) and gets no panel image.
TEST_F(UpdateWindowTest, ADoorPhoneIsRecognisedWithoutSettingsAndGetsNoImage)
{
    // Only the kernel line differs from the default, so the detected kind rests on that line
    // alone.
    start({}, "Linux version 3.4.39 (root@yatu-build-07) (gcc version 4.6.3) #1 SMP PREEMPT\n");
    child<QPushButton>(kConnectButton)->click();
    QTRY_VERIFY_WITH_TIMEOUT(child(kUpdateButton)->isVisible(), 10000);
    EXPECT_EQ(child<QLabel>(kDeviceKindLabel)->text(), QStringLiteral("- Dispositivo detectado: Yatu KNX"));

    child<QPushButton>(kUpdateButton)->click();
    QTRY_VERIFY_WITH_TIMEOUT(child(kOkButton)->isVisible(), 10000);
    EXPECT_EQ(remote("/root.tar.gz"), QByteArray("<missing>"));
    EXPECT_EQ(remote("/Domvirel/actualizarDomvirel.sh"), QByteArray("<missing>"));
    EXPECT_EQ(remote("/Domvirel/version_update"), QByteArray("v1.3.3\r\n"));
    EXPECT_EQ(remote("/Domvirel/actualizado"), QByteArray());
    // Two uploads, the version file and the empty marker file; neither the image nor the script is
    // sent.
    EXPECT_EQ(server.countCommands("STOR"), 2);
    EXPECT_TRUE(errorBoxes().isEmpty());
}

TEST_F(UpdateWindowTest, AFailedUploadShowsTheErrorAndTheCloseAndRetryButtons)
{
    ScopedLanguage english(ScopedLanguage::English);
    start();
    // Replaced after start but before Update is clicked, so the signature no longer matches the
    // image: the box names the file and STOR count stays at zero, showing the check fails before
    // any upload.
    keep("root_lq.tar.gz.sig", publisher.sign("another image"));
    child<QPushButton>(kConnectButton)->click();
    QTRY_VERIFY_WITH_TIMEOUT(child(kUpdateButton)->isVisible(), 10000);
    saveGrabForLook(window, QStringLiteral("firmware-detected-en.png"));
    child<QPushButton>(kUpdateButton)->click();
    QTRY_VERIFY_WITH_TIMEOUT(child(kRetryButton)->isVisible(), 10000);
    EXPECT_TRUE(child(kExitButton)->isVisible());
    EXPECT_FALSE(child(kSuccessLabel)->isVisible());
    ASSERT_EQ(errorBoxes().size(), 1);
    EXPECT_TRUE(errorBoxes().first()->text().contains("root_lq.tar.gz"));
    EXPECT_EQ(server.countCommands("STOR"), 0);
    saveGrabForLook(window, QStringLiteral("firmware-failed-en.png"));
}

TEST_F(UpdateWindowTest, ARefusedLoginGivesOneMessageWithoutThePassword)
{
    FtpServerOptions options;
    options.refuseLogin = true;
    start(options);
    child<QPushButton>(kConnectButton)->click();
    // The Connect button is enabled again once the attempt is over, which is the cue to count
    // boxes.
    QTRY_VERIFY_WITH_TIMEOUT(child(kConnectButton)->isEnabled(), 10000);
    QTest::qWait(100);  // no second message follows
    ASSERT_EQ(errorBoxes().size(), 1);
    EXPECT_FALSE(errorBoxes().first()->text().contains(server.password()));
    EXPECT_FALSE(child(kDetectingLabel)->isVisible());
    EXPECT_FALSE(child(kUpdateButton)->isVisible());
}

// A panel that does not answer, or refuses the account: the program's own
// sentence in the window's language comes first, the library's words after it.
TEST_F(UpdateWindowTest, AFailedConnectionSaysSoInTheCurrentLanguage)
{
    const struct {
        ScopedLanguage::Language language;
        bool listening;
        const char* opening;
    } cases[] = {
        {ScopedLanguage::Spanish, false, "El panel \"127.0.0.1\" no ha respondido. Compruebe que"},
        {ScopedLanguage::English, false, "The panel \"127.0.0.1\" did not answer. Check that"},
        {ScopedLanguage::Spanish, true, "El panel \"127.0.0.1\" ha rechazado el usuario o la contraseña FTP. ("},
        {ScopedLanguage::English, true, "The panel \"127.0.0.1\" refused the FTP user or password. ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opening);
        ScopedLanguage language(c.language);
        FtpServerOptions options;
        options.refuseLogin = true;
        // The first pass deletes a null pointer; later passes drop the window from the case
        // before.
        delete window;
        start(options);
        // With the server stopped nothing listens on the port, which gives the no-answer sentence;
        // with it running the refused login gives the other.
        if (!c.listening)
            server.stop();
        child<QPushButton>(kConnectButton)->click();
        QTRY_VERIFY_WITH_TIMEOUT(child(kConnectButton)->isEnabled(), 10000);
        ASSERT_EQ(errorBoxes().size(), 1);
        const QString text = errorBoxes().first()->text();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.opening))) << text.toStdString();
        // The library's words follow in parentheses, so the text ends with a closing bracket.
        EXPECT_TRUE(text.endsWith(u')')) << text.toStdString();
        EXPECT_FALSE(text.contains(server.password()));
        // Without this the next case would see two boxes.
        closeBoxes();
    }
}

// Each failure's box is modal to the firmware window: it stays in front of it,
// the window's buttons wait behind it, and closing the window closes the box,
// so that no box is left behind the main window.
TEST_F(UpdateWindowTest, FailureBoxesAreModalToTheWindowAndCloseWithIt)
{
    const struct {
        const char* failure;
        bool listening;
        bool kernelFile;
    } cases[] = {
        {"no answer", false, true},
        {"no /proc/version", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        delete window;
        start();
        if (!c.kernelFile) {
            // Removing the kernel file makes detection's read fail while the server still answers.
            ASSERT_TRUE(QFile::remove(server.localPath("/proc/version")));
        }
        if (!c.listening)
            server.stop();
        child<QPushButton>(kConnectButton)->click();
        QTRY_VERIFY_WITH_TIMEOUT(errorBoxes().size() == 1, 10000);
        // The QPointer turns null if the box is deleted, so the checks below hold whether closing
        // the window hides the box or destroys it.
        QPointer<QMessageBox> box = errorBoxes().first();
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        EXPECT_EQ(box->parentWidget(), window);
        EXPECT_EQ(QApplication::activeModalWidget(), box.data());
        EXPECT_TRUE(box->isVisible());

        window->close();
        // Either outcome counts: the box deleted, or still there but hidden.
        QTRY_VERIFY_WITH_TIMEOUT(box.isNull() || !box->isVisible(), 5000);
        EXPECT_TRUE(errorBoxes().isEmpty() || !errorBoxes().first()->isVisible());
        // Lets pending events run so that the modal state is cleared before it is checked.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// A panel without /proc/version: the program's sentence in the window's
// language comes first, naming the panel and the file, the server's reply after it.
TEST_F(UpdateWindowTest, AFailedDetectionSaysSoThenGivesTheServersReply)
{
    const struct {
        ScopedLanguage::Language language;
        const char* opening;
    } cases[] = {
        {ScopedLanguage::Spanish, "No se ha podido detectar el tipo de dispositivo del panel \"127.0.0.1\": no se ha "
                                  "podido leer el archivo \"/proc/version\". (550 "},
        {ScopedLanguage::English, "Could not detect the device type of the panel \"127.0.0.1\": the file "
                                  "\"/proc/version\" could not be read. (550 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opening);
        ScopedLanguage language(c.language);
        delete window;
        start();
        // The server answers the read with a 550 reply, which the message quotes after the
        // program's sentence.
        ASSERT_TRUE(QFile::remove(server.localPath("/proc/version")));
        child<QPushButton>(kConnectButton)->click();
        QTRY_VERIFY_WITH_TIMEOUT(errorBoxes().size() == 1, 10000);
        const QString text = errorBoxes().first()->text();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.opening))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(u')')) << text.toStdString();
        // After a failed detection the window stays usable: the kind label is shown and Connect
        // can be clicked again.
        EXPECT_TRUE(child(kDeviceKindLabel)->isVisible());
        EXPECT_TRUE(child(kConnectButton)->isEnabled());
        // The image file name follows the case's language.
        saveGrabForLook(errorBoxes().first(), QLatin1String(c.language == ScopedLanguage::English
                                                                ? "firmware-detection-failed-en.png"
                                                                : "firmware-detection-failed-es.png"));
        // Clears the box so that the next case again expects exactly one.
        closeBoxes();
    }
}

}  // namespace
