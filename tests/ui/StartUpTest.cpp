// The start-up in this process, with real windows on the offscreen platform.
#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "ui/app/StartUp.h"
#include "ui/app/Windows.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/MainLook.h"
#include "ui/editor/AboutWindow.h"
#include "ui/editor/AboutWindowNames.h"
#include "ui/editor/MainWindow.h"
#include "ui/editor/MainWindowNames.h"
#include "support/FileBytes.h"
#include "support/UserInput.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <stdexcept>

namespace {

// Expected objectName of each window, in the order Windows::all() returns them; the first test
// compares entry i with window i. The array is sized by Windows::kCount, so listing more names
// than that fails to compile.
const char* const kUnitsInOrder[Windows::kCount] = {
    "MainWindow",
    "FTPWindow",
    "SalvapantallasWindow",
    "SeleccionIconoWindow",
    "ConfiguradorLibreWindow",
    "ImportarIconoWindow",
    "AlarmasWindow",
    "IntrusionWindow",
    "SimulacionPresenciaWindow",
    "BorrarIconoWindow",
    "DirFisicaUlka",
    "AboutWindow",
    "FechaHoraWindow",
    "MacrosWindow",
    "UpdateWindow",
    "TermostatoKNXWindow",
    "AccionDefecto",
    "PaletteWindow",
    "ScriptsWindow",
    "FilterWindow",
    "UpdateFinder",
    "SelectProjectWindow",
    "PuertasLogicasWindow",
    "TemposWindow",
    "Geolocation",
    "ListWindow",
    "PollingWindow",
    "RemoteDesktopWindow",
    "SelectPlansRoomsWindow",
    "CopyMoveRoomNodesWindow",
};

// Each test runs against its own application folder; the files it needs are
// written there first.
class StartUpTest : public ::testing::Test {
protected:
    // Saves the process-wide application folder before pointing it at this test's temporary
    // folder, so TearDown can put it back for the tests that follow.
    void SetUp() override
    {
        ASSERT_TRUE(appFolder.isValid());
        previousAppDir = appDir();
        setAppDir(appFolder.path());
    }
    void TearDown() override
    {
        // Message boxes a test left standing are closed before the folder is restored, so none
        // carries over into the next test.
        closeTopLevelMessageBoxes();
        setAppDir(previousAppDir);
    }

    // Writes into the temporary application folder. Tests use the returned path directly, for
    // example as a command-line project for StartUp.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        return writeFileBytes(appFolder.filePath(name), bytes);
    }

    // Runs the message loop while `action` runs from inside it; a guard ends a
    // loop that would otherwise never end, and the test then fails.
    int runLoop(StartUp& startUp, const std::function<void()>& action)
    {
        // Set only by the guard's timeout, which lets the EXPECT below tell a hung loop apart from
        // one that the action ended.
        bool guardFired = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            guardFired = true;
            QCoreApplication::exit(1);
        });
        // After 20 s the guard exits the loop with code 1, so a test whose action never ends the
        // loop fails instead of blocking the run.
        guard.start(20000);
        // A 0 ms single shot is delivered only once exec() below has started the loop, so the
        // action runs from inside it. Because the main window is the context object, Qt drops the
        // call if that window is gone first.
        QTimer::singleShot(0, startUp.windows().mainWindow(), action);
        // The loop's exit code: 0 when the action ended it normally, 1 when the guard ended it.
        const int code = startUp.exec();
        EXPECT_FALSE(guardFired) << "the message loop did not end";
        return code;
    }

    static QMessageBox* startupMessage(const StartUp& startUp)
    {
        // Looked up by object name among the main window's children; nullptr means no start-up
        // problem was reported.
        return startUp.windows().mainWindow()->findChild<QMessageBox*>(kStartupProjectMessageName);
    }

    // QTemporaryDir deletes the folder and everything written into it when the fixture is
    // destroyed at the end of each test.
    QTemporaryDir appFolder;
    QString previousAppDir;
};

TEST_F(StartUpTest, BuildsTheMainWindowOnlyTheOthersWhenAskedAndEndsWhenTheMainWindowCloses)
{
    // An empty argument list means no project was given on the command line.
    StartUp startUp({});
    startUp.start();
    // The other 29 wait until they are first asked for.
    EXPECT_EQ(startUp.windows().builtWindows(), std::vector<QWidget*>{startUp.windows().mainWindow()});

    // Unlike builtWindows(), all() hands back a non-null window for every slot, so the windows
    // that were still waiting exist once it returns.
    const std::vector<QWidget*> windows = startUp.windows().all();
    ASSERT_EQ(windows.size(), size_t(Windows::kCount));
    for (int i = 0; i < Windows::kCount; ++i) {
        ASSERT_NE(windows[i], nullptr) << i;
        EXPECT_EQ(windows[i]->objectName(), kUnitsInOrder[i]) << i;
        EXPECT_TRUE(windows[i]->isWindow()) << kUnitsInOrder[i];
        // Every window except the main one is a top-level window whose parent is the main window,
        // and none of them is shown at start.
        if (i > 0) {
            EXPECT_EQ(windows[i]->parentWidget(), windows[0]) << kUnitsInOrder[i];
            EXPECT_FALSE(windows[i]->isVisible()) << kUnitsInOrder[i];
        }
    }
    MainWindow* mainWindow = startUp.windows().mainWindow();
    EXPECT_TRUE(mainWindow->isVisible());
    // With no project loaded the title is just ".".
    EXPECT_EQ(mainWindow->windowTitle(), ".");
    EXPECT_EQ(startupMessage(startUp), nullptr);
    EXPECT_TRUE(startUp.startupProblem().isEmpty());

    // The state as the first command finds it.
    const ProjectState& state = startUp.state();
    EXPECT_FALSE(state.startupProjectGiven);
    // The macro and timing tables start with every byte set to 0xFF.
    EXPECT_TRUE(
        std::all_of(state.macroTable.begin(), state.macroTable.end(), [](auto b) { return b == 0xFF; }));
    EXPECT_TRUE(
        std::all_of(state.timingTable.begin(), state.timingTable.end(), [](auto b) { return b == 0xFF; }));
    // Each logic-gate record starts with the bytes 0 then 1; the rest of each record is not
    // checked here.
    for (int r = 0; r < ProjectState::kLogicGateRecords; ++r) {
        EXPECT_EQ(state.logicGateTable[r * ProjectState::kLogicGateRecordSize], 0);
        EXPECT_EQ(state.logicGateTable[r * ProjectState::kLogicGateRecordSize + 1], 1);
    }
    EXPECT_EQ(state.gridSize, 10);
    // One empty entry for each of the 100 plans, both for image paths and for names.
    EXPECT_EQ(state.planImagePaths, std::vector<QString>(100));
    EXPECT_EQ(state.planNames, std::vector<QString>(100));
    EXPECT_EQ(state.selectedObject, -1);
    EXPECT_TRUE(state.projectFilePath.isEmpty());
    // Still true at start; the start timer's tick clears it, as
    // StartTimerTickRunsNewWithNoKindChosen shows.
    EXPECT_TRUE(startUp.editor().projectKindChosen);

    // Without a project, New follows about a second after the loop starts.
    EXPECT_TRUE(mainWindow->findChild<QTimer*>(MainWindowNames::kStartTimer)->isActive());
    EXPECT_TRUE(mainWindow->findChild<QTimer*>(MainWindowNames::kStartTimer)->isSingleShot());
    EXPECT_EQ(mainWindow->findChild<QTimer*>(MainWindowNames::kStartTimer)->interval(), 1000);
    // The update check is armed at start, while the pending-updates and clock timers stay idle.
    EXPECT_TRUE(mainWindow->findChild<QTimer*>(MainWindowNames::kUpdateCheckTimer)->isActive());
    EXPECT_FALSE(mainWindow->findChild<QTimer*>(MainWindowNames::kPendingUpdatesTimer)->isActive());
    EXPECT_FALSE(mainWindow->findChild<QTimer*>(MainWindowNames::kClockTimer)->isActive());

    // Closing the main window ends the loop with code 0, before the start timer's one-second tick
    // matters.
    EXPECT_EQ(runLoop(startUp, [mainWindow] { mainWindow->close(); }), 0);
    EXPECT_FALSE(mainWindow->isVisible());
}

// The controls of the windows the main window owns are polished, and take the
// main look, when their window is first shown rather than all at start-up.
TEST_F(StartUpTest, OwnedWindowsArePolishedWithTheMainLookWhenFirstShown)
{
    StartUp startUp({});
    startUp.start();
    // Lets the events queued by start() run, so the unpolished state checked below is the state
    // after start-up has settled.
    QApplication::processEvents();
    // Index 2 is "SalvapantallasWindow" in kUnitsInOrder.
    QWidget* owned = startUp.windows().all()[2];
    auto* button = owned->findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->testAttribute(Qt::WA_WState_Polished));
    EXPECT_TRUE(button->styleSheet().isEmpty());

    // Showing the window is what triggers the polish and the style sheet, both checked after the
    // events run.
    owned->show();
    QApplication::processEvents();
    EXPECT_TRUE(button->testAttribute(Qt::WA_WState_Polished));
    EXPECT_EQ(button->styleSheet(), MainLook::toolButtonRules());
    owned->hide();
}

TEST_F(StartUpTest, SettingsSwitchOffTheStartDialogAndTheUpdateCheck)
{
    // Written before StartUp is built so that start() reads them. config.ini uses CRLF line
    // endings and a [CtrlValues] section; settings.ini has no section header.
    writeFile("config.ini", "[CtrlValues]\r\nshow_advice_on_startup=0\r\n");
    writeFile("settings.ini", "automaticUpdateCheck=false\n");
    StartUp startUp({});
    startUp.start();
    EXPECT_EQ(startUp.state().showAdviceOnStartup, 0);
    // With the advice switched off, the start timer is not armed; with the automatic check
    // switched off, the update-check timer is not armed either.
    EXPECT_FALSE(startUp.windows().mainWindow()->findChild<QTimer*>(MainWindowNames::kStartTimer)->isActive());
    EXPECT_FALSE(startUp.windows().mainWindow()->findChild<QTimer*>(MainWindowNames::kUpdateCheckTimer)->isActive());
    EXPECT_FALSE(startUp.settings().automaticUpdateCheck);
}

TEST_F(StartUpTest, StartTimerTickRunsNewWithNoKindChosen)
{
    StartUp startUp({});
    startUp.start();
    MainWindow* mainWindow = startUp.windows().mainWindow();
    // Calls the start timer's handler directly instead of waiting a second. It stops the timer and
    // leaves the project kind unchosen.
    mainWindow->startWithNewProject();
    EXPECT_FALSE(mainWindow->findChild<QTimer*>(MainWindowNames::kStartTimer)->isActive());
    EXPECT_FALSE(startUp.editor().projectKindChosen);
}

// An unusable project on the command line is reported to the user, and the
// program starts as without a project.
TEST_F(StartUpTest, UnusableProjectIsReportedAndTheProgramStartsWithoutIt)
{
    // A directory carrying the project extension, one of the four unusable cases below alongside a
    // missing file, a zero-byte file and a one-byte file.
    QDir(appFolder.path()).mkdir("folder.dknx");
    const QString cases[] = {
        appFolder.filePath("missing.dknx"),
        writeFile("empty.dknx", ""),
        writeFile("one-byte.dknx", "P"),
        appFolder.filePath("folder.dknx"),
    };
    for (const QString& path : cases) {
        // Each case gets a fresh StartUp, so no state is carried from one case to the next.
        StartUp startUp({path});
        startUp.start();
        MainWindow* mainWindow = startUp.windows().mainWindow();
        EXPECT_TRUE(mainWindow->isVisible()) << path.toStdString();
        QMessageBox* message = startupMessage(startUp);
        ASSERT_NE(message, nullptr) << path.toStdString();
        EXPECT_TRUE(message->isVisible());
        // The report is not modal, so the loop can still run and the main window can still be
        // closed.
        EXPECT_FALSE(message->isModal());
        EXPECT_TRUE(message->text().contains(path)) << message->text().toStdString();
        EXPECT_FALSE(startUp.state().startupProjectGiven);
        EXPECT_TRUE(startUp.state().projectFilePath.isEmpty());
        // After a failed project the program behaves as if started without one, so the start timer
        // is still armed.
        EXPECT_TRUE(mainWindow->findChild<QTimer*>(MainWindowNames::kStartTimer)->isActive());
        EXPECT_EQ(runLoop(startUp, [mainWindow] { mainWindow->close(); }), 0);
    }
}

TEST_F(StartUpTest, ProjectTheReaderRejectsLeavesNoFilePathToSaveOver)
{
    // The file begins with the zip local-header signature, so it is taken for a zipped project,
    // but the rest is not a valid archive.
    const QString path = writeFile("broken.dknx", QByteArrayLiteral("PK\x03\x04 not really a zip"));
    // Only the first argument is taken as the project; the extra one changes nothing checked here.
    StartUp startUp({path, "ignored"});
    startUp.start();
    EXPECT_TRUE(startUp.state().startupProjectZipped);
    // Because the reader rejected the file, no path is kept, so a later save cannot write over the
    // broken file.
    EXPECT_TRUE(startUp.state().projectFilePath.isEmpty());
    EXPECT_EQ(startUp.windows().mainWindow()->windowTitle(), ".");
    ASSERT_NE(startupMessage(startUp), nullptr);
    EXPECT_FALSE(startUp.startupProblem().isEmpty());
    EXPECT_TRUE(startUp.windows().mainWindow()->findChild<QTimer*>(MainWindowNames::kStartTimer)->isActive());
}

TEST_F(StartUpTest, SalirEndsTheLoopWithoutClosingTheWindow)
{
    StartUp startUp({});
    startUp.start();
    MainWindow* mainWindow = startUp.windows().mainWindow();
    // The quit menu item, found by its object name.
    auto* salir = mainWindow->findChild<QAction*>(MainWindowNames::kQuitItem);
    ASSERT_NE(salir, nullptr);
    // Triggering it ends the loop with code 0 but leaves the main window visible, unlike closing
    // the window.
    EXPECT_EQ(runLoop(startUp, [salir] { salir->trigger(); }), 0);
    EXPECT_TRUE(mainWindow->isVisible());
}

TEST_F(StartUpTest, HelpMenuShowsTheAboutWindowWithoutBlocking)
{
    // A 300×90 half-transparent picture saved as Resources/logo.png in the temporary application
    // folder; the About window's logo is compared against it below.
    QImage picture(300, 90, QImage::Format_ARGB32);
    picture.fill(QColor(250, 170, 50, 200));
    ASSERT_TRUE(QDir(appFolder.path()).mkpath(QStringLiteral("Resources")));
    ASSERT_TRUE(picture.save(resourcePath(QStringLiteral("logo.png"))));
    StartUp startUp({});
    startUp.start();
    MainWindow* mainWindow = startUp.windows().mainWindow();
    AboutWindow* about = startUp.windows().aboutWindow();
    auto* item = mainWindow->findChild<QAction*>(MainWindowNames::kAboutItem);
    ASSERT_NE(item, nullptr);
    // Returns at once because the About window is shown without a modal loop, as the next checks
    // confirm.
    item->trigger();

    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(about->windowTitle(), "About QIVO KNX");
    EXPECT_TRUE(about->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(about->size(), QSize(414, 216));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_EQ(about->palette().color(QPalette::Window), QColor(0, 50, 119));  // 7811584 as 0x00BBGGRR
    // The About window is centred over the main window's frame.
    EXPECT_EQ(about->frameGeometry().center(), mainWindow->frameGeometry().center());

    auto* logo = about->findChild<QLabel*>(AboutWindowNames::kLogo);
    ASSERT_NE(logo, nullptr);
    // The label is 320×104 while the image matches the 300×90 picture exactly, so the picture is
    // shown unscaled.
    EXPECT_EQ(logo->geometry(), QRect(0, 32, 320, 104));
    // The picture as the resource file holds it, read by the time the window shows.
    EXPECT_EQ(logo->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), picture);
    auto* version = about->findChild<QLabel*>(AboutWindowNames::kVersion);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "v1.6");
    EXPECT_EQ(version->geometry(), QRect(216, 178, 186, 29));
    EXPECT_TRUE(version->alignment() & Qt::AlignRight);
    EXPECT_EQ(version->font().pixelSize(), 16);
}

TEST(GuardedHandler, ExceptionBecomesAMessageAndGoesNoFurther)
{
    QWidget owner;
    // runGuarded returns true when the callable returns normally, and no error box is created.
    EXPECT_TRUE(runGuarded(&owner, [] {}));
    EXPECT_EQ(owner.findChild<QMessageBox*>(kErrorMessageBoxName), nullptr);

    // An exception makes it return false instead of propagating; the exception's what() text
    // becomes the text of a non-modal box owned by `owner`.
    EXPECT_FALSE(runGuarded(&owner, [] { throw std::runtime_error("disk full"); }));
    auto* box = owner.findChild<QMessageBox*>(kErrorMessageBoxName);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "disk full");
    EXPECT_FALSE(box->isModal());
    box->close();

    // Through a signal connection, as handlers are wired.
    QAction action(&owner);
    int runs = 0;
    // guarded() wraps the callable as a slot. Even a thrown int, which is not a std::exception, is
    // caught, so trigger() below does not throw and the handler still runs exactly once.
    QObject::connect(&action, &QAction::triggered, &owner, guarded(&owner, [&] {
        ++runs;
        throw 42;
    }));
    EXPECT_NO_THROW(action.trigger());
    EXPECT_EQ(runs, 1);
    EXPECT_NE(owner.findChild<QMessageBox*>(kErrorMessageBoxName), nullptr);
}

}  // namespace
