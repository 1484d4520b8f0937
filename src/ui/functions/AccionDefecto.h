#pragma once

#include <QDialog>

struct ProjectState;

// The default actions of a Lumiq panel for swiping up and down.
// One instance lives from start-up to the end of the run.
class TFormDefaultAction : public QDialog {
    Q_OBJECT
public:
    explicit TFormDefaultAction(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
