#pragma once

#include <QDialog>

struct ProjectState;

// The colour-theme editor of Lumiq projects.
// One instance lives from start-up to the end of the run.
class TFormPalette : public QDialog {
    Q_OBJECT
public:
    explicit TFormPalette(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
