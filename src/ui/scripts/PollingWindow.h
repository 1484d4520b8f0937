#pragma once

#include "functions/PollingController.h"

#include <QDialog>

struct ProjectState;
class QCheckBox;
class QLabel;
class QLineEdit;

// Object name of the boxes the polling window shows.
inline constexpr const char* kPollingMessageName = "PollingMessage";

// The polling setting: initial polling and the minutes between pollings. The
// controls edit the project's setting directly (no OK or Cancel); the window
// does not close while the minutes are not a valid number. One instance
// lives from start-up to the end of the run.
class TFormPolling : public QDialog {
    Q_OBJECT
public:
    explicit TFormPolling(ProjectState& state, QWidget* parent = nullptr);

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
