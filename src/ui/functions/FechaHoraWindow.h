#pragma once

#include <QDialog>

struct ProjectState;

// The group addresses with which the panel exchanges date and time.
// One instance lives from start-up to the end of the run.
class TFormFechaHora : public QDialog {
    Q_OBJECT
public:
    explicit TFormFechaHora(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
