#pragma once

#include <QDialog>

struct ProjectState;

// The polling setting: initial polling and minutes between pollings.
// One instance lives from start-up to the end of the run.
class TFormPolling : public QDialog {
    Q_OBJECT
public:
    explicit TFormPolling(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
