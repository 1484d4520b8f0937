#pragma once

#include <QDialog>

struct ProjectState;

// The thermostat editor of a KNX thermostat object.
// One instance lives from start-up to the end of the run.
class TFormTermostatoKNX : public QDialog {
    Q_OBJECT
public:
    explicit TFormTermostatoKNX(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
