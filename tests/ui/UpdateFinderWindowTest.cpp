#include "ui/device/UpdateFinderWindow.h"

#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "support/FileBytes.h"
#include "support/GrabForLook.h"
#include "support/HttpServerFixture.h"
#include "support/ScopedLanguage.h"
#include "support/QtWarningCatcher.h"
#include "support/TestSigner.h"
#include "ui/common/DarkStyle.h"
#include "ui/device/UpdateFinderWindowNames.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace UpdateFinderWindowNames;

const QString PeerScript = QStringLiteral(QIVO_TEST_PEERS_DIR "/http_server.py");

// Stands in for the main window: counts the closes the finder asks for.
class MainStandIn : public QWidget
{
public:
    // Read by the tests: it stays 0 after a firmware update and is 1 after the button that follows
    // an application update.
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        event->accept();
    }
};

// The finder against a loopback update server, in a temporary application folder.
class UpdateFinderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Kept so TearDown can put the application folder back for whatever runs after this test.
        previousAppDir = appDir();
        setAppDir(app.path());
        // The Update folder must exist before keep writes the local version copies into it.
        ASSERT_TRUE(QDir().mkpath(app.filePath("Update")));
        ASSERT_TRUE(server.start()) << server.errorString().toStdString();
        ASSERT_TRUE(server.putFile("/probe", "ok"));
        // The folders and the local copies are paired by index. Each side starts at "1", so a test
        // that raises one served version.txt to "2" makes just that entry pending: the folder
        // "actualizacionovk" and "version_ulka.txt" are both index 1, which is the
        // pendingUpdates()[1] checked after a cancel.
        const char* folders[] = {"actualizacionbotoneran", "actualizacionovk", "actualizacionporvexknx",
                                 "actualizacionQiVOKNX"};
        const char* copies[] = {"version_lq.txt", "version_ulka.txt", "version_pvx.txt", "version.txt"};
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(server.putFile(QStringLiteral("/%1/version.txt").arg(folders[i]), "1\r\n"));
            keep(QStringLiteral("Update/") + copies[i], "1\r\n");
        }
        // The server is given as host and port only, while the probe gets a full URL from the
        // server.
        settings.updateServer = QStringLiteral("127.0.0.1:%1").arg(server.port());
        settings.connectivityProbe = server.url("/probe");
        // publishSigned signs with the key pair behind this public key; a file served without a
        // matching ".sig" ends in an update error.
        settings.publisherKey = publisher.publicKeyBase64();
        finder = new UpdateFinderWindow(state, settings, &main);
        // Cut to 10 ms so the tests do not wait out this timer's usual interval.
        finder->findChild<QTimer*>(kFinalStatusTimer)->setInterval(10);
    }

    void TearDown() override
    {
        // Deleted before the folder is restored and before the warning check, so warnings raised
        // while the window is destroyed still count.
        delete finder;
        setAppDir(previousAppDir);
        // Nothing the window showed may have made Qt complain.
        EXPECT_TRUE(qtWarnings.warnings().isEmpty()) << qtWarnings.report();
    }

    // An ASSERT failure here returns only from this helper, but it still marks the test as failed.
    void keep(const QString& relative, const QByteArray& content)
    {
        QFile file(app.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The signature is served beside the file, at the same path with ".sig" appended.
    void publishSigned(const QString& path, const QByteArray& content)
    {
        ASSERT_TRUE(server.putFile(path, content));
        ASSERT_TRUE(server.putFile(path + ".sig", publisher.sign(content)));
    }

    QLabel* label(const char* name) { return finder->findChild<QLabel*>(name); }
    QPushButton* button(const char* name) { return finder->findChild<QPushButton*>(name); }

    // No label's text is wider than the label, no control lies outside the window.
    void expectNothingClipped(const char* picture)
    {
        // The window first takes the size its current texts need, and pending layout events run
        // before any geometry is read.
        finder->adjustSize();
        QApplication::processEvents();
        for (QWidget* child : finder->findChildren<QWidget*>()) {
            if (!child->isVisible())
                continue;
            // The child's rectangle is mapped into window coordinates, so a control placed partly
            // outside the window fails.
            const QRect inWindow(child->mapTo(finder, QPoint(0, 0)), child->size());
            EXPECT_TRUE(finder->rect().contains(inWindow)) << child->objectName().toStdString();
            // Wrapping labels are skipped because their text may be wider than the label and still
            // show in full over several lines.
            if (auto* text = qobject_cast<QLabel*>(child); text && !text->wordWrap()) {
                EXPECT_LE(text->fontMetrics().horizontalAdvance(text->text()), text->width());
            }
            if (auto* push = qobject_cast<QPushButton*>(child)) {
                EXPECT_LE(push->fontMetrics().horizontalAdvance(push->text()), push->width());
            }
        }
        // The picture in the program's own palette, for a look by eye.
        const QPalette previous = finder->palette();
        finder->setPalette(darkPalette());
        saveGrabForLook(finder, QString::fromLatin1(picture));
        // The palette is changed only for the picture and then restored.
        finder->setPalette(previous);
    }

    // Declared first, so it is built before every other member and destroyed after them, catching
    // warnings for the whole fixture lifetime.
    QtWarningCatcher qtWarnings;
    QTemporaryDir app;
    QString previousAppDir;
    HttpServerFixture server{PeerScript};
    TestSigner publisher;
    AppSettings settings;
    ProjectState state;
    // The finder's parent; its closeEvent is how a request to end the program shows up.
    MainStandIn main;
    UpdateFinderWindow* finder = nullptr;
};

TEST_F(UpdateFinderTest, MenuCheckQuestionDownloadAndFinalText)
{
    ASSERT_TRUE(server.putFile("/actualizacionovk/version.txt", "2\r\n"));
    publishSigned("/actualizacionovk/root.tar.gz", "image");

    // The window shows at once and is not modal. The headline stays hidden until the asynchronous
    // check ends, which the next lines wait up to 10 s for.
    finder->startUserUpdateCheck();
    EXPECT_TRUE(finder->isVisible());
    EXPECT_FALSE(finder->isModal());
    EXPECT_FALSE(label(kHeadlineLabel)->isVisible());
    EXPECT_EQ(label(kStatusLabel)->text(), QStringLiteral("Comprobando actualizaciones pendientes"));

    QTRY_VERIFY_WITH_TIMEOUT(label(kHeadlineLabel)->isVisible(), 10000);
    EXPECT_EQ(label(kHeadlineLabel)->text(), QStringLiteral("Hay una actualización pendiente,"));
    EXPECT_EQ(label(kDetailLabel)->text(), QStringLiteral("¿Desea actualizar ahora?"));
    EXPECT_TRUE(button(kConfirmButton)->isVisible());
    EXPECT_TRUE(button(kCancelButton)->isVisible());
    expectNothingClipped("update-finder-question-es.png");

    // Confirming starts the download; the headline and buttons change at once, before any data
    // arrives.
    button(kConfirmButton)->click();
    EXPECT_EQ(label(kHeadlineLabel)->text(), QStringLiteral("Actualizando"));
    EXPECT_FALSE(button(kConfirmButton)->isVisible());
    EXPECT_TRUE(finder->findChild<QProgressBar*>(kProgressBar)->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(label(kStatusLabel)->text(), QStringLiteral("Aplicación actualizada"), 10000);
    EXPECT_EQ(label(kHeadlineLabel)->text(), QStringLiteral("Sistema actualizado"));
    EXPECT_FALSE(button(kCancelButton)->isVisible());
    // A finished update writes the image and raises the local copy for index 1 from "1" to "2".
    EXPECT_EQ(fileBytesOrMissing(app.filePath("Update/root.tar.gz")), QByteArray("image"));
    EXPECT_EQ(fileBytesOrMissing(app.filePath("Update/version_ulka.txt")), QByteArray("2\r\n"));
    expectNothingClipped("update-finder-final-es.png");

    // After a firmware update the same button only closes the finder, so the main window sees no
    // close.
    button(kConfirmButton)->click();  // closes the window
    EXPECT_FALSE(finder->isVisible());
    EXPECT_EQ(main.closes, 0);
}

TEST_F(UpdateFinderTest, AfterAnApplicationUpdateTheButtonEndsTheProgramThroughTheMainWindow)
{
    ScopedLanguage english(ScopedLanguage::English);
    ASSERT_TRUE(server.putFile("/actualizacionQiVOKNX/version.txt", "2\r\n"));
    publishSigned("/actualizacionQiVOKNX/QivoKNX.exe", "program");
    // Served empty and without a signature.
    ASSERT_TRUE(server.putFile("/actualizacionQiVOKNX/resources.zip", ""));

    finder->startUserUpdateCheck();
    QTRY_VERIFY_WITH_TIMEOUT(button(kConfirmButton)->isVisible(), 10000);
    expectNothingClipped("update-finder-question-en.png");
    EXPECT_EQ(label(kHeadlineLabel)->text(), QStringLiteral("There is a pending update,"));
    button(kConfirmButton)->click();
    // The status names replace.exe inside the temporary application folder.
    QTRY_VERIFY_WITH_TIMEOUT(finder->model().restartRequired(), 10000);
    EXPECT_TRUE(label(kStatusLabel)->text().contains(app.filePath("replace.exe")));
    expectNothingClipped("update-finder-final-en.png");
    button(kConfirmButton)->click();
    // After an application update the button ends the program by closing the main window once.
    EXPECT_EQ(main.closes, 1);
}

TEST_F(UpdateFinderTest, AutomaticCheckSwitchesOnThePendingTimerAndShowsNothing)
{
    QTimer pending;
    // The starter replaces whatever the finder would start, so the test sees the call as this
    // timer becoming active.
    finder->setPendingUpdatesStarter([&pending] { pending.start(); });
    ASSERT_TRUE(server.putFile("/actualizacionbotoneran/version.txt", "2\r\n"));
    // An automatic check keeps the window hidden, even with an update pending.
    finder->startUpdateCheck();
    QTRY_VERIFY_WITH_TIMEOUT(pending.isActive(), 10000);
    EXPECT_FALSE(finder->isVisible());

    // A menu check while one runs is refused; a menu check without a server says so.
    finder->startUpdateCheck();
    // Both checks arrive while the automatic one is still running; the test then waits until the
    // finder is idle before the next step.
    finder->startUserUpdateCheck();
    QTRY_VERIFY_WITH_TIMEOUT(!finder->isWorking(), 10000);
    settings.updateServer.clear();
    // The changed settings are handed to the finder before the next check.
    finder->setSettings(settings);
    finder->startUserUpdateCheck();
    EXPECT_EQ(label(kStatusLabel)->text(), QStringLiteral("No hay ningún servidor de actualizaciones configurado"));
}

TEST_F(UpdateFinderTest, AFailedDownloadNamesTheFileAndOffersBothButtons)
{
    ASSERT_TRUE(server.putFile("/actualizacionporvexknx/version.txt", "2\r\n"));
    // Served without a ".sig", so the download fails and the local version copy keeps "1".
    ASSERT_TRUE(server.putFile("/actualizacionporvexknx/root_pvx_knx.tar.gz", "unsigned"));
    finder->startUserUpdateCheck();
    QTRY_VERIFY_WITH_TIMEOUT(button(kConfirmButton)->isVisible(), 10000);
    button(kConfirmButton)->click();
    QTRY_VERIFY_WITH_TIMEOUT(button(kConfirmButton)->isVisible(), 10000);
    EXPECT_TRUE(button(kCancelButton)->isVisible());
    EXPECT_TRUE(label(kStatusLabel)->text().startsWith(QStringLiteral("Error de actualización")));
    EXPECT_TRUE(label(kStatusLabel)->text().contains("root_pvx_knx.tar.gz"));
    EXPECT_TRUE(button(kConfirmButton)->isVisible());
    EXPECT_FALSE(QFile::exists(app.filePath("Update/root_pvx.tar.gz")));
    EXPECT_EQ(fileBytesOrMissing(app.filePath("Update/version_pvx.txt")), QByteArray("1\r\n"));
}

// The downloads can be stopped while they run: the button says it is being
// done, and their end shows the stop with both buttons, the update still pending.
TEST_F(UpdateFinderTest, CancelStopsARunningDownload)
{
    ASSERT_TRUE(server.putFile("/actualizacionovk/version.txt", "2\r\n"));
    // A large image served slowly, so the download is still running when cancel is pressed.
    publishSigned("/actualizacionovk/root.tar.gz", QByteArray(200000, 'i'));
    // An older image already on disk, which must survive the cancel.
    keep("Update/root.tar.gz", "old image");
    HttpServerOptions slow;
    slow.slowMs = 5;  // the image takes about 15 s to come
    // The server restarts with the slow option, so its port and probe URL are read again and
    // passed to the finder.
    ASSERT_TRUE(server.start(slow)) << server.errorString().toStdString();
    settings.updateServer = QStringLiteral("127.0.0.1:%1").arg(server.port());
    settings.connectivityProbe = server.url("/probe");
    finder->setSettings(settings);

    finder->startUserUpdateCheck();
    QTRY_VERIFY_WITH_TIMEOUT(button(kConfirmButton)->isVisible(), 10000);
    button(kConfirmButton)->click();
    ASSERT_TRUE(button(kCancelButton)->isVisible());
    EXPECT_EQ(button(kCancelButton)->text(), QStringLiteral("Cancelar"));
    QTRY_COMPARE_WITH_TIMEOUT(label(kStatusLabel)->text(), QStringLiteral("Descargando firmware RevIruzaz"), 10000);
    // Cancelling answers at once with a status text and hides the button, while the window stays
    // open until the download stops.
    button(kCancelButton)->click();
    EXPECT_EQ(label(kStatusLabel)->text(), QStringLiteral("Cancelando la descarga..."));
    EXPECT_FALSE(button(kCancelButton)->isVisible());
    EXPECT_TRUE(finder->isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(button(kConfirmButton)->isVisible(), 10000);
    EXPECT_EQ(label(kStatusLabel)->text(), QStringLiteral("Descarga cancelada"));
    EXPECT_TRUE(button(kCancelButton)->isVisible());
    // The cancelled update is still pending, and neither the image nor the version copy was
    // replaced.
    EXPECT_TRUE(finder->model().pendingUpdates()[1]);
    EXPECT_EQ(fileBytesOrMissing(app.filePath("Update/root.tar.gz")), QByteArray("old image"));
    EXPECT_EQ(fileBytesOrMissing(app.filePath("Update/version_ulka.txt")), QByteArray("1\r\n"));
    expectNothingClipped("update-finder-cancelled-es.png");
}

// Without a publisher key nothing is fetched, and the reason shows in full.
TEST_F(UpdateFinderTest, WithoutAPublisherKeyTheReasonIsShown)
{
    ScopedLanguage english(ScopedLanguage::English);
    ASSERT_TRUE(server.putFile("/actualizacionovk/version.txt", "2\r\n"));
    // With the key cleared, confirming ends in an error that quotes the settings entry in full.
    settings.publisherKey.clear();
    finder->setSettings(settings);
    finder->startUserUpdateCheck();
    QTRY_VERIFY_WITH_TIMEOUT(button(kConfirmButton)->isVisible(), 10000);
    button(kConfirmButton)->click();
    QTRY_VERIFY_WITH_TIMEOUT(button(kConfirmButton)->isVisible(), 10000);
    EXPECT_EQ(label(kStatusLabel)->text(),
              QStringLiteral("Update error: no publisher key is configured (publisherKey in settings.ini)"));
}

}  // namespace
