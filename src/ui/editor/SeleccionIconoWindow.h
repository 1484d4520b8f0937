#pragma once

#include <QDialog>

struct ProjectState;

// Chooses a stock or imported icon for the selected object.
// One instance lives from start-up to the end of the run.
class TFormSeleccionIcono : public QDialog {
    Q_OBJECT
public:
    explicit TFormSeleccionIcono(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
