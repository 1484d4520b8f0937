#include "ui/app/StartUp.h"

#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "core/ScratchFolder.h"
#include "core/StartupCommandLine.h"
#include "i18n/Translation.h"
#include "projectfile/LanguageSettingFile.h"
#include "ui/common/DarkStyle.h"
#include "ui/common/DeferredPolish.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/QtTranslations.h"
#include "ui/editor/KindPictures.h"
#include "ui/editor/LanguagePass.h"
#include "ui/editor/MainWindow.h"
#include "ui/editor/SelectProjectWindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <utility>

namespace {

// Well within the second before the project-kind dialog shows, and after the
// main window's first frame.
constexpr int kKindPicturesDelayMs = 200;

}  // namespace

StartUp::StartUp(QStringList arguments)
    : arguments_(std::move(arguments)),
      state_(std::make_unique<ProjectState>()),
      windows_(*state_, editor_, settings_, compileLog_)
{
}

StartUp::~StartUp()
{
    // The pictures drawn aside end before the application object goes.
    finishKindPictures();
    // The windows first (the main window frees the others), then the state.
    windows_.close();
    mainWindow_.reset();
}

void StartUp::start()
{
    readAndDrawAside();
    // The language comes first, so that every text from here on, the message
    // about a project that cannot be opened included, is in the user's language.
    buildTranslations();
    LanguageSettingFile().load();
    QtTranslations::apply(languageIndex());
    startupProblem_ = takeStartupProject(*state_, arguments_);
    settings_ = AppSettings::load(appDir());
    applyDarkStyle();
    createMainWindow();

    const QString openProblem = windows_.mainWindow()->openStartupProject();
    if (!openProblem.isEmpty()) {
        // Go on as if no project had been named.
        startupProblem_ = openProblem;
        state_->startupProjectGiven = false;
        state_->startupProjectPath.clear();
        windows_.mainWindow()->armStartTimer();
    }

    applyLanguageToWindows(windows_, *state_, editor_);
    windows_.mainWindow()->showMaximized();
    // The project-kind dialog's pictures are first shown a second after
    // start-up: drawn aside once the main window is up, they keep off the
    // cores the start-up itself uses.
    QTimer::singleShot(kKindPicturesDelayMs, windows_.mainWindow(), [] { SelectProjectWindow::preparePictures(); });
    if (!startupProblem_.isEmpty())
        showMessage(windows_.mainWindow(), QMessageBox::Warning, startupProblem_, kStartupProjectMessageName);
}

void StartUp::readAndDrawAside()
{
    // On other cores while the start-up reads the settings and makes the
    // main window, which then finds them ready. Only what the main window
    // shows: the other windows, built when first opened, read and draw their
    // own pictures then.
    // The system's font list, read once for the run (the first text measured
    // waits for it): the longest single step of the start-up.
    fontsRead_ = std::async(std::launch::async, [] { QFontDatabase::families(); });
    // The scratch folder is private to this run; nothing in the application
    // folder is cleared, as another running instance may be using it. Made
    // (after a sweep of the folders of killed runs) aside; its first user
    // waits for it.
    scratchFolderMade_ = std::async(std::launch::async, [] { ScratchFolder::path(); });
}

void StartUp::createMainWindow()
{
    auto* main = new MainWindow(*state_, editor_, settings_, windows_);
    mainWindow_.reset(main);
    windows_.setMainWindow(main);
    // Showing a window polishes every control below it, and the windows built
    // later are the main window's children: polished now, before they exist,
    // it leaves each of them to be polished when first shown.
    new DeferredPolish(main);
    main->ensurePolished();
    // The end of the run is the main window's closing (or Salir).
    // Only a running message loop is ended: QCoreApplication::exit() without one
    // would leave a quit pending that ends the next event loop at once.
    QObject::connect(main, &MainWindow::closed, main, [] {
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(0);
    });
}

int StartUp::exec()
{
    try {
        QApplication::exec();
    } catch (...) {
        // Whatever escapes the message loop ends the run quietly.
    }
    return 0;
}
