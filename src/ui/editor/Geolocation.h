#pragma once

#include <QDialog>

struct ProjectState;

// The project's location, for sunrise and sunset times.
// One instance lives from start-up to the end of the run.
class TFormGeolocation : public QDialog {
    Q_OBJECT
public:
    explicit TFormGeolocation(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
