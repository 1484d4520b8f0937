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

Windows::Windows(ProjectState& state, EditorState& editor, const AppSettings& settings, CompileLogBook& compileLog)
    : state_(state), editor_(editor), settings_(settings), compileLog_(compileLog)
{
}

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
    if (!slot && mainWindow_ && !closed_) {
        slot = make();
        welcome(slot);
    }
    return slot;
}

template <class W>
void Windows::welcome(W* window)
{
    if constexpr (requires { mainWindow_->connectWindow(*window); })
        mainWindow_->connectWindow(*window);
    applyLanguageToWindow(window, state_, editor_);
}

TransferWindow* Windows::transferWindow()
{
    return ensure(transferWindow_, [this] {
        auto* window = new TransferWindow(state_, mainWindow_);
        // The dump's compilations write into the program's compile log.
        window->setOperations(TransferOperations::standard(compileLog_.sink()));
        return window;
    });
}

ScreenSaverWindow* Windows::screenSaverWindow()
{
    return ensure(screenSaverWindow_, [this] { return new ScreenSaverWindow(state_, mainWindow_); });
}

IconChooserWindow* Windows::iconChooserWindow()
{
    return ensure(iconChooserWindow_, [this] { return new IconChooserWindow(state_, mainWindow_); });
}

PanelDesignerWindow* Windows::panelDesignerWindow()
{
    return ensure(panelDesignerWindow_, [this] { return new PanelDesignerWindow(state_, mainWindow_); });
}

IconImportWindow* Windows::iconImportWindow()
{
    return ensure(iconImportWindow_, [this] { return new IconImportWindow(state_, mainWindow_); });
}

AlarmsWindow* Windows::alarmsWindow()
{
    return ensure(alarmsWindow_, [this] { return new AlarmsWindow(state_, mainWindow_); });
}

IntrusionWindow* Windows::intrusionWindow()
{
    return ensure(intrusionWindow_, [this] { return new IntrusionWindow(state_, mainWindow_); });
}

PresenceSimulationWindow* Windows::presenceSimulationWindow()
{
    return ensure(presenceSimulationWindow_, [this] { return new PresenceSimulationWindow(state_, mainWindow_); });
}

IconRemovalWindow* Windows::iconRemovalWindow()
{
    return ensure(iconRemovalWindow_, [this] { return new IconRemovalWindow(state_, mainWindow_); });
}

IndividualAddressWindow* Windows::individualAddressWindow()
{
    return ensure(individualAddressWindow_, [this] { return new IndividualAddressWindow(state_, mainWindow_); });
}

AboutWindow* Windows::aboutWindow()
{
    return ensure(aboutWindow_, [this] { return new AboutWindow(mainWindow_); });
}

DateTimeWindow* Windows::dateTimeWindow()
{
    return ensure(dateTimeWindow_, [this] { return new DateTimeWindow(state_, mainWindow_); });
}

MacrosWindow* Windows::macrosWindow()
{
    return ensure(macrosWindow_, [this] { return new MacrosWindow(state_, mainWindow_); });
}

FirmwareUpdateWindow* Windows::firmwareUpdateWindow()
{
    return ensure(firmwareUpdateWindow_, [this] { return new FirmwareUpdateWindow(state_, mainWindow_); });
}

ThermostatEditorWindow* Windows::thermostatEditorWindow()
{
    return ensure(thermostatEditorWindow_, [this] { return new ThermostatEditorWindow(state_, editor_, mainWindow_); });
}

SwipeActionsWindow* Windows::swipeActionsWindow()
{
    return ensure(swipeActionsWindow_, [this] { return new SwipeActionsWindow(state_, mainWindow_); });
}

PaletteWindow* Windows::paletteWindow()
{
    return ensure(paletteWindow_, [this] { return new PaletteWindow(state_, mainWindow_); });
}

ScriptsWindow* Windows::scriptsWindow()
{
    return ensure(scriptsWindow_, [this] { return new ScriptsWindow(state_, compileLog_, mainWindow_); });
}

BusFilterWindow* Windows::busFilterWindow()
{
    return ensure(busFilterWindow_, [this] { return new BusFilterWindow(state_, mainWindow_); });
}

UpdateFinderWindow* Windows::updateFinderWindow()
{
    return ensure(updateFinderWindow_, [this] { return new UpdateFinderWindow(state_, mainWindow_); });
}

SelectProjectWindow* Windows::selectProjectWindow()
{
    return ensure(selectProjectWindow_, [this] { return new SelectProjectWindow(state_, mainWindow_); });
}

LogicGatesWindow* Windows::logicGatesWindow()
{
    return ensure(logicGatesWindow_, [this] { return new LogicGatesWindow(state_, mainWindow_); });
}

TimingsWindow* Windows::timingsWindow()
{
    return ensure(timingsWindow_, [this] { return new TimingsWindow(state_, mainWindow_); });
}

LocationWindow* Windows::locationWindow()
{
    return ensure(locationWindow_, [this] { return new LocationWindow(state_, settings_.geolocationHost, mainWindow_); });
}

AddressListWindow* Windows::addressListWindow()
{
    return ensure(addressListWindow_, [this] { return new AddressListWindow(state_, mainWindow_); });
}

PollingWindow* Windows::pollingWindow()
{
    return ensure(pollingWindow_, [this] { return new PollingWindow(state_, mainWindow_); });
}

RemoteDesktopWindow* Windows::remoteDesktopWindow()
{
    return ensure(remoteDesktopWindow_, [this] { return new RemoteDesktopWindow(state_, mainWindow_); });
}

SelectPlansRoomsWindow* Windows::selectPlansRoomsWindow()
{
    return ensure(selectPlansRoomsWindow_, [this] { return new SelectPlansRoomsWindow(state_, mainWindow_); });
}

CopyMoveRoomNodesWindow* Windows::copyMoveRoomNodesWindow()
{
    return ensure(copyMoveRoomNodesWindow_, [this] { return new CopyMoveRoomNodesWindow(state_, mainWindow_); });
}

std::vector<QWidget*> Windows::fixedOrder() const
{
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
    for (QWidget* window : fixedOrder())
        if (window)
            built.push_back(window);
    return built;
}

std::vector<QWidget*> Windows::all()
{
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

void Windows::startUpdateCheck()
{
    ::startUpdateCheck(*this);
}

void Windows::startUserUpdateCheck()
{
    ::startUserUpdateCheck(*this);
}
