#pragma once

#include <QDialog>

struct ProjectState;

// The project-kind dialog that New shows.
// One instance lives from start-up to the end of the run.
class TFormSelectProject : public QDialog {
    Q_OBJECT
public:
    explicit TFormSelectProject(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
