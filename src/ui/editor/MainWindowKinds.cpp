// The three project kinds: plan project (Vorna, Ulka, Kabrix), door-phone
// project (Yatu) by plans or by rooms, and Lumiq project; what each kind
// offers in the main window.
#include "ui/editor/MainWindow.h"
#include "ui/editor/MainWindowNames.h"

#include "ui/editor/PaletteWindow.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "editor/PlanRenderer.h"
#include "editor/ProjectKindSwitch.h"
#include "i18n/Translation.h"
#include "ui/editor/IconPalette.h"
#include "ui/editor/PlanCanvas.h"
#include "ui/editor/PropertyPanelInterface.h"
#include "ui/editor/UserAsker.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

using namespace MainWindowNames;

namespace {

// A door-phone project by plans shares the Plan layout. Only rooms mode gets the Rooms layout.
enum class KindLayout { Plan, Rooms, Lumiq };

KindLayout layoutOf(const ProjectState& state)
{
    // Lumiq is tested first, so it wins even when the door-phone flag is also set. Any
    // lumiqProject value other than 1 counts as not Lumiq.
    if (state.lumiqProject == 1)
        return KindLayout::Lumiq;
    // For example, yatuProject true with roomsMode false gives Plan.
    if (state.yatuProject && state.roomsMode)
        return KindLayout::Rooms;
    return KindLayout::Plan;
}

void setActionVisible(QObject* window, const char* name, bool visible)
{
    // A name with no matching action is skipped.
    if (auto* action = window->findChild<QAction*>(QLatin1String(name)))
        action->setVisible(visible);
}

}  // namespace

bool MainWindow::confirmKindChange(const QString& question)
{
    // Only Yes confirms the change. Cancel, or closing the box, counts as a refusal.
    const bool yes = asker_->ask(this, translate(question), QMessageBox::Yes | QMessageBox::Cancel) ==
                     QMessageBox::Yes;
    if (!yes)
        applyKindLayout();  // the menu's check marks go back to the kind in force
    return yes;
}

bool MainWindow::switchProjectKind(ProjectKind kind)
{
    ProjectKindSwitch kinds(state_, editor_);
    const QString question = kinds.question(kind);
    // An empty question means the switch needs no confirmation, and the property panel keeps its
    // contents.
    if (!question.isEmpty()) {
        if (!confirmKindChange(question))
            return false;
        panel_->clearPropertyPanel();  // every object goes
    }
    // True is returned even when switchTo reports false. projectReplaced is emitted only when
    // switchTo returns true.
    if (kinds.switchTo(kind))
        emit projectReplaced();
    return true;
}

bool MainWindow::storePendingEditsForKindChange()
{
    // The panel's edits are committed before the kind changes.
    if (panel_->commitPendingEdits())
        return true;
    applyKindLayout();  // the panel named the field; the check marks go back
    return false;
}

void MainWindow::choosePlanPanelKind()
{
    if (storePendingEditsForKindChange())
        switchToPlanPanel();
}

void MainWindow::chooseLumiqKind()
{
    if (storePendingEditsForKindChange())
        switchToLumiq();
}

void MainWindow::switchToPlanPanel()
{
    // A refused confirmation returns here, leaving the clock, the rooms background and the layout
    // as they were.
    if (!switchProjectKind(ProjectKind::Plan))
        return;
    // The status-bar clock runs only in a Lumiq project.
    clockTimer_->stop();
    roomsBackground_->hide();
    applyKindLayout();
    showAndRedrawPlan();
}

void MainWindow::switchToDoorPhone()
{
    switchProjectKind(ProjectKind::DoorPhone);  // asks nothing
    clockTimer_->stop();
    // In rooms mode the rooms background takes the canvas's place. By plans, only the background
    // is hidden.
    if (state_.roomsMode) {
        roomsBackground_->show();
        canvas_->hide();
    } else {
        roomsBackground_->hide();
    }
    applyKindLayout();
    showAndRedrawPlan();
}

void MainWindow::switchToLumiq()
{
    if (!switchProjectKind(ProjectKind::Lumiq))
        return;
    roomsBackground_->hide();
    roomsPanel_->hide();
    roomPicturePanel_->hide();
    // The clock is started before the layout and the first theme are shown.
    clockTimer_->start();
    applyKindLayout();
    ProjectKindSwitch(state_, editor_).showFirstLumiqTheme();
    // The lambda runs at once. It builds an outcome that marks the plan as shown, carrying what
    // the renderer reports for the current plan.
    applyOutcome([this] {
        EditOutcome outcome;
        outcome.planShown = true;
        outcome.shown = renderer_->showCurrentPlan();
        return outcome;
    }());
    renderer_->loadIconStrip();
    refreshCanvas();
}

void MainWindow::applyKindLayout()
{
    // Exactly one of the three flags below is true. In Lumiq, for example, the plan buttons stay
    // visible but the chooser is disabled, the grid and the plan-only buttons are hidden, the
    // screen saver button is hidden and the Lumiq buttons are shown.
    const KindLayout kind = layoutOf(state_);
    const bool plan = kind == KindLayout::Plan;
    const bool rooms = kind == KindLayout::Rooms;
    const bool lumiq = kind == KindLayout::Lumiq;

    for (QToolButton* button : {loadPlanButton_, deletePlanButton_, nextPlanButton_, previousPlanButton_})
        button->setVisible(!rooms);
    planChooser_->setVisible(!rooms);
    planChooser_->setEnabled(plan);
    gridCheck_->setVisible(plan);
    // The step panel follows gridEnabled only in the Plan layout.
    gridStepPanel_->setVisible(plan && state_.gridEnabled);
    // Rooms mode hides every tool between the two separators: one line is enough.
    planToolsSeparator_->setVisible(!rooms);
    for (QToolButton* button : {technicalAlarmsButton_, intrusionButton_, presenceSimulationButton_})
        button->setVisible(plan);
    screenSaverButton_->setVisible(!lumiq);
    for (QToolButton* button : {generalSettingsButton_, defaultActionButton_, themeButton_})
        button->setVisible(lumiq);
    iconPalette_->setImportedIconsAvailable(!lumiq);

    // The plan-panel kind item stays checked for both the Plan and Rooms layouts.
    if (auto* vorna = findChild<QAction*>(QLatin1String(kPlanPanelKindItem)))
        vorna->setChecked(!lumiq);
    if (auto* botonera = findChild<QAction*>(QLatin1String(kLumiqKindItem)))
        botonera->setChecked(lumiq);
    for (const char* item : {kIntrusionItem, kPresenceSimulationItem, kLocationItem, kTimingsItem})
        setActionVisible(this, item, !lumiq);
    for (const char* item : {kRemoveIconItem, kRemoveAllIconsItem})
        setActionVisible(this, item, !lumiq);
    applyEntornoCaptions();
    updateStatusBar();
    // The theme editor shows the project's themes, and only in a Lumiq project.
    if (auto* palette = windows_.ifBuilt<PaletteWindow>())
        palette->followProject();
}

void MainWindow::applyEntornoCaptions()
{
    // The same two items import icons in plan projects and import or export a
    // colour theme in Lumiq projects.
    const bool lumiq = state_.lumiqProject == 1;
    // Missing actions are skipped. Each caption is translated when it is set.
    if (auto* item = findChild<QAction*>(QLatin1String(kImportIconItem)))
        item->setText(translate(lumiq ? "Importar tema de apariencia" : "Importar Icono"));
    if (auto* item = findChild<QAction*>(QLatin1String(kImportIconsItem)))
        item->setText(translate(lumiq ? "Exportar tema de apariencia" : "Importar Iconos"));
}
