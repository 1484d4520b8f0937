#include "ui/app/StartUp.h"

#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "core/ScratchFolder.h"
#include "core/SharedPictures.h"
#include "core/StockIcons.h"
#include "core/StartupCommandLine.h"
#include "i18n/Translation.h"
#include "projectfile/LanguageSettingFile.h"
#include "ui/common/DarkStyle.h"
#include "ui/common/DeferredPolish.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/QtTranslations.h"
#include "ui/device/FirmwareUpdateWindow.h"
#include "ui/device/RemoteDesktopWindow.h"
#include "ui/device/TransferOperations.h"
#include "ui/device/TransferWindow.h"
#include "ui/device/UpdateFinderWindow.h"
#include "ui/editor/AboutWindow.h"
#include "ui/editor/CopyMoveRoomNodesWindow.h"
#include "ui/editor/EditorIcons.h"
#include "ui/editor/IconChooserWindow.h"
#include "ui/editor/IconImportWindow.h"
#include "ui/editor/IconRemovalWindow.h"
#include "ui/editor/IndividualAddressWindow.h"
#include "ui/editor/LanguagePass.h"
#include "ui/editor/LocationWindow.h"
#include "ui/editor/MainWindow.h"
#include "ui/editor/PaletteWindow.h"
#include "ui/editor/ScreenSaverWindow.h"
#include "ui/editor/SelectPlansRoomsWindow.h"
#include "ui/editor/SelectProjectWindow.h"
#include "ui/functions/AddressListWindow.h"
#include "ui/functions/AlarmsWindow.h"
#include "ui/functions/BusFilterWindow.h"
#include "ui/functions/DateTimeWindow.h"
#include "ui/functions/IntrusionWindow.h"
#include "ui/functions/LogicGatesWindow.h"
#include "ui/functions/PresenceSimulationWindow.h"
#include "ui/functions/SwipeActionsWindow.h"
#include "ui/functions/ThermostatEditorWindow.h"
#include "ui/functions/TimingsWindow.h"
#include "ui/objectconfig/PanelDesignerWindow.h"
#include "ui/scripts/MacrosWindow.h"
#include "ui/scripts/PollingWindow.h"
#include "ui/scripts/ScriptsWindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QThread>
#include <utility>

StartUp::StartUp(QStringList arguments)
    : arguments_(std::move(arguments)), state_(std::make_unique<ProjectState>())
{
}

StartUp::~StartUp()
{
    // The windows first (the main window frees the other 29), then the state.
    windows_ = Windows();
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
    createWindows();

    const QString openProblem = windows_.mainWindow->openStartupProject();
    if (!openProblem.isEmpty()) {
        // Go on as if no project had been named.
        startupProblem_ = openProblem;
        state_->startupProjectGiven = false;
        state_->startupProjectPath.clear();
        windows_.mainWindow->armStartTimer();
    }

    applyLanguageToWindows(windows_, *state_, editor_);
    windows_.mainWindow->showMaximized();
    if (!startupProblem_.isEmpty())
        showMessage(windows_.mainWindow, QMessageBox::Warning, startupProblem_, kStartupProjectMessageName);
}

void StartUp::readAndDrawAside()
{
    // On other cores while the start-up reads the settings and makes the
    // windows, which then find them ready.
    // The system's font list, read once for the run (the first text measured
    // waits for it): the longest single step of the start-up.
    fontsRead_ = std::async(std::launch::async, [] { QFontDatabase::families(); });
    prepareEditorIcons();
    SelectProjectWindow::preparePictures();
    SelectPlansRoomsWindow::preparePictures();
    QStringList stock;
    for (const StockIcon& icon : StockIcons::all())
        stock << stockIconPath(QLatin1String(icon.stem));
    for (const StockIcon& icon : StockIcons::chooserOnly())
        stock << stockIconPath(QLatin1String(icon.stem));
    SharedPictures::preload(stock);
    // The scratch folder is private to this run; nothing in the application
    // folder is cleared, as another running instance may be using it. Made
    // (after a sweep of the folders of killed runs) aside; its first user
    // waits for it.
    scratchFolderMade_ = std::async(std::launch::async, [] { ScratchFolder::path(); });
}

void StartUp::createWindows()
{
    ProjectState& state = *state_;
    auto* main = new MainWindow(state, editor_, settings_, windows_);
    mainWindow_.reset(main);
    windows_.mainWindow = main;
    // Showing a window polishes every control below it, and the 29 windows made
    // next are the main window's children: polished now, before they exist, it
    // leaves each of them to be polished when first shown.
    new DeferredPolish(main);
    main->ensurePolished();
    // The end of the run is the main window's closing (or Salir).
    // Only a running message loop is ended: QCoreApplication::exit() without one
    // would leave a quit pending that ends the next event loop at once.
    QObject::connect(main, &MainWindow::closed, main, [] {
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(0);
    });

    windows_.transferWindow = new TransferWindow(state, main);
    // The dump's compilations write into the program's compile log.
    windows_.transferWindow->setOperations(TransferOperations::standard(compileLog_.sink()));
    windows_.screenSaverWindow = new ScreenSaverWindow(state, main);
    windows_.iconChooserWindow = new IconChooserWindow(state, main);
    windows_.panelDesignerWindow = new PanelDesignerWindow(state, main);
    windows_.iconImportWindow = new IconImportWindow(state, main);
    windows_.alarmsWindow = new AlarmsWindow(state, main);
    windows_.intrusionWindow = new IntrusionWindow(state, main);
    windows_.presenceSimulationWindow = new PresenceSimulationWindow(state, main);
    windows_.iconRemovalWindow = new IconRemovalWindow(state, main);
    windows_.individualAddressWindow = new IndividualAddressWindow(state, main);
    windows_.aboutWindow = new AboutWindow(main);
    windows_.dateTimeWindow = new DateTimeWindow(state, main);
    windows_.macrosWindow = new MacrosWindow(state, main);
    windows_.firmwareUpdateWindow = new FirmwareUpdateWindow(state, main);
    windows_.thermostatEditorWindow = new ThermostatEditorWindow(state, editor_, main);
    windows_.swipeActionsWindow = new SwipeActionsWindow(state, main);
    windows_.paletteWindow = new PaletteWindow(state, main);
    windows_.scriptsWindow = new ScriptsWindow(state, compileLog_, main);
    windows_.busFilterWindow = new BusFilterWindow(state, main);
    windows_.updateFinderWindow = new UpdateFinderWindow(state, main);
    windows_.selectProjectWindow = new SelectProjectWindow(state, main);
    windows_.logicGatesWindow = new LogicGatesWindow(state, main);
    windows_.timingsWindow = new TimingsWindow(state, main);
    windows_.locationWindow = new LocationWindow(state, settings_.geolocationHost, main);
    windows_.addressListWindow = new AddressListWindow(state, main);
    windows_.pollingWindow = new PollingWindow(state, main);
    windows_.remoteDesktopWindow = new RemoteDesktopWindow(state, main);
    windows_.selectPlansRoomsWindow = new SelectPlansRoomsWindow(state, main);
    windows_.copyMoveRoomNodesWindow = new CopyMoveRoomNodesWindow(state, main);
    main->connectWindows();
    main->takeIconStrip();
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
