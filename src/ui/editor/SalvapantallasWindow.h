#pragma once

#include <QDialog>

struct ProjectState;

// The screen-saver editor: the panel's slide-show pictures and its switch.
// One instance lives from start-up to the end of the run.
class TFormSalvapantallas : public QDialog {
    Q_OBJECT
public:
    explicit TFormSalvapantallas(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
