// The date and time window: the group addresses with which the panel exchanges the time and the date.

#pragma once

#include "functions/DateTimeController.h"

#include <QDialog>
#include <array>

class GroupAddressField;
class QLabel;
struct ProjectState;

// The group addresses with which the panel exchanges date and time. A valid
// change is held at once; the window has no OK. One instance lives from
// its first opening to the end of the run.
class DateTimeWindow : public QDialog {
    Q_OBJECT
public:
    explicit DateTimeWindow(ProjectState& state, QWidget* parent = nullptr);

    // Closing with a refused address names it and asks whether to fix it or to
    // put the stored address back; the window stays open until then.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void editRow(int row);
    void markRow(int row);
    void showTexts();

    DateTimeController controller_;
    std::array<GroupAddressField*, DateTimeController::kRows> fields_{};
    QLabel* timeHeading_ = nullptr;
    QLabel* dateHeading_ = nullptr;
};
