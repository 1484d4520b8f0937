#pragma once

#include <QDialog>

struct ProjectState;

// The presence simulation: the group addresses it switches.
// One instance lives from start-up to the end of the run.
class TFormSimulacionPresencia : public QDialog {
    Q_OBJECT
public:
    explicit TFormSimulacionPresencia(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
