// The timings window: which macros run on which days, with a month calendar of the selected timing.

#pragma once

#include "functions/TimingsController.h"

#include <QDialog>

struct ProjectState;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTimeEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TimingCalendarGrid;

// The timings: which macros run on which days, with a month calendar of the
// selected timing. Modeless, above the main window; every command goes to
// TimingsController and changes the timing table at once.
// One instance lives from its first opening to the end of the run.
class TimingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit TimingsWindow(ProjectState& state, QWidget* parent = nullptr);

    TimingsController& controller() { return controller_; }

    // Shows the tables again as they are now: called after they changed elsewhere
    // (a project made or opened, the macro editor, the purge after a dump).
    void reloadFromTables();

    // The commands of the window, as its menu, list and labels run them.
    void addTiming();                 // shows the macros a new timing may run
    void deleteTiming();              // deletes the timing selected in the tree
    void chooseScene(int line);       // makes a new timing of the macro on `line`
    void runEventCommand(int label);  // event command `label` at the picker's time

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildControls();
    // The texts the window sets of its own, in the current language.
    void retranslate();
    QWidget* buildEditor();
    QWidget* buildScenes();
    void fillTree();
    void fillScenes();
    void showOwnTexts();
    void updateTimingView();
    void treeSelectionChanged();
    void repaintCalendar();
    void report(const RuleOutcome& outcome);

    ProjectState& state_;
    TimingsController controller_;
    bool filling_ = false;  // the window sets its controls: no handler writes

    QTreeWidget* tree_;
    QTreeWidgetItem* treeRoot_;
    QMenu* treeMenu_;
    QStackedWidget* pages_;
    QWidget* editorPage_;
    QCheckBox* enabledCheck_;
    QTimeEdit* timePicker_;
    QLabel* monthTitle_;
    QToolButton* nextMonthButton_;
    QToolButton* previousMonthButton_;
    TimingCalendarGrid* calendar_;
    QWidget* commandsPanel_;
    QPushButton* eventLabels_[TimingsController::kEventCommands];
    QLabel* locationNote_;
    QCheckBox* absoluteTimeCheck_;
    QWidget* infoPage_;
    QLabel* infoLabel_;
    QWidget* scenesPage_;
    QLabel* scenesCaption_;
    QListWidget* scenesList_;
};
