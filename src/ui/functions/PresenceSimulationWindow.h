// The presence-simulation window: the group addresses that the panel uses to simulate presence.

#pragma once

#include "functions/PresenceSimulationController.h"

#include <QDialog>

class GroupAddressField;
class QListWidget;
struct ProjectState;

// The group addresses that the panel uses for presence simulation. Each add or
// remove changes the project at once. One instance lives from start-up to the
// end of the run.
class PresenceSimulationWindow : public QDialog {
    Q_OBJECT
public:
    explicit PresenceSimulationWindow(ProjectState& state, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void add();
    void remove();
    void showList();
    void showEntry();

    PresenceSimulationController controller_;
    GroupAddressField* address_ = nullptr;
    QListWidget* list_ = nullptr;
};
