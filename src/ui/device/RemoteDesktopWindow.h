#pragma once

#include <QDialog>

struct ProjectState;

// The remote desktop of a Kabrix device.
// One instance lives from start-up to the end of the run.
class TRemoteDesktopForm : public QDialog {
    Q_OBJECT
public:
    explicit TRemoteDesktopForm(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
