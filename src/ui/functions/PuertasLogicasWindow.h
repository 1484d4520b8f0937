#pragma once

#include <QDialog>

struct ProjectState;

// The logic gates: one gate of the logic-gate table at a time.
// One instance lives from start-up to the end of the run.
class TFormPuertasLogicas : public QDialog {
    Q_OBJECT
public:
    explicit TFormPuertasLogicas(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
