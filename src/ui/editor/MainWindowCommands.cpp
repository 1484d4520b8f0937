// The main window's project commands: New, Open, the start-up open, Save, Save
// as, Salir and closing, the language, the dump, the timers and the commands
// that open the other windows.
#include "ui/editor/MainWindow.h"
#include "ui/editor/MainWindowNames.h"

#include "core/AppPaths.h"
#include "core/AppSettings.h"
#include "core/CustomPanelObject.h"
#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "editor/EditingStateReset.h"
#include "editor/NewProjectReset.h"
#include "editor/PlanPaths.h"
#include "editor/PlanRenderer.h"
#include "i18n/Translation.h"
#include "projectfile/LanguageSettingFile.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectSaver.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/QtTranslations.h"
#include "ui/device/FirmwareUpdateWindow.h"
#include "ui/device/RemoteDesktopWindow.h"
#include "ui/device/TransferWindow.h"
#include "ui/device/UpdateFinderWindow.h"
#include "ui/editor/AboutWindow.h"
#include "ui/editor/IconPalette.h"
#include "ui/editor/IndividualAddressWindow.h"
#include "ui/editor/LanguagePass.h"
#include "ui/editor/LocationWindow.h"
#include "ui/editor/PaletteWindow.h"
#include "ui/editor/PlanCanvas.h"
#include "ui/editor/PropertyPanelInterface.h"
#include "ui/editor/ScreenSaverWindow.h"
#include "ui/editor/SelectPlansRoomsWindow.h"
#include "ui/editor/SelectProjectWindow.h"
#include "ui/editor/UserAsker.h"
#include "ui/functions/AlarmsWindow.h"
#include "ui/functions/BusFilterWindow.h"
#include "ui/functions/DateTimeWindow.h"
#include "ui/functions/IntrusionWindow.h"
#include "ui/functions/LogicGatesWindow.h"
#include "ui/functions/PresenceSimulationWindow.h"
#include "ui/functions/SwipeActionsWindow.h"
#include "ui/functions/TimingsWindow.h"
#include "ui/scripts/MacrosWindow.h"
#include "ui/scripts/PollingWindow.h"
#include "ui/scripts/ScriptsWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>
#include <exception>

using namespace MainWindowNames;

namespace {

const QString kProjectOpenFilter =
    QStringLiteral("Domvirel KNX (*.dknx);;Old project (*.vemtorknx)");
const QString kProjectSaveFilter = QStringLiteral("Domvirel KNX (*.dknx);;All files (*)");
const QString kProjectSuffix = QStringLiteral("dknx");

}  // namespace

QString MainWindow::projectDialogFolder() const
{
    const QString folder = PlanPaths::projectFolder(state_);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

// ---------------------------------------------------------------------------
// Save question and saving

bool MainWindow::askToSaveChanges()
{
    // Texts typed into the panel and not yet stored are changes too: Yes
    // stores them with the save, and a field the panel refuses stops the command.
    if (!state_.isModified() && !panel_->hasPendingEdits())
        return true;
    const QMessageBox::StandardButton answer =
        asker_->ask(this, translate("El proyecto ha cambiado. ¿Desea guardar los cambios realizados?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    switch (answer) {
    case QMessageBox::No:
        return true;
    case QMessageBox::Yes:
        // A cancelled or failed save stops the command: the changes are never dropped.
        return saveProject();
    default:
        return false;
    }
}

bool MainWindow::saveProjectFile(const QString& path)
{
    // The one place the main window writes the project (the callers have
    // committed the property panel): the modified flag is cleared only when
    // the file was written.
    ProjectSaver saver(state_);
    ProjectSaver::Result result;
    try {
        result = saver.saveAs(path);
    } catch (const std::exception& failure) {
        result.outcome = ProjectSaver::Outcome::Failed;
        result.errorMessage = QString::fromLocal8Bit(failure.what());
    }
    if (result.outcome != ProjectSaver::Outcome::Saved) {
        showErrorMessage(this, result.errorMessage.isEmpty() ? translate("Error inesperado") : result.errorMessage);
        return false;
    }
    setProjectCaption();
    reportMissingPictures(result.missingPictures);
    return true;
}

void MainWindow::setProjectCaption()
{
    // The file's path in brackets once the project has one; before that, the
    // caption New gives.
    if (state_.projectFilePath.isEmpty())
        setWindowTitle(QStringLiteral("QiVO KNX "));
    else
        setWindowTitle(QStringLiteral("QiVO KNX (") + state_.projectFilePath + QLatin1Char(')'));
}

bool MainWindow::saveProject()
{
    // Edits the panel refuses stop the save; it says which field is wrong.
    if (!panel_->commitPendingEdits())
        return false;
    if (state_.projectFilePath.isEmpty())
        return saveProjectAs();
    return saveProjectFile(state_.projectFilePath);
}

bool MainWindow::saveAfterTransfer(QString* errorMessage)
{
    // The transfer window's Save after a complete upload: the panel's edits
    // first, then the project's own file, as saveProject does; the transfer
    // window reports what went wrong, so nothing is shown here. Nothing may be
    // thrown back into the window's report of the finished upload.
    QString error;
    try {
        if (!panel_->commitPendingEdits()) {
            error = panel_->refusalMessage();
        } else {
            const ProjectSaver::Result result = ProjectSaver(state_).save();
            if (result.outcome == ProjectSaver::Outcome::Saved) {
                setProjectCaption();
                reportMissingPictures(result.missingPictures);
                return true;
            }
            error = result.outcome == ProjectSaver::Outcome::NeedsPath
                        ? translate("Debe guardar cambios antes de volcar el projecto")
                        : result.errorMessage;
        }
    } catch (const std::exception& failure) {
        error = QString::fromLocal8Bit(failure.what());
    } catch (...) {
    }
    if (errorMessage)
        *errorMessage = error.isEmpty() ? translate("Error inesperado") : error;
    return false;
}

bool MainWindow::saveProjectAs()
{
    // The file gets what the panel shows.
    if (!panel_->commitPendingEdits())
        return false;
    const QString proposed =
        state_.projectFilePath.isEmpty() ? QString() : QFileInfo(state_.projectFilePath).fileName();
    QString path = asker_->chooseSaveFile(this, projectDialogFolder(), kProjectSaveFilter, kProjectSuffix, proposed);
    if (path.isEmpty())
        return false;
    // Open looks for ".dknx": a name typed without an extension gets it.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + kProjectSuffix;
    if (!saveProjectFile(path))
        return false;
    showAndRedrawPlan();
    return true;
}

// ---------------------------------------------------------------------------
// New, Open and the start-up open

bool MainWindow::newProject()
{
    if (!askToSaveChanges())
        return false;
    panel_->clearPropertyPanel();  // saved or given up by the answer above
    resetForNewProject(state_, editor_);
    emit projectReplaced();
    panel_->fillGroupAddressCombos();
    iconPalette_->rebuildImportedIcons();
    setProjectCaption();
    showAndRedrawPlan();
    openModal(windows_.selectProjectWindow());
    return true;
}

bool MainWindow::openProject()
{
    if (!askToSaveChanges())
        return false;
    const QString file = asker_->chooseOpenFile(this, projectDialogFolder(), kProjectOpenFilter);
    if (file.isEmpty())
        return false;

    QString error;
    QStringList leftOut;
    QStringList notices;
    bool opened = false;
    try {
        opened = ProjectFile().open(state_, file, &error, &leftOut, &notices);
    } catch (const std::exception& failure) {
        error = QString::fromLocal8Bit(failure.what());
    }
    if (!opened) {
        // The project on screen stays as it was, with its own file path and
        // the panel's pending edits.
        showErrorMessage(this, error.isEmpty() ? translate("Error inesperado") : error);
        return false;
    }
    state_.projectFilePath = file;
    panel_->clearPropertyPanel();  // its edits belonged to the project just replaced
    afterProjectLoaded(true);
    reportLeftOutEntries(leftOut);
    reportOpeningNotices(notices);
    return true;
}

QString MainWindow::openStartupProject()
{
    const QString path = state_.startupProjectPath;
    if (path.isEmpty())
        return QString();

    QString problem;
    try {
        QString error;
        QStringList leftOut;
        QStringList notices;
        if (ProjectFile().open(state_, path, &error, &leftOut, &notices)) {
            state_.projectFilePath = path;
            panel_->clearPropertyPanel();
            afterProjectLoaded(false);
            reportLeftOutEntries(leftOut);
            reportOpeningNotices(notices);
        } else {
            problem =
                !error.isEmpty() ? error : translate("No se ha podido abrir el proyecto \"%1\".").arg(path);
        }
    } catch (const std::exception& failure) {
        problem = translate("No se ha podido abrir el proyecto \"%1\".").arg(path) + QLatin1Char('\n') +
                  QString::fromLocal8Bit(failure.what());
    } catch (...) {
        problem = translate("No se ha podido abrir el proyecto \"%1\".").arg(path);
    }
    if (!problem.isEmpty())
        state_.projectFilePath.clear();  // a later Save must not write over the file it could not read
    return problem;
}

void MainWindow::afterProjectLoaded(bool fromMenu)
{
    setProjectCaption();
    forgetEditingState(state_, editor_);
    emit projectReplaced();
    editor_.currentPlan = 0;
    editor_.statusBarSelected = false;
    showAndRedrawPlan();
    panel_->fillGroupAddressCombos();
    iconPalette_->rebuildImportedIcons();
    syncGridControls();

    // The kind read from the file: the switches ask nothing, as the flags already match.
    if (state_.lumiqProject == 1) {
        // Switches the status-bar clock on whatever the file's mode: a later
        // change to the alternating mode must find it running.
        switchToLumiq();
    } else if (state_.yatuProject && fromMenu) {
        roomsPanel_->hide();
        roomPicturePanel_->hide();
        canvas_->hide();
        openModal(windows_.selectPlansRoomsWindow());
    } else if (state_.yatuProject) {
        // Without dialogs the door-phone project keeps its kind and rooms flag.
        switchToDoorPhone();
    } else {
        switchToPlanPanel();
    }
    state_.clearModified();
    updateStatusBar();
}

void MainWindow::syncGridControls()
{
    {
        const QSignalBlocker blocker(gridCheck_);
        gridCheck_->setChecked(state_.gridEnabled);
    }
    gridStepPanel_->setVisible(state_.gridEnabled && gridCheck_->isVisibleTo(this));
    const int item = gridStepChooser_->findText(QString::number(state_.gridSize));
    if (item >= 0) {
        const QSignalBlocker blocker(gridStepChooser_);
        gridStepChooser_->setCurrentIndex(item);
    }
}

// ---------------------------------------------------------------------------
// Salir and closing

void MainWindow::quitProgram()
{
    // Unsaved changes are asked about, as when the window closes.
    if (!askToSaveChanges())
        return;
    emit closed();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!askToSaveChanges()) {
        event->ignore();
        return;
    }
    for (auto& object : state_.objects)
        if (auto* panel = dynamic_cast<CustomPanelObject*>(object.get()))
            panel->Elements.clear();
    state_.objects.clear();
    state_.selectedObject = -1;
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

// ---------------------------------------------------------------------------
// Language

void MainWindow::switchToSpanish()
{
    chooseLanguage(0);
}

void MainWindow::switchToEnglish()
{
    chooseLanguage(1);
}

void MainWindow::chooseLanguage(int language)
{
    setLanguageIndex(language);
    QtTranslations::apply(language);
    applyLanguageToWindows(windows_, state_, editor_);
    markLanguageMenu();
    retranslateOwnTexts();
    QString error;
    if (!LanguageSettingFile().save(&error))
        showErrorMessage(this, error);
}

void MainWindow::markLanguageMenu()
{
    const bool english = languageIndex() != 0;
    if (auto* spanish = findChild<QAction*>(QLatin1String(kSpanishItem)))
        spanish->setChecked(!english);
    if (auto* englishItem = findChild<QAction*>(QLatin1String(kEnglishItem)))
        englishItem->setChecked(english);
}

// ---------------------------------------------------------------------------
// Dump and the other windows

void MainWindow::showInformation(const QString& text, const char* objectName)
{
    showMessage(this, QMessageBox::Information, text, objectName);
}

void MainWindow::reportLeftOutEntries(const QStringList& leftOut)
{
    if (leftOut.isEmpty())
        return;
    // A hostile archive may hold thousands of names: the box names the first few.
    constexpr int kNamed = 20;
    QString text = translate("El proyecto se ha abierto sin estas entradas de su archivo:") + QLatin1Char('\n') +
                   leftOut.mid(0, kNamed).join(QLatin1Char('\n'));
    if (leftOut.size() > kNamed)
        text += QLatin1Char('\n') + translate("y %1 más").arg(leftOut.size() - kNamed);
    showMessage(this, QMessageBox::Warning, text, kLeftOutEntriesMessage);
}

void MainWindow::reportOpeningNotices(const QStringList& notices)
{
    if (!notices.isEmpty())
        showMessage(this, QMessageBox::Warning, notices.join(QLatin1Char('\n')), kOpeningNoticesMessage);
}

void MainWindow::reportMissingPictures(const QStringList& missing)
{
    if (missing.isEmpty())
        return;
    // A project has at most 100 plans: every one is named.
    showMessage(this, QMessageBox::Warning,
                translate("El proyecto se ha guardado sin estas imágenes:") + QLatin1Char('\n') +
                    missing.join(QLatin1Char('\n')),
                kMissingPicturesMessage);
}

bool MainWindow::requireSavedProject(const QString& refusal)
{
    if (!state_.projectFilePath.isEmpty())
        return true;
    showInformation(refusal, kProjectNotSavedMessage);
    return false;
}

void MainWindow::openModal(QDialog* dialog, std::function<void()> afterClose)
{
    if (!dialog)
        return;
    if (afterClose)
        connect(dialog, &QDialog::finished, this, guarded(this, std::move(afterClose)), Qt::SingleShotConnection);
    // Modal for the user, but the event loop goes on: nothing waits for the answer.
    dialog->open();
}

void MainWindow::showWindow(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::transferToPanel()
{
    // A never-saved project cannot be dumped at all: that is said first, before
    // any field of the panel. Unsaved changes of a project that has a file do
    // not block the dump.
    if (!requireSavedProject(translate("Debe guardar cambios antes de volcar el projecto")))
        return;
    // The panel shows what the panel on the wall will get: its pending edits
    // go into the project before the package is built (and the Save after the
    // upload writes what was sent). Edits it refuses stop the dump; it says
    // which field is wrong.
    if (!panel_->commitPendingEdits())
        return;
    if (TransferWindow* transfer = windows_.transferWindow())
        transfer->showForTransfer();
}

void MainWindow::showTechnicalAlarmsWindow()
{
    if (requireSavedProject(translate("Guarde el proyecto para hacer cambios en este apartado")))
        openModal(windows_.alarmsWindow());
}

void MainWindow::showIntrusionWindow()
{
    if (requireSavedProject(translate("Guarde el proyecto para hacer cambios en este apartado")))
        openModal(windows_.intrusionWindow());
}

void MainWindow::showPresenceSimulationWindow()
{
    if (requireSavedProject(translate("Guarde el proyecto para hacer cambios en este apartado")))
        openModal(windows_.presenceSimulationWindow());
}

void MainWindow::showScreenSaverWindow()
{
    if (requireSavedProject(translate("Debe guardar cambios antes de configurar el salvapantallas")))
        openModal(windows_.screenSaverWindow());
}

void MainWindow::showIndividualAddressWindow()
{
    roomsBackground_->hide();
    openModal(windows_.individualAddressWindow());
}

void MainWindow::showDateTimeWindow()
{
    openModal(windows_.dateTimeWindow());
}

void MainWindow::showLocationWindow()
{
    showWindow(windows_.locationWindow());
}

void MainWindow::showMacrosWindow()
{
    openModal(windows_.macrosWindow());
}

void MainWindow::showTimingsWindow()
{
    showWindow(windows_.timingsWindow());
}

void MainWindow::showLogicGatesWindow()
{
    showWindow(windows_.logicGatesWindow());
}

void MainWindow::showScriptsWindow()
{
    openModal(windows_.scriptsWindow());
}

void MainWindow::showFilterWindow()
{
    openModal(windows_.busFilterWindow());
}

void MainWindow::showPollingWindow()
{
    openModal(windows_.pollingWindow());
}

void MainWindow::showFirmwareUpdateWindow()
{
    openModal(windows_.firmwareUpdateWindow());
}

void MainWindow::showRemoteDesktopWindow()
{
    openModal(windows_.remoteDesktopWindow());
}

void MainWindow::showPaletteWindow()
{
    showWindow(windows_.paletteWindow());
}

void MainWindow::showDefaultActionWindow()
{
    openModal(windows_.swipeActionsWindow());
}

void MainWindow::showAboutWindow()
{
    showWindow(windows_.aboutWindow());
}

void MainWindow::openHelpPage()
{
    // The page is a setting; only web addresses are opened.
    const QUrl page(settings_.productPage.trimmed());
    if (!page.isValid() || (page.scheme() != QLatin1String("http") && page.scheme() != QLatin1String("https")))
        return;
    QDesktopServices::openUrl(page);
}

void MainWindow::checkForUpdates()
{
    updateCheckTimer_->stop();
    windows_.startUserUpdateCheck();
}

// ---------------------------------------------------------------------------
// Timers

void MainWindow::startWithNewProject()
{
    startTimer_->stop();
    editor_.projectKindChosen = false;
    // New stopped by the save question leaves the project and its kind in
    // force: a later kind switch must still ask and empty it.
    if (!newProject())
        editor_.projectKindChosen = true;
}

void MainWindow::checkForUpdatesOnce()
{
    updateCheckTimer_->stop();
    windows_.startUpdateCheck();
}

void MainWindow::showPendingUpdates()
{
    // The update finder waits until the project kind has been chosen.
    if (auto* kinds = windows_.ifBuilt<SelectProjectWindow>(); kinds && kinds->isVisible())
        return;
    pendingUpdatesTimer_->stop();
    showWindow(windows_.updateFinderWindow());
}

void MainWindow::redrawLumiqClock()
{
    if (state_.lumiqProject != 1)
        return;
    renderer_->lumiq().drawStatusBarPreview();
    refreshCanvas();
}
