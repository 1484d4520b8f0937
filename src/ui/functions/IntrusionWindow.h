// The intrusion-alarm window: the alarm's four group addresses, its arming and disarming times and
// whether the activation notice repeats.

#pragma once

#include "functions/IntrusionController.h"

#include <QDialog>
#include <array>

class GroupAddressField;
class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
struct ProjectState;

// The intrusion-alarm settings: loaded at every showing, written only by OK,
// all seven together once each is valid. Closing otherwise discards the edits.
// One instance lives from its first opening to the end of the run.
class IntrusionWindow : public QDialog {
    Q_OBJECT
public:
    explicit IntrusionWindow(ProjectState& state, QWidget* parent = nullptr);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    // The captions and the information text in the current language.
    void showTexts();
    QLineEdit* timeRow(QFormLayout* form, const char* labelName, const char* editName, const char* unitName,
                       const char* caption, QLabel** label);
    void ok();
    void clearMarks();

    IntrusionController controller_;
    std::array<GroupAddressField*, IntrusionController::kAddressRows> fields_{};
    QLineEdit* arming_ = nullptr;
    QLineEdit* disarming_ = nullptr;
    QCheckBox* repeat_ = nullptr;
    QLabel* info_ = nullptr;
    QLabel* armingLabel_ = nullptr;
    QLabel* disarmingLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
};
