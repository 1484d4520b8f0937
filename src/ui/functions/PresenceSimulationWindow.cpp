/*
 * Builds the presence-simulation window over its own controller: it names and titles the window,
 * then hands the controller and its address caption to the shared address-list body.
 */
#include "ui/functions/PresenceSimulationWindow.h"

#include "core/ProjectState.h"
#include "functions/PresenceSimulationWindowNames.h"
#include "i18n/Translation.h"

PresenceSimulationWindow::PresenceSimulationWindow(ProjectState& state, QWidget* parent)
    : ProjectAddressListWindow(parent), controller_(state)
{
    setObjectName(QLatin1String(PresenceSimulationWindowNames::kWindow));
    setWindowTitle(translate("Simulación de presencia"));
    buildControls(controller_, state, PresenceSimulationController::addressCaptionKey());
}
