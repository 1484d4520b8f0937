#pragma once

#include <QDialog>

struct ProjectState;

// Deletes imported icons.
// One instance lives from start-up to the end of the run.
class TFormBorrarIcono : public QDialog {
    Q_OBJECT
public:
    explicit TFormBorrarIcono(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
