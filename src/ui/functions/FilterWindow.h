#pragma once

#include <QDialog>

struct ProjectState;

// The bus filter: group addresses the panel lets through.
// One instance lives from start-up to the end of the run.
class TFormFiltrado : public QDialog {
    Q_OBJECT
public:
    explicit TFormFiltrado(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
