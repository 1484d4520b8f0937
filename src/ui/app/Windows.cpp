/*
 * Keeps one pointer slot per window and fills each the first time its accessor is called, through
 * ensure, which builds nothing until the main window is set and nothing after close(). A new
 * window is handed the main window in its constructor, stored in its slot, then welcomed:
 * connected to the main window where MainWindow has a matching connectWindow, and given the
 * language pass. Most accessors go through ensureOwned, which passes only the project state and
 * the main window; the transfer, about, thermostat editor, scripts and location windows use their
 * own makers for other constructor arguments. fixedOrder and builtWindows read the slots without
 * building, while all() builds every missing window.
 */
#include "ui/app/Windows.h"

#include "core/AppSettings.h"
#include "scripts/CompileLogBook.h"
#include "ui/app/UpdateCheck.h"
#include "ui/device/FirmwareUpdateWindow.h"
#include "ui/device/RemoteDesktopWindow.h"
#include "ui/device/TransferOperations.h"
#include "ui/device/TransferWindow.h"
#include "ui/device/UpdateFinderWindow.h"
#include "ui/editor/AboutWindow.h"
#include "ui/editor/CopyMoveRoomNodesWindow.h"
#include "ui/editor/IconChooserWindow.h"
#include "ui/editor/IconImportWindow.h"
#include "ui/editor/IconRemovalWindow.h"
#include "ui/editor/IndividualAddressWindow.h"
#include "ui/editor/LanguagePass.h"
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

// Only stores the references: no window exists yet, and mainWindow_ stays null until
// setMainWindow, so every accessor returns null before then.
Windows::Windows(ProjectState& state, EditorState& editor, const AppSettings& settings, CompileLogBook& compileLog)
    : state_(state), editor_(editor), settings_(settings), compileLog_(compileLog)
{
}

// closed_ is set first, so any accessor called from here on, even while the windows are being torn
// down, returns its slot, now null, instead of building a new window. The pointers are dropped
// without delete.
void Windows::close()
{
    closed_ = true;
    mainWindow_ = nullptr;
    transferWindow_ = nullptr;
    screenSaverWindow_ = nullptr;
    iconChooserWindow_ = nullptr;
    panelDesignerWindow_ = nullptr;
    iconImportWindow_ = nullptr;
    alarmsWindow_ = nullptr;
    intrusionWindow_ = nullptr;
    presenceSimulationWindow_ = nullptr;
    iconRemovalWindow_ = nullptr;
    individualAddressWindow_ = nullptr;
    aboutWindow_ = nullptr;
    dateTimeWindow_ = nullptr;
    macrosWindow_ = nullptr;
    firmwareUpdateWindow_ = nullptr;
    thermostatEditorWindow_ = nullptr;
    swipeActionsWindow_ = nullptr;
    paletteWindow_ = nullptr;
    scriptsWindow_ = nullptr;
    busFilterWindow_ = nullptr;
    updateFinderWindow_ = nullptr;
    selectProjectWindow_ = nullptr;
    logicGatesWindow_ = nullptr;
    timingsWindow_ = nullptr;
    locationWindow_ = nullptr;
    addressListWindow_ = nullptr;
    pollingWindow_ = nullptr;
    remoteDesktopWindow_ = nullptr;
    selectPlansRoomsWindow_ = nullptr;
    copyMoveRoomNodesWindow_ = nullptr;
}

template <class W, class Make>
W* Windows::ensure(W*& slot, Make make)
{
    // An existing window is returned as it is; without a main window there is no owner to build
    // under; after close nothing is rebuilt. For example, alarmsWindow() before setMainWindow
    // returns null and leaves the slot empty, so a later call still builds the window.
    if (!slot && mainWindow_ && !closed_) {
        // The slot is filled before welcome runs, so if welcoming asks the directory for this same
        // window, it gets this instance instead of building a second one.
        slot = make();
        welcome(slot);
    }
    return slot;
}

template <class W>
W* Windows::ensureOwned(W*& slot)
{
    // Serves every window whose constructor takes just the project state and the owner.
    return ensure(slot, [this] { return new W(state_, mainWindow_); });
}

template <class W>
void Windows::welcome(W* window)
{
    // The call is compiled only for window types that MainWindow has a connectWindow overload for;
    // the others skip the connection but still get the language pass below.
    if constexpr (requires { mainWindow_->connectWindow(*window); })
        mainWindow_->connectWindow(*window);
    // Runs when the window is built, so a window first opened late in the run still starts in the
    // language current at that moment.
    applyLanguageToWindow(window, state_, editor_);
}

TransferWindow* Windows::transferWindow()
{
    return ensure(transferWindow_, [this] {
        auto* window = new TransferWindow(state_, mainWindow_);
        // The dump's compilations write into the program's compile log.
        window->setOperations(TransferOperations::standard(compileLog_.sink()));
        // Returned only after setOperations, so welcome and every caller see the window with its
        // operations already set.
        return window;
    });
}

ScreenSaverWindow* Windows::screenSaverWindow()
{
    return ensureOwned(screenSaverWindow_);
}

IconChooserWindow* Windows::iconChooserWindow()
{
    return ensureOwned(iconChooserWindow_);
}

PanelDesignerWindow* Windows::panelDesignerWindow()
{
    return ensureOwned(panelDesignerWindow_);
}

IconImportWindow* Windows::iconImportWindow()
{
    return ensureOwned(iconImportWindow_);
}

AlarmsWindow* Windows::alarmsWindow()
{
    return ensureOwned(alarmsWindow_);
}

IntrusionWindow* Windows::intrusionWindow()
{
    return ensureOwned(intrusionWindow_);
}

PresenceSimulationWindow* Windows::presenceSimulationWindow()
{
    return ensureOwned(presenceSimulationWindow_);
}

IconRemovalWindow* Windows::iconRemovalWindow()
{
    return ensureOwned(iconRemovalWindow_);
}

IndividualAddressWindow* Windows::individualAddressWindow()
{
    return ensureOwned(individualAddressWindow_);
}

AboutWindow* Windows::aboutWindow()
{
    // The only maker here that passes no project state, just the owner.
    return ensure(aboutWindow_, [this] { return new AboutWindow(mainWindow_); });
}

DateTimeWindow* Windows::dateTimeWindow()
{
    return ensureOwned(dateTimeWindow_);
}

MacrosWindow* Windows::macrosWindow()
{
    return ensureOwned(macrosWindow_);
}

FirmwareUpdateWindow* Windows::firmwareUpdateWindow()
{
    return ensureOwned(firmwareUpdateWindow_);
}

ThermostatEditorWindow* Windows::thermostatEditorWindow()
{
    // Needs the editor state as well as the project, so it cannot go through ensureOwned.
    return ensure(thermostatEditorWindow_, [this] { return new ThermostatEditorWindow(state_, editor_, mainWindow_); });
}

SwipeActionsWindow* Windows::swipeActionsWindow()
{
    return ensureOwned(swipeActionsWindow_);
}

PaletteWindow* Windows::paletteWindow()
{
    return ensureOwned(paletteWindow_);
}

ScriptsWindow* Windows::scriptsWindow()
{
    // Given the shared compile log, the same one whose sink the transfer window's operations write
    // into.
    return ensure(scriptsWindow_, [this] { return new ScriptsWindow(state_, compileLog_, mainWindow_); });
}

BusFilterWindow* Windows::busFilterWindow()
{
    return ensureOwned(busFilterWindow_);
}

UpdateFinderWindow* Windows::updateFinderWindow()
{
    return ensureOwned(updateFinderWindow_);
}

SelectProjectWindow* Windows::selectProjectWindow()
{
    return ensureOwned(selectProjectWindow_);
}

LogicGatesWindow* Windows::logicGatesWindow()
{
    return ensureOwned(logicGatesWindow_);
}

TimingsWindow* Windows::timingsWindow()
{
    return ensureOwned(timingsWindow_);
}

LocationWindow* Windows::locationWindow()
{
    // The host is read from the settings at the moment this window is first built.
    return ensure(locationWindow_, [this] { return new LocationWindow(state_, settings_.geolocationHost, mainWindow_); });
}

AddressListWindow* Windows::addressListWindow()
{
    return ensureOwned(addressListWindow_);
}

PollingWindow* Windows::pollingWindow()
{
    return ensureOwned(pollingWindow_);
}

RemoteDesktopWindow* Windows::remoteDesktopWindow()
{
    return ensureOwned(remoteDesktopWindow_);
}

SelectPlansRoomsWindow* Windows::selectPlansRoomsWindow()
{
    return ensureOwned(selectPlansRoomsWindow_);
}

CopyMoveRoomNodesWindow* Windows::copyMoveRoomNodesWindow()
{
    return ensureOwned(copyMoveRoomNodesWindow_);
}

std::vector<QWidget*> Windows::fixedOrder() const
{
    // Raw slot values, nulls included; nothing is built. This list and the one in all() must keep
    // the same order and the same 30 entries.
    return {mainWindow_,
            transferWindow_,
            screenSaverWindow_,
            iconChooserWindow_,
            panelDesignerWindow_,
            iconImportWindow_,
            alarmsWindow_,
            intrusionWindow_,
            presenceSimulationWindow_,
            iconRemovalWindow_,
            individualAddressWindow_,
            aboutWindow_,
            dateTimeWindow_,
            macrosWindow_,
            firmwareUpdateWindow_,
            thermostatEditorWindow_,
            swipeActionsWindow_,
            paletteWindow_,
            scriptsWindow_,
            busFilterWindow_,
            updateFinderWindow_,
            selectProjectWindow_,
            logicGatesWindow_,
            timingsWindow_,
            locationWindow_,
            addressListWindow_,
            pollingWindow_,
            remoteDesktopWindow_,
            selectPlansRoomsWindow_,
            copyMoveRoomNodesWindow_};
}

std::vector<QWidget*> Windows::builtWindows() const
{
    std::vector<QWidget*> built;
    // Only the non-null slots are kept. After close() every slot, the main window's too, is null,
    // so the result is empty.
    for (QWidget* window : fixedOrder())
        if (window)
            built.push_back(window);
    return built;
}

std::vector<QWidget*> Windows::all()
{
    // The main window is read straight from its slot, since it is never built here. The entries of
    // a braced list are evaluated left to right, so missing windows are built in this order.
    // Before setMainWindow or after close() the vector still holds 30 entries, all of them null.
    return {mainWindow_,
            transferWindow(),
            screenSaverWindow(),
            iconChooserWindow(),
            panelDesignerWindow(),
            iconImportWindow(),
            alarmsWindow(),
            intrusionWindow(),
            presenceSimulationWindow(),
            iconRemovalWindow(),
            individualAddressWindow(),
            aboutWindow(),
            dateTimeWindow(),
            macrosWindow(),
            firmwareUpdateWindow(),
            thermostatEditorWindow(),
            swipeActionsWindow(),
            paletteWindow(),
            scriptsWindow(),
            busFilterWindow(),
            updateFinderWindow(),
            selectProjectWindow(),
            logicGatesWindow(),
            timingsWindow(),
            locationWindow(),
            addressListWindow(),
            pollingWindow(),
            remoteDesktopWindow(),
            selectPlansRoomsWindow(),
            copyMoveRoomNodesWindow()};
}

// The leading :: calls the free function of the same name with this directory, rather than
// recursing into this member.
void Windows::startUpdateCheck()
{
    ::startUpdateCheck(*this);
}

void Windows::startUserUpdateCheck()
{
    ::startUserUpdateCheck(*this);
}
