#pragma once

#include <QDialog>

struct ProjectState;

// Shows the updates found by the update check and installs them.
// One instance lives from start-up to the end of the run.
class TFormUpdateFinder : public QDialog {
    Q_OBJECT
public:
    explicit TFormUpdateFinder(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
