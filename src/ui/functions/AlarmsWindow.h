// The technical-alarms window: the named group addresses that the panel watches.

#pragma once

#include "functions/AlarmsController.h"

#include <QDialog>

class GroupAddressField;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
struct ProjectState;

// The technical alarms: named group addresses that the panel watches. Each add
// or remove changes the project at once. One instance lives from start-up to
// the end of the run.
class AlarmsWindow : public QDialog {
    Q_OBJECT
public:
    explicit AlarmsWindow(ProjectState& state, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void add();
    void remove();
    void showList();
    void showEntry();

    AlarmsController controller_;
    QLineEdit* name_ = nullptr;
    GroupAddressField* address_ = nullptr;
    QListWidget* list_ = nullptr;
};
