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

// Object name of the boxes in which the timings window refuses a command.
inline constexpr const char* kTemposMessageName = "TemposMessage";

// The timings: which macros run on which days, with a month calendar of the
// selected timing. Modeless, above the main window; every command goes to
// TimingsController and changes the timing table at once.
// One instance lives from start-up to the end of the run.
class TFormTempos : public QDialog {
    Q_OBJECT
public:
    explicit TFormTempos(ProjectState& state, QWidget* parent = nullptr);

    TimingsController& controller() { return controller_; }

    // Shows the tables again as they are now: called after they changed elsewhere
    // (a project made or opened, the macro editor, the purge after a dump).
    void reloadFromTables();

    // The commands of the window, as its menu, list and labels run them.
    void Aadirmacro1Click();
    void Eliminarmacro1Click();
    void lb_scenesClick(int line);
    void eventCommandClick(int label);

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildControls();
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

    QTreeWidget* tv_timings;
    QTreeWidgetItem* timingsRoot;
    QMenu* PopupMenuTimings;
    QStackedWidget* pages_;
    QWidget* Panel1;
    QCheckBox* cb_enabled;
    QTimeEdit* time_picker;
    QLabel* MesAno;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    TimingCalendarGrid* StringGrid1;
    QWidget* Panel2;
    QPushButton* eventLabels_[TimingsController::kEventCommands];
    QLabel* l_advice_location;
    QCheckBox* cb_visualize;
    QWidget* panel_info;
    QLabel* label_info;
    QWidget* panel_scenes;
    QLabel* l_select_scene;
    QListWidget* lb_scenes;
};
