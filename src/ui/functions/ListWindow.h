#pragma once

#include <QDialog>

struct ProjectState;

// Edits one extra address list of the selected object; its title is set at each opening.
// One instance lives from start-up to the end of the run.
class TFormList : public QDialog {
    Q_OBJECT
public:
    explicit TFormList(ProjectState& state, QWidget* parent = nullptr);

private:
    ProjectState& state_;
};
