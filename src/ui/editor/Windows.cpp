#include "ui/editor/Windows.h"

#include "ui/device/FirmwareUpdateWindow.h"
#include "ui/device/RemoteDesktopWindow.h"
#include "ui/device/TransferWindow.h"
#include "ui/device/UpdateFinderWindow.h"
#include "ui/editor/AboutWindow.h"
#include "ui/editor/CopyMoveRoomNodesWindow.h"
#include "ui/editor/IconChooserWindow.h"
#include "ui/editor/IconImportWindow.h"
#include "ui/editor/IconRemovalWindow.h"
#include "ui/editor/IndividualAddressWindow.h"
#include "ui/editor/LocationWindow.h"
#include "ui/editor/MainWindow.h"
#include "ui/editor/PaletteWindow.h"
#include "ui/editor/ScreenSaverWindow.h"
#include "ui/editor/SelectPlansRoomsWindow.h"
#include "ui/editor/SelectProjectWindow.h"
#include "ui/functions/AddressListWindow.h"
#include "ui/functions/AlarmsWindow.h"
#include "ui/functions/BusFilterWindow.h"
#include "ui/functions/DateTimeWindow.h"
#include "ui/functions/IntrusionWindow.h"
#include "ui/functions/LogicGatesWindow.h"
#include "ui/functions/PresenceSimulationWindow.h"
#include "ui/functions/SwipeActionsWindow.h"
#include "ui/functions/ThermostatEditorWindow.h"
#include "ui/functions/TimingsWindow.h"
#include "ui/objectconfig/PanelDesignerWindow.h"
#include "ui/scripts/MacrosWindow.h"
#include "ui/scripts/PollingWindow.h"
#include "ui/scripts/ScriptsWindow.h"

std::vector<QWidget*> Windows::inOrder() const
{
    return {mainWindow,
            transferWindow,
            screenSaverWindow,
            iconChooserWindow,
            panelDesignerWindow,
            iconImportWindow,
            alarmsWindow,
            intrusionWindow,
            presenceSimulationWindow,
            iconRemovalWindow,
            individualAddressWindow,
            aboutWindow,
            dateTimeWindow,
            macrosWindow,
            firmwareUpdateWindow,
            thermostatEditorWindow,
            swipeActionsWindow,
            paletteWindow,
            scriptsWindow,
            busFilterWindow,
            updateFinderWindow,
            selectProjectWindow,
            logicGatesWindow,
            timingsWindow,
            locationWindow,
            addressListWindow,
            pollingWindow,
            remoteDesktopWindow,
            selectPlansRoomsWindow,
            copyMoveRoomNodesWindow};
}
