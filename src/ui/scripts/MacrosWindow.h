#pragma once

#include <QDialog>

struct ProjectState;

// The macro editor: the steps of the 32 macro records.
// One instance lives from start-up to the end of the run.
class TFormMacros : public QDialog {
    Q_OBJECT
public:
    explicit TFormMacros(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
