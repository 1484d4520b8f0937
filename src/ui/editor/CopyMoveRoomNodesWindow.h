#pragma once

#include <QDialog>

struct ProjectState;

// Copies or moves objects to another room.
// One instance lives from start-up to the end of the run.
class TCopyMoveForm : public QDialog {
    Q_OBJECT
public:
    explicit TCopyMoveForm(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
