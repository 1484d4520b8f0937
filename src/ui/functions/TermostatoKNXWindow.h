#pragma once

#include "functions/ThermostatEditorController.h"

#include <QDialog>
#include <QPointer>
#include <map>

class GroupAddressField;
class QFrame;
class QGridLayout;
class QLabel;
class QMessageBox;
class QPushButton;
class QStackedWidget;
class QToolButton;
struct EditorState;
struct ProjectState;

// The thermostat editor of the KNX thermostat at `selectedObject`: a page list
// on the left and five pages (general, modes, limits, PID controller,
// temperature sensor). It mirrors a ThermostatEditorController and forwards
// the user's actions to it; every control carries the name tests and the
// language pass find it by. Shown modally; closing copies the settings back
// and stays open while a field holds no valid value.
// One instance lives from start-up to the end of the run.
class TFormTermostatoKNX : public QDialog {
    Q_OBJECT
public:
    TFormTermostatoKNX(ProjectState& state, EditorState& editor, QWidget* parent = nullptr);
    ~TFormTermostatoKNX() override;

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
    template <class W>
    W* add(W* widget, const char* name);
    QLabel* addLabel(const char* name);
    // A framed group `frameName` with its title label `titleName` across the
    // top; `grid` takes its rows.
    QFrame* titledGroup(const char* frameName, const char* titleName, QGridLayout*& grid);
    GroupAddressField* addField(const ThermostatAddressField& field);
    GroupAddressField* field(const char* edit) const;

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
    void renderControl(const QString& name, const ThermostatControl& state);
    void renderRows();
    void alignLabelColumns();
    void reportRefusal(const RuleOutcome& refusal);

    ThermostatEditorController controller_;
    ProjectState& state_;
    std::map<QString, QWidget*> controls_;
    std::map<QString, GroupAddressField*> fields_;  // by the edit's name
    QStackedWidget* pages_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    std::vector<QToolButton*> pickerButtons_;
    QPointer<QMessageBox> refusalBox_;
    bool picturesLoaded_ = false;
    bool rendering_ = false;
};
