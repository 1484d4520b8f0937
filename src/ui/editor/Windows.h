#pragma once

#include <vector>

class QWidget;
class MainWindow;
class TransferWindow;
class ScreenSaverWindow;
class IconChooserWindow;
class PanelDesignerWindow;
class IconImportWindow;
class AlarmsWindow;
class IntrusionWindow;
class PresenceSimulationWindow;
class IconRemovalWindow;
class IndividualAddressWindow;
class AboutWindow;
class DateTimeWindow;
class MacrosWindow;
class FirmwareUpdateWindow;
class ThermostatEditorWindow;
class SwipeActionsWindow;
class PaletteWindow;
class ScriptsWindow;
class BusFilterWindow;
class UpdateFinderWindow;
class SelectProjectWindow;
class LogicGatesWindow;
class TimingsWindow;
class LocationWindow;
class AddressListWindow;
class PollingWindow;
class RemoteDesktopWindow;
class SelectPlansRoomsWindow;
class CopyMoveRoomNodesWindow;

// The program's 30 windows, one instance each, in the order they are created
// (the main window first). The start-up fills it once; the main window owns the
// other 29 as its children, so every pointer stays valid for the whole run.
// Windows reach each other through it.
struct Windows {
    static constexpr int kCount = 30;

    MainWindow* mainWindow = nullptr;
    TransferWindow* transferWindow = nullptr;
    ScreenSaverWindow* screenSaverWindow = nullptr;
    IconChooserWindow* iconChooserWindow = nullptr;
    PanelDesignerWindow* panelDesignerWindow = nullptr;
    IconImportWindow* iconImportWindow = nullptr;
    AlarmsWindow* alarmsWindow = nullptr;
    IntrusionWindow* intrusionWindow = nullptr;
    PresenceSimulationWindow* presenceSimulationWindow = nullptr;
    IconRemovalWindow* iconRemovalWindow = nullptr;
    IndividualAddressWindow* individualAddressWindow = nullptr;
    AboutWindow* aboutWindow = nullptr;
    DateTimeWindow* dateTimeWindow = nullptr;
    MacrosWindow* macrosWindow = nullptr;
    FirmwareUpdateWindow* firmwareUpdateWindow = nullptr;
    ThermostatEditorWindow* thermostatEditorWindow = nullptr;
    SwipeActionsWindow* swipeActionsWindow = nullptr;
    PaletteWindow* paletteWindow = nullptr;
    ScriptsWindow* scriptsWindow = nullptr;
    BusFilterWindow* busFilterWindow = nullptr;
    UpdateFinderWindow* updateFinderWindow = nullptr;
    SelectProjectWindow* selectProjectWindow = nullptr;
    LogicGatesWindow* logicGatesWindow = nullptr;
    TimingsWindow* timingsWindow = nullptr;
    LocationWindow* locationWindow = nullptr;
    AddressListWindow* addressListWindow = nullptr;
    PollingWindow* pollingWindow = nullptr;
    RemoteDesktopWindow* remoteDesktopWindow = nullptr;
    SelectPlansRoomsWindow* selectPlansRoomsWindow = nullptr;
    CopyMoveRoomNodesWindow* copyMoveRoomNodesWindow = nullptr;

    // All 30 in creation order (null where not created yet).
    std::vector<QWidget*> inOrder() const;
};
