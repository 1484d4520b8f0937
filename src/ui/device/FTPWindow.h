#pragma once

#include <QDialog>

struct ProjectState;

// The transfer window: turns the project into the panel's files and uploads them over FTP.
// One instance lives from start-up to the end of the run.
class TFormFTP : public QDialog {
    Q_OBJECT
public:
    explicit TFormFTP(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
