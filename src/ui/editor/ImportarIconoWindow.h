#pragma once

#include <QDialog>

struct ProjectState;

// Imports a pair of icon pictures (off and on).
// One instance lives from start-up to the end of the run.
class TFormImportarIcono : public QDialog {
    Q_OBJECT
public:
    explicit TFormImportarIcono(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
