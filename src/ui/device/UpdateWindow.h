#pragma once

#include <QDialog>

struct ProjectState;

// The firmware updater: puts a new firmware on a panel over FTP.
// One instance lives from start-up to the end of the run.
class TFormUpdate : public QDialog {
    Q_OBJECT
public:
    explicit TFormUpdate(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
