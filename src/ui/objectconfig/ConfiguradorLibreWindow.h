#pragma once

#include <QDialog>

struct ProjectState;

// The free designer of custom panels: elements laid out over a 480 x 270 background.
// One instance lives from start-up to the end of the run.
class TFormConfiguradorLibre : public QDialog {
    Q_OBJECT
public:
    explicit TFormConfiguradorLibre(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
