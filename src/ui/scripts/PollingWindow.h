// The polling window: whether the panel polls the bus at start-up, and how many minutes between pollings.

#pragma once

#include "functions/PollingController.h"

#include <QDialog>

struct ProjectState;
class QCheckBox;
class QLabel;
class QLineEdit;

// The polling setting: initial polling and the minutes between pollings. The
// controls edit the project's setting directly (no OK or Cancel); the window
// does not close while the minutes are not a valid number. One instance
// lives from its first opening to the end of the run.
class PollingWindow : public QDialog {
    Q_OBJECT
public:
    explicit PollingWindow(ProjectState& state, QWidget* parent = nullptr);

    // Refused, with a message, while the minutes are marked as not a number.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void checkMinutes(const QString& text);

    ProjectState& state_;
    PollingController controller_;
    QCheckBox* initialPolling_ = nullptr;
    QLineEdit* minutes_ = nullptr;
    QLabel* marker_ = nullptr;
};
