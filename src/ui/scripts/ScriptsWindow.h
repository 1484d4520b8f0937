#pragma once

#include <QDialog>

struct ProjectState;

// The script editor: writes, checks and compiles panel scripts.
// One instance lives from start-up to the end of the run.
class TFormScripts : public QDialog {
    Q_OBJECT
public:
    explicit TFormScripts(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
