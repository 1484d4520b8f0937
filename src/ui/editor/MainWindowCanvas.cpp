// The canvas side of the main window: plans and pages, the grid, the mouse on
// the canvas, placing from the palette, the canvas popup and the icons and
// themes of the "Entorno" menu. The work itself is the editor core's; the
// window forwards the user's actions and shows what the core painted.
#include "ui/editor/MainWindow.h"
#include "ui/editor/MainWindowNames.h"

#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/PictureLoader.h"
#include "core/ProjectState.h"
#include "editor/ImportedIconList.h"
#include "editor/LumiqPagePainter.h"
#include "editor/PlacementController.h"
#include "editor/PlanBackgroundLoader.h"
#include "editor/PlanNavigator.h"
#include "editor/PlanRenderer.h"
#include "i18n/Translation.h"
#include "projectfile/ProjectFile.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RuleOutcomeDisplay.h"
#include "ui/editor/IconChooserWindow.h"
#include "ui/editor/IconImportWindow.h"
#include "ui/editor/IconPalette.h"
#include "ui/editor/IconRemovalWindow.h"
#include "ui/editor/PaletteWindow.h"
#include "ui/editor/PlanCanvas.h"
#include "ui/editor/ScreenSaverWindow.h"
#include "ui/editor/UserAsker.h"
#include "ui/objectconfig/PanelDesignerWindow.h"
#include "ui/objectconfig/PropertyPanel.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>

using namespace MainWindowNames;

namespace {

// File-dialog filter for plan background pictures; loadPlanBackground passes it to the asker.
const QString kPictureFilter = QStringLiteral("JPEG, BMP, PNG (*.jpg *.jpeg *.bmp *.png)");

}  // namespace

// ---------------------------------------------------------------------------
// Showing what the core painted

void MainWindow::applyOutcome(const EditOutcome& outcome)
{
    // Plan widgets are set before the canvas is refreshed, so the empty-plan hint placed by
    // refreshCanvas sees the rooms panel and canvas visibility the new plan needs; showing a plan
    // always refreshes, even when canvasChanged is false.
    if (outcome.planShown)
        applyShownPlan(outcome.shown);
    if (outcome.planShown || outcome.canvasChanged)
        refreshCanvas();
    // An optional: the arrow is touched only when the command set it, otherwise it keeps its
    // state.
    if (outcome.previousArrowEnabled)
        previousRoomButton_->setEnabled(*outcome.previousArrowEnabled);
    // Default unsets the canvas's own cursor rather than setting an arrow, so the canvas falls
    // back to the cursor it inherits.
    switch (outcome.cursor) {
    case CanvasCursor::Unchanged:
        break;
    case CanvasCursor::Default:
        canvas_->unsetCursor();
        break;
    case CanvasCursor::Drag:
        canvas_->setCursor(Qt::ClosedHandCursor);
        break;
    case CanvasCursor::HandPoint:
        canvas_->setCursor(Qt::PointingHandCursor);
        break;
    }
    // The answer is passed on for every outcome, and the status bar comes last so it shows the
    // plan number and canvas size left by the steps above.
    showRuleOutcome(this, outcome.answer, kEditorMessage);
    updateStatusBar();
}

void MainWindow::applyShownPlan(const ShowPlanResult& shown)
{
    {
        // Selecting the shown plan is no choice of the user: no handler runs.
        const QSignalBlocker blocker(planChooser_);
        planChooser_->setCurrentIndex(editor_.currentPlan);
    }
    // Rooms mode needs all three: a YATU project in rooms mode that is not Lumiq; a Lumiq project
    // with roomsMode set still shows the canvas.
    const bool rooms = state_.lumiqProject != 1 && state_.yatuProject && state_.roomsMode;
    roomsPanel_->setVisible(rooms);
    roomsPanel_->setEnabled(rooms);
    roomPicturePanel_->setVisible(rooms);
    // The preview is only updated in rooms mode; outside it its panel is hidden anyway.
    if (rooms) {
        roomPreview_->setVisible(shown.roomPreviewVisible);
        roomPreview_->setPixmap(QPixmap::fromImage(shown.roomPreview));
    }
    showRoomName();
    roomPosition_->setText(QString::number(shown.roomPosition));
    // The canvas shows only when the core says so and rooms mode is off.
    canvas_->setVisible(shown.canvasVisible && !rooms);
    // The rooms panel takes the canvas's place.
    canvasScroll_->setVisible(!rooms);
    // The tree is rebuilt on every shown plan, also when rooms mode is off.
    rebuildRoomTree();
}

void MainWindow::refreshCanvas()
{
    // The canvas gets a pointer to EditorState::canvas, not a copy, together with the area the
    // renderer hands over as changed; the hint follows because the picture may have become null or
    // stopped being null.
    canvas_->setPicture(&editor_.canvas, renderer_->takeChangedArea());
    placeEmptyPlanHint();
}

void MainWindow::showAndRedrawPlan()
{
    applyOutcome(renderer_->showAndRedraw());
}

void MainWindow::placeEmptyPlanHint()
{
    // A plan without a picture has nothing to place on: offer to load one.
    const bool empty = editor_.canvas.isNull() && state_.lumiqProject != 1 &&
                       !(state_.yatuProject && state_.roomsMode);
    emptyPlanHint_->setVisible(empty);
    if (!empty)
        return;
    // Sized first so a new text (after a language switch) is measured; e.g. a 800×600 viewport and
    // a 200×40 hint put it at (300, 280).
    emptyPlanHint_->adjustSize();
    const QSize area = canvasScroll_->viewport()->size();
    emptyPlanHint_->move((area.width() - emptyPlanHint_->width()) / 2,
                         (area.height() - emptyPlanHint_->height()) / 2);
    // Raised so it stays above the canvas it sits over.
    emptyPlanHint_->raise();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Each check reacts on its own and lets the event go on; only roomsEventFilter can swallow it.
    if (watched == canvasScroll_->viewport() && event->type() == QEvent::Resize)
        placeEmptyPlanHint();
    if (watched == propertyPanel_ && event->type() == QEvent::LayoutRequest)
        fitPropertyColumn();
    // The press still reaches the control after the copy source is forgotten.
    if (event->type() == QEvent::MouseButtonPress && isDismissControl(watched))
        forgetCopySource();
    if (roomsEventFilter(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::updateStatusBar()
{
    // Returns until the status labels exist; only statusKind_ is checked, the other labels are
    // used as if made with it.
    if (!statusKind_)
        return;
    QString kind;
    // E.g. a YATU project in plans mode on plan 2 reads "YATU · Planos  ·  plano 2" in the current
    // language; the size label is emptied while there is no picture.
    if (state_.lumiqProject == 1)
        kind = QStringLiteral("Lumiq");
    else if (state_.yatuProject)
        kind = QStringLiteral("YATU · ") + translate(state_.roomsMode ? "Estancias" : "Planos");
    else
        kind = QStringLiteral("VORNA/KABRIX");
    statusKind_->setText(kind + QStringLiteral("  ·  ") + translate("plano") + QLatin1Char(' ') +
                         QString::number(editor_.currentPlan));
    statusCanvasSize_->setText(
        editor_.canvas.isNull()
            ? QString()
            : QStringLiteral("%1 × %2").arg(editor_.canvas.width()).arg(editor_.canvas.height()));
}

void MainWindow::retranslateOwnTexts()
{
    // Texts of this window that the language pass does not set.
    emptyPlanHint_->setText(translate("Cargar Plano"));
    transferButton_->setText(translate("Volcar Proyecto"));
    applyEntornoCaptions();
    updateStatusBar();
    rebuildRoomTree();  // its nodes name each object's kind
    placeEmptyPlanHint();
    // The pass writes every palette heading closed ("+ "); the open section's
    // heading says again that it is open.
    iconPalette_->retranslate();
    // Both retranslate before measuring, so the column width is taken from the new language's
    // texts.
    propertyPanel_->retranslate();
    measurePropertyColumn();
}

// ---------------------------------------------------------------------------
// Plans and grid

void MainWindow::loadPlanBackground()
{
    // Lumiq pictures start in the loader's own folder, others in the project's; a cancelled dialog
    // gives an empty name and nothing is loaded.
    const bool lumiq = state_.lumiqProject == 1;
    const QString folder =
        lumiq ? PlanBackgroundLoader::lumiqDialogFolder() : projectDialogFolder();
    const QString file = asker_->chooseOpenFile(this, folder, kPictureFilter);
    if (file.isEmpty())
        return;
    applyOutcome(backgroundLoader_->loadBackground(file));
}

void MainWindow::deletePlan()
{
    // Any answer but Yes, closing the question included, keeps the plan.
    if (asker_->ask(this, translate("Se borrarán las componentes asociadas a este plano. ¿Desea continuar?"),
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    applyOutcome(navigator_->deleteCurrentPlan());
}

void MainWindow::showPreviousPlan()
{
    applyOutcome(navigator_->previousPlan());
}

void MainWindow::showNextPlan()
{
    applyOutcome(navigator_->nextPlan());
}

void MainWindow::planChosen(int index)
{
    // A negative index, as a combo box reports when it has no current item, is ignored.
    if (index < 0)
        return;
    applyOutcome(navigator_->showPlan(index));
}

void MainWindow::gridStepChosen(int index)
{
    bool number = false;
    // The step is read from the item's text, e.g. "10" gives 10; text that is no number, zero or
    // negative changes nothing.
    const int size = gridStepChooser_->itemText(index).toInt(&number);
    if (!number || size <= 0)
        return;
    applyOutcome(navigator_->setGridSize(size));
}

void MainWindow::gridToggled(bool checked)
{
    // The step chooser only shows while the grid is on.
    gridStepPanel_->setVisible(checked);
    applyOutcome(navigator_->setGridEnabled(checked));
}

// ---------------------------------------------------------------------------
// Objects on the canvas

void MainWindow::canvasPressed(Qt::MouseButton button, QPoint point)
{
    // Takes keyboard focus so the key commands reach the window after a click on the canvas.
    setFocus(Qt::MouseFocusReason);
    applyOutcome(placement_->mousePress(button, point));
}

void MainWindow::canvasMoved(QPoint point)
{
    // The position label follows every move, whatever the core answers.
    statusPosition_->setText(QStringLiteral("x %1   y %2").arg(point.x()).arg(point.y()));
    const EditOutcome outcome = placement_->mouseMove(point);
    // A refused move that changed neither picture nor cursor is dropped, so plain mouse moves do
    // not raise a message each time.
    if (!outcome.answer.refused || outcome.canvasChanged || outcome.cursor != CanvasCursor::Unchanged)
        applyOutcome(outcome);
}

void MainWindow::canvasReleased(Qt::MouseButton button, QPoint point)
{
    applyOutcome(placement_->mouseRelease(button, point));
}

void MainWindow::startDrag(PaletteIcon* icon)
{
    if (!icon)
        return;
    applyOutcome(placement_->placeObject(*icon));
}

void MainWindow::deleteSelectedObject()
{
    applyOutcome(placement_->deleteSelected());
}

void MainWindow::changeSelectedObjectIcon()
{
    // Without a selected object there is no icon to change.
    if (state_.selectedObject < 0)
        return;
    // The chooser shows the object's present icon; one that cannot be read
    // is reported and the chooser stays closed.
    QString error;
    // The icon is loaded once here for its error text and again below for the chooser.
    if (PictureLoader::load(placement_->currentIconPath(), &error).isNull()) {
        showErrorMessage(this, error);
        return;
    }
    // A choice reaches applyChosenIcon, which marks the project; closing without one changes nothing.
    IconChooserWindow* chooser = windows_.iconChooserWindow();
    // The directory may give no chooser; then nothing opens.
    if (!chooser)
        return;
    // ForPlanObject makes the chooser's choice go to the plan-object handler set in connectWindow,
    // i.e. applyChosenIcon.
    chooser->setIconSelectionMode(IconChooserWindow::ForPlanObject);
    chooser->setCurrentIcon(PictureLoader::load(placement_->currentIconPath()));
    openModal(chooser);
}

void MainWindow::applyChosenIcon(int iconNumber, const QString& path)
{
    applyOutcome(placement_->applyChosenIcon(iconNumber, path));
}

void MainWindow::bringSelectedObjectToFront()
{
    applyOutcome(placement_->bringToFront());
}

void MainWindow::prepareObjectPopupMenu()
{
    // Each popup entry is found by object name and takes the core's visible and enabled flags; an
    // entry not found is skipped.
    const PopupMenuState items = placement_->popupMenuState();
    const std::pair<const char*, PopupMenuState::Item> states[] = {
        {kDeleteObjectItem, items.deleteObject}, {kCopyObjectItem, items.copy},
        {kPasteObjectItem, items.paste},         {kChangeIconItem, items.changeIcon},
        {kBringToFrontItem, items.bringToFront}, {kSwapKeyUpItem, items.swapUp},
        {kSwapKeyDownItem, items.swapDown},      {kSwapKeyLeftItem, items.swapLeft},
        {kSwapKeyRightItem, items.swapRight},
    };
    for (const auto& [name, state] : states) {
        if (auto* action = objectMenu_->findChild<QAction*>(QLatin1String(name))) {
            action->setVisible(state.visible);
            action->setEnabled(state.enabled);
        }
    }
}

void MainWindow::showPopupMenu(QPoint globalPosition)
{
    // The press has already updated the selection; the menu does not block.
    objectMenu_->popup(globalPosition);
}

// ---------------------------------------------------------------------------
// Icons and themes ("Entorno")

void MainWindow::connectWindow(IconChooserWindow& chooser)
{
    // Two handlers on the one chooser; the selection mode set before opening decides which of them
    // a choice reaches.
    chooser.setPlanObjectIconHandler([this](int iconNumber, const QString& path) { applyChosenIcon(iconNumber, path); });
    // The free panel designer's "Cambiar icono" uses the same chooser for its
    // buttons; only the designer opens it so.
    chooser.setElementIconHandler([this](int iconNumber, const QString& path) {
        // The choice is dropped when the directory gives no designer.
        if (PanelDesignerWindow* designer = windows_.panelDesignerWindow())
            designer->applyElementIcon(iconNumber, path);
    });
}

void MainWindow::connectWindow(PanelDesignerWindow& designer)
{
    // Unlike changeSelectedObjectIcon, the chooser starts with no current icon and is shown
    // without openModal, so this call returns at once.
    designer.setIconChooser([this] {
        IconChooserWindow* chooser = windows_.iconChooserWindow();
        if (!chooser)
            return;
        chooser->setIconSelectionMode(IconChooserWindow::ForPanelElement);
        chooser->setCurrentIcon(QImage());
        // Over the designer, which is itself modal.
        chooser->setWindowModality(Qt::ApplicationModal);
        chooser->show();
        chooser->raise();
    });
}

void MainWindow::connectWindow(IconImportWindow& import)
{
    import.setAskerSource([this] { return asker_.get(); });
    // The palette's imported section is rebuilt for each pair the import window reports.
    connect(&import, &IconImportWindow::pairImported, this, guarded(this, [this] { iconPalette_->rebuildImportedIcons(); }));
}

void MainWindow::connectWindow(IconRemovalWindow& removal)
{
    connect(&removal, &IconRemovalWindow::pairRemoved, this, guarded(this, [this] { iconPalette_->rebuildImportedIcons(); }));
}

void MainWindow::connectWindow(ScreenSaverWindow& screenSaver)
{
    // The lambda reads asker_ on every call, so an asker replaced later by setUserAsker is the one
    // these windows use.
    screenSaver.setAskerSource([this] { return asker_.get(); });
}

void MainWindow::importIconOrTheme()
{
    // Lumiq: a theme is an XML file taken from the program's "Demo Themes" folder; a cancelled
    // dialog or a failed import returns without marking the project.
    if (state_.lumiqProject == 1) {
        const QString file = asker_->chooseOpenFile(this, appDir() + QStringLiteral("/Demo Themes"),
                                                    QStringLiteral("XML (*.xml)"));
        if (file.isEmpty())
            return;
        if (!ProjectFile().importTheme(state_, file))
            return;
        state_.markModified();  // the project's theme changed
        showAndRedrawPlan();
        // After the theme the plan, the icon strip, the status bar preview and the plan again are
        // redrawn in this order, and the canvas shows the result.
        renderer_->loadIconStrip();
        renderer_->lumiq().drawStatusBarPreview();
        renderer_->redrawPlan();
        refreshCanvas();
        // The palette window follows the new theme only if it was already built; this never builds
        // it.
        if (auto* palette = windows_.ifBuilt<PaletteWindow>())
            palette->followProject();
        return;
    }
    // Other kinds import through the modal window; the palette is rebuilt after it closes, whether
    // or not anything was imported.
    openModal(windows_.iconImportWindow(), [this] { iconPalette_->rebuildImportedIcons(); });
}

void MainWindow::importIconFolderOrExportTheme()
{
    if (state_.lumiqProject == 1) {
        // Lumiq exports the theme instead, suggesting "MyTheme.xml" in the project folder; a
        // cancelled dialog does nothing, a failed export names the file in native form.
        const QString file = asker_->chooseSaveFile(this, projectDialogFolder(),
                                                    QStringLiteral("XML (*.xml)"), QStringLiteral("xml"),
                                                    QStringLiteral("MyTheme.xml"));
        if (!file.isEmpty() && !ProjectFile().exportTheme(state_, file))
            showErrorMessage(this, translate("Error inesperado") + QLatin1Char('\n') + QDir::toNativeSeparators(file));
        return;
    }
    // Other kinds import every icon of a chosen folder, with no window in between.
    const QString folder = asker_->chooseFolder(this, projectDialogFolder());
    if (folder.isEmpty())
        return;
    ImportedIconList(state_).importFolder(folder);
    iconPalette_->rebuildImportedIcons();
}

void MainWindow::showIconRemovalWindow()
{
    openModal(windows_.iconRemovalWindow(), [this] { iconPalette_->rebuildImportedIcons(); });
}

void MainWindow::removeAllImportedIcons()
{
    // Removes every imported icon with no question asked, then empties the palette's imported
    // section to match.
    ImportedIconList(state_).removeAll();
    iconPalette_->rebuildImportedIcons();
}
