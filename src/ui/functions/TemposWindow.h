#pragma once

#include <QDialog>

struct ProjectState;

// The timings: calendar events that run macros.
// One instance lives from start-up to the end of the run.
class TFormTempos : public QDialog {
    Q_OBJECT
public:
    explicit TFormTempos(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
