#pragma once

#include <QDialog>

struct ProjectState;

// The panel's KNX individual address.
// One instance lives from start-up to the end of the run.
class TFormDirFisicaUlka : public QDialog {
    Q_OBJECT
public:
    explicit TFormDirFisicaUlka(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
