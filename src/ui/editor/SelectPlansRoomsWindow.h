#pragma once

#include <QDialog>

struct ProjectState;

// Asks whether a door-phone project opens as plans or as rooms.
// One instance lives from start-up to the end of the run.
class TSelectPlansRoomsForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectPlansRoomsForm(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
