#pragma once

#include <QDialog>

struct ProjectState;

// The intrusion alarm: its addresses and arming times.
// One instance lives from start-up to the end of the run.
class TFormIntrusion : public QDialog {
    Q_OBJECT
public:
    explicit TFormIntrusion(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
