// The presence-simulation window: the group addresses that the panel uses to simulate presence.

#pragma once

#include "functions/PresenceSimulationController.h"
#include "ui/functions/ProjectAddressListWindow.h"

struct ProjectState;

// The group addresses that the panel uses for presence simulation. Each add or
// remove changes the project at once. One instance lives from its first opening to the
// end of the run.
class PresenceSimulationWindow : public ProjectAddressListWindow {
    Q_OBJECT
public:
    explicit PresenceSimulationWindow(ProjectState& state, QWidget* parent = nullptr);

private:
    PresenceSimulationController controller_;
};
