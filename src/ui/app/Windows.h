#pragma once

#include "ui/editor/WindowDirectory.h"

#include <vector>

class CompileLogBook;
struct AppSettings;
struct EditorState;
struct ProjectState;

// The program's 30 windows, one instance each: the main window, which the
// start-up makes and hands over, and the 29 others, each built the first time
// it is asked for. Building one gives it what the start-up once gave every
// window: the main window as its owner (so it lives for the whole run), the
// main window's connections and the language pass in the current language.
class Windows final : public WindowDirectory {
public:
    static constexpr int kCount = 30;

    // The references must outlive the windows.
    Windows(ProjectState& state, EditorState& editor, const AppSettings& settings, CompileLogBook& compileLog);

    // The main window, the owner of every window built after it. Nothing is
    // built before it is set.
    void setMainWindow(MainWindow* mainWindow) { mainWindow_ = mainWindow; }

    // Forgets every window and builds none any more: called before the main
    // window, and with it the others, goes.
    void close();

    MainWindow* mainWindow() const override { return mainWindow_; }
    TransferWindow* transferWindow() override;
    ScreenSaverWindow* screenSaverWindow() override;
    IconChooserWindow* iconChooserWindow() override;
    PanelDesignerWindow* panelDesignerWindow() override;
    IconImportWindow* iconImportWindow() override;
    AlarmsWindow* alarmsWindow() override;
    IntrusionWindow* intrusionWindow() override;
    PresenceSimulationWindow* presenceSimulationWindow() override;
    IconRemovalWindow* iconRemovalWindow() override;
    IndividualAddressWindow* individualAddressWindow() override;
    AboutWindow* aboutWindow() override;
    DateTimeWindow* dateTimeWindow() override;
    MacrosWindow* macrosWindow() override;
    FirmwareUpdateWindow* firmwareUpdateWindow() override;
    ThermostatEditorWindow* thermostatEditorWindow() override;
    SwipeActionsWindow* swipeActionsWindow() override;
    PaletteWindow* paletteWindow() override;
    ScriptsWindow* scriptsWindow() override;
    BusFilterWindow* busFilterWindow() override;
    UpdateFinderWindow* updateFinderWindow() override;
    SelectProjectWindow* selectProjectWindow() override;
    LogicGatesWindow* logicGatesWindow() override;
    TimingsWindow* timingsWindow() override;
    LocationWindow* locationWindow() override;
    AddressListWindow* addressListWindow() override;
    PollingWindow* pollingWindow() override;
    RemoteDesktopWindow* remoteDesktopWindow() override;
    SelectPlansRoomsWindow* selectPlansRoomsWindow() override;
    CopyMoveRoomNodesWindow* copyMoveRoomNodesWindow() override;

    // Those built so far, in the fixed order below.
    std::vector<QWidget*> builtWindows() const override;

    // All 30, each built if it was not yet, in the fixed order of the program's
    // windows (the main window first).
    std::vector<QWidget*> all();

    void startUpdateCheck() override;
    void startUserUpdateCheck() override;

private:
    // The window in `slot`, built by `make` (owned by the main window) and
    // welcomed first when the slot is empty.
    template <class W, class Make>
    W* ensure(W*& slot, Make make);
    // The same for the windows made from the project and their owner alone.
    template <class W>
    W* ensureOwned(W*& slot);
    // Connects a new window to the main window and puts it into the current language.
    template <class W>
    void welcome(W* window);
    // The 30 slots in the fixed order.
    std::vector<QWidget*> fixedOrder() const;

    ProjectState& state_;
    EditorState& editor_;
    const AppSettings& settings_;
    CompileLogBook& compileLog_;
    bool closed_ = false;

    MainWindow* mainWindow_ = nullptr;
    TransferWindow* transferWindow_ = nullptr;
    ScreenSaverWindow* screenSaverWindow_ = nullptr;
    IconChooserWindow* iconChooserWindow_ = nullptr;
    PanelDesignerWindow* panelDesignerWindow_ = nullptr;
    IconImportWindow* iconImportWindow_ = nullptr;
    AlarmsWindow* alarmsWindow_ = nullptr;
    IntrusionWindow* intrusionWindow_ = nullptr;
    PresenceSimulationWindow* presenceSimulationWindow_ = nullptr;
    IconRemovalWindow* iconRemovalWindow_ = nullptr;
    IndividualAddressWindow* individualAddressWindow_ = nullptr;
    AboutWindow* aboutWindow_ = nullptr;
    DateTimeWindow* dateTimeWindow_ = nullptr;
    MacrosWindow* macrosWindow_ = nullptr;
    FirmwareUpdateWindow* firmwareUpdateWindow_ = nullptr;
    ThermostatEditorWindow* thermostatEditorWindow_ = nullptr;
    SwipeActionsWindow* swipeActionsWindow_ = nullptr;
    PaletteWindow* paletteWindow_ = nullptr;
    ScriptsWindow* scriptsWindow_ = nullptr;
    BusFilterWindow* busFilterWindow_ = nullptr;
    UpdateFinderWindow* updateFinderWindow_ = nullptr;
    SelectProjectWindow* selectProjectWindow_ = nullptr;
    LogicGatesWindow* logicGatesWindow_ = nullptr;
    TimingsWindow* timingsWindow_ = nullptr;
    LocationWindow* locationWindow_ = nullptr;
    AddressListWindow* addressListWindow_ = nullptr;
    PollingWindow* pollingWindow_ = nullptr;
    RemoteDesktopWindow* remoteDesktopWindow_ = nullptr;
    SelectPlansRoomsWindow* selectPlansRoomsWindow_ = nullptr;
    CopyMoveRoomNodesWindow* copyMoveRoomNodesWindow_ = nullptr;
};
