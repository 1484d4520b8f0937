#pragma once

#include <QDialog>

struct ProjectState;

// The technical alarms: names and group addresses.
// One instance lives from start-up to the end of the run.
class TFormAlarmas : public QDialog {
    Q_OBJECT
public:
    explicit TFormAlarmas(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
