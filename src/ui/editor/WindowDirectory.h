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

// The main window's way to the program's other windows. Each is built the
// first time it is asked for, in the current language and connected to the
// main window, and lives as long as the main window; most are opened rarely
// or never, so the start-up builds none of them. The accessors return null
// only while the program is closing.
class WindowDirectory {
public:
    virtual ~WindowDirectory() = default;

    virtual MainWindow* mainWindow() const = 0;
    virtual TransferWindow* transferWindow() = 0;
    virtual ScreenSaverWindow* screenSaverWindow() = 0;
    virtual IconChooserWindow* iconChooserWindow() = 0;
    virtual PanelDesignerWindow* panelDesignerWindow() = 0;
    virtual IconImportWindow* iconImportWindow() = 0;
    virtual AlarmsWindow* alarmsWindow() = 0;
    virtual IntrusionWindow* intrusionWindow() = 0;
    virtual PresenceSimulationWindow* presenceSimulationWindow() = 0;
    virtual IconRemovalWindow* iconRemovalWindow() = 0;
    virtual IndividualAddressWindow* individualAddressWindow() = 0;
    virtual AboutWindow* aboutWindow() = 0;
    virtual DateTimeWindow* dateTimeWindow() = 0;
    virtual MacrosWindow* macrosWindow() = 0;
    virtual FirmwareUpdateWindow* firmwareUpdateWindow() = 0;
    virtual ThermostatEditorWindow* thermostatEditorWindow() = 0;
    virtual SwipeActionsWindow* swipeActionsWindow() = 0;
    virtual PaletteWindow* paletteWindow() = 0;
    virtual ScriptsWindow* scriptsWindow() = 0;
    virtual BusFilterWindow* busFilterWindow() = 0;
    virtual UpdateFinderWindow* updateFinderWindow() = 0;
    virtual SelectProjectWindow* selectProjectWindow() = 0;
    virtual LogicGatesWindow* logicGatesWindow() = 0;
    virtual TimingsWindow* timingsWindow() = 0;
    virtual LocationWindow* locationWindow() = 0;
    virtual AddressListWindow* addressListWindow() = 0;
    virtual PollingWindow* pollingWindow() = 0;
    virtual RemoteDesktopWindow* remoteDesktopWindow() = 0;
    virtual SelectPlansRoomsWindow* selectPlansRoomsWindow() = 0;
    virtual CopyMoveRoomNodesWindow* copyMoveRoomNodesWindow() = 0;

    // The windows built so far, the main window first: what a language pass walks.
    virtual std::vector<QWidget*> builtWindows() const = 0;

    // The built window of class W, or null while it has not been built: for
    // calls that only matter to a window that exists (a window built later
    // reads the project as it then is).
    template <class W>
    W* ifBuilt() const
    {
        for (QWidget* window : builtWindows())
            if (auto* found = dynamic_cast<W*>(window))
                return found;
        return nullptr;
    }

    // The automatic update check, about five seconds after start-up, and the
    // check the user asked for ("Buscar actualizaciones"), which shows the
    // update finder first. Both run on a worker.
    virtual void startUpdateCheck() = 0;
    virtual void startUserUpdateCheck() = 0;
};
