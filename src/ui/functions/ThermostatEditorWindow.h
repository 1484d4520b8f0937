// The thermostat editor window: the settings of one KNX thermostat, page by page.

#pragma once

#include "functions/ThermostatEditorController.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <map>
#include <utility>
#include <vector>

class GroupAddressField;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QSlider;
class QStackedWidget;
class QToolButton;
struct EditorState;
struct ThermostatAddressField;
struct ProjectState;

// The thermostat editor of the KNX thermostat at `selectedObject`: a page list
// on the left and five pages (general, modes, limits, PID controller,
// temperature sensor). It mirrors a ThermostatEditorController and forwards
// the user's actions to it; every control carries the name tests and the
// language pass find it by (ThermostatEditorNames). Shown modally; closing
// copies the settings back and stays open while a field holds no valid value.
// One instance lives from its first opening to the end of the run.
class ThermostatEditorWindow : public QDialog {
    Q_OBJECT
public:
    ThermostatEditorWindow(ProjectState& state, EditorState& editor, QWidget* parent = nullptr);
    ~ThermostatEditorWindow() override;

    const ThermostatEditorController& controller() const { return controller_; }

    // Closes the window as the user does: the closing copy runs first.
    void done(int result) override;

signals:
    // The Lumiq status-bar content changed: the preview shows the new one.
    void statusBarModeChanged();
    // The thermostat turned internal or external: the property panel shows it anew.
    void thermostatTypeChanged();
    // The project was marked modified.
    void projectModified();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widgets below carry `name` and show the part of the view given.
    QLabel* addCaption(const char* name, const ThermostatCaptionView& view);
    QPushButton* addButton(const char* name, const ThermostatCaptionView& view);
    QComboBox* addList(const char* name, ThermostatChoice choice);
    QLineEdit* addEdit(const char* name, ThermostatField field);
    template <class W>
    W* addPanel(W* panel, const char* name, const ThermostatPanelView& view);
    // A framed group `frameName` with its title label `titleName` across the
    // top; `grid` takes its rows.
    QFrame* titledGroup(const char* frameName, const ThermostatPanelView& view, const char* titleName,
                        const ThermostatCaptionView& title, QGridLayout*& grid);
    GroupAddressField* addField(const ThermostatAddressField& field);
    GroupAddressField* field(ThermostatField field) const;

    void build();
    QWidget* buildPageList();
    QWidget* buildGeneralPage();
    QWidget* buildModesPage();
    QWidget* buildRow(int row);
    QWidget* buildButtonPanel();
    QWidget* buildIconPicker();
    QWidget* buildInternalModesPage();
    QWidget* buildLimitsPage();
    QWidget* buildPidPage();
    QWidget* buildSensorPage();
    void connectControls();

    void run(const std::function<void()>& action);
    void render();
    void renderPageList();
    void renderRows();
    void alignLabelColumns();
    void reportRefusal(const RuleOutcome& refusal);

    ThermostatEditorController controller_;
    ProjectState& state_;
    // The widgets and the part of the view each shows.
    std::vector<std::pair<QLabel*, const ThermostatCaptionView*>> captions_;
    std::vector<std::pair<QPushButton*, const ThermostatCaptionView*>> buttons_;
    std::vector<std::pair<QComboBox*, const ThermostatListView*>> lists_;
    std::vector<std::pair<QLineEdit*, const ThermostatEditView*>> edits_;
    std::vector<std::pair<QWidget*, const ThermostatPanelView*>> panels_;
    std::map<ThermostatField, GroupAddressField*> fields_;
    std::array<QLabel*, ThermostatEditorController::PageCount> pageEntries_{};
    std::map<ThermostatEditorView::Panel, QWidget*> pagePanels_;
    std::array<QLabel*, 2> rowPictures_{};
    QWidget* modesPage_ = nullptr;
    QSlider* weight_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    std::vector<QToolButton*> pickerButtons_;
    QPointer<QMessageBox> refusalBox_;
    bool picturesLoaded_ = false;
    bool rendering_ = false;
};
