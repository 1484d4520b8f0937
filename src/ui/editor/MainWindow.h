// The main window: the plan canvas with the icon palette, the property panel, the menus and the toolbar.

#pragma once

#include "editor/EditOutcome.h"
#include "ui/editor/WindowDirectory.h"

#include <QMainWindow>
#include <QString>
#include <QImage>
#include <functional>
#include <memory>

class CopyPasteController;
class IconPalette;
class KeyMoveController;
class PlacementController;
class PlanBackgroundLoader;
class PlanCanvas;
class PlanNavigator;
class PlanRenderer;
class PropertyPanel;
class PropertyPanelInterface;
class RoomsController;
class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QScrollArea;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class UserAsker;
struct AppSettings;
struct EditorState;
struct PaletteIcon;
struct ProjectState;
enum class ProjectKind;

// The editor's main window, which is the application's too: the plan canvas in
// the middle, the icon palette on the left, the property panel on the right, a
// toolbar, the main menu and four timers. Closing it ends the message loop; it
// owns the other 29 windows as its children.
//
// Controls carry the names the rest of the program and the tests look them up
// by (MainWindowNames.h: ComboBoxPlano, SpeedButtonMapOpen, ImagePrincipal,
// menu entries Guardar1, Abrir1, ...). Questions and file choices go through
// a UserAsker, so that a test can answer them.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `windows` gives the other windows, built when first asked for (none
    // while this constructor runs).
    MainWindow(ProjectState& state, EditorState& editor, const AppSettings& settings, WindowDirectory& windows,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Connect a window the main window drives, once, as it is built.
    void connectWindow(ThermostatEditorWindow& thermostat);
    void connectWindow(IconChooserWindow& chooser);
    void connectWindow(PanelDesignerWindow& designer);
    void connectWindow(IconImportWindow& import);
    void connectWindow(IconRemovalWindow& removal);
    void connectWindow(ScreenSaverWindow& screenSaver);
    void connectWindow(SelectProjectWindow& kinds);
    void connectWindow(TransferWindow& transfer);
    void connectWindow(MacrosWindow& macros);
    void connectWindow(TimingsWindow& timings);
    void connectWindow(LogicGatesWindow& gates);
    void connectWindow(PaletteWindow& palette);
    void connectWindow(SelectPlansRoomsWindow& openMode);
    void connectWindow(CopyMoveRoomNodesWindow& dialog);

    // Opens startupProjectPath without dialogs, once all windows exist. Returns
    // why it could not be opened, for the user; empty when it opened or none was
    // named. A failed open leaves no file path behind for a later Save.
    QString openStartupProject();

    // Switches the one-shot start timer on when the start-up advice setting is 1.
    void armStartTimer();
    // Switches on the timer that shows the update finder once the project kind
    // is chosen (an automatic update check found something).
    void armPendingUpdatesTimer();

    // Replaces the asker of questions and file names (tests answer through their own).
    void setUserAsker(std::unique_ptr<UserAsker> asker);
    UserAsker& userAsker() { return *asker_; }

    // Replaces the property panel the commands talk to (null: the window's own panel again). Not owned.
    void setPropertyPanel(PropertyPanelInterface* panel);

    // The editor core the canvas commands run on (also for the other editor windows).
    PlanRenderer& renderer() { return *renderer_; }
    PlacementController& placement() { return *placement_; }
    PlanNavigator& navigator() { return *navigator_; }
    CopyPasteController& copyPaste() { return *copyPaste_; }
    KeyMoveController& keyMoves() { return *keyMoves_; }
    RoomsController& rooms() { return *rooms_; }

    ProjectState& projectState() { return state_; }
    EditorState& editorState() { return editor_; }
    int currentPlanIndex() const;

    // Shows the canvas picture the core painted and applies what a command left
    // for the window (plan widgets, cursor, message).
    void applyOutcome(const EditOutcome& outcome);
    // showCurrentPlan then redrawPlan, shown on the canvas.
    void showAndRedrawPlan();
    // Shows EditorState::canvas as it stands.
    void refreshCanvas();

    // The property panel's entry points (also invoked by the language pass).
    Q_INVOKABLE bool commitAndClearPropertyPanel();
    Q_INVOKABLE bool showSelectedObjectProperties();

    // The property panel on the right of the canvas.
    PropertyPanel* propertyPanel() const { return propertyPanel_; }

    // The icon chooser gives the selected object another icon (mode 0).
    void applyChosenIcon(int iconNumber, const QString& path);

public slots:
    // Project commands. Each returns whether it went through (a save question
    // answered Cancel, a cancelled or failed save stop it).
    bool newProject();
    bool openProject();
    bool saveProject();
    bool saveProjectAs();
    void quitProgram();

    // Project kinds.
    void switchToPlanPanel();
    void switchToDoorPhone();
    void switchToLumiq();
    // The Device menu's kind entries: the panel's pending edits are stored
    // first, and a field it refuses stops the switch.
    void choosePlanPanelKind();
    void chooseLumiqKind();

    // Language.
    void switchToSpanish();
    void switchToEnglish();

    // Dump to the panel.
    void transferToPanel();

    // Windows opened from the menus and the toolbar.
    void showTechnicalAlarmsWindow();
    void showIntrusionWindow();
    void showPresenceSimulationWindow();
    void showScreenSaverWindow();
    void showIndividualAddressWindow();
    void showDateTimeWindow();
    void showLocationWindow();
    void showMacrosWindow();
    void showTimingsWindow();
    void showLogicGatesWindow();
    void showScriptsWindow();
    void showFilterWindow();
    void showPollingWindow();
    void showFirmwareUpdateWindow();
    void showRemoteDesktopWindow();
    void showPaletteWindow();
    void showDefaultActionWindow();
    void showAboutWindow();
    void openHelpPage();
    void checkForUpdates();

    // Icons and themes of the "Entorno" menu.
    void importIconOrTheme();
    void importIconFolderOrExportTheme();
    void showIconRemovalWindow();
    void removeAllImportedIcons();

    // Plans and canvas.
    void loadPlanBackground();
    void deletePlan();
    void showPreviousPlan();
    void showNextPlan();
    void planChosen(int index);
    void gridStepChosen(int index);
    void gridToggled(bool checked);

    // Objects on the canvas.
    void canvasPressed(Qt::MouseButton button, QPoint point);
    void canvasMoved(QPoint point);
    void canvasReleased(Qt::MouseButton button, QPoint point);
    void startDrag(PaletteIcon* icon);
    void deleteSelectedObject();
    void changeSelectedObjectIcon();
    void bringSelectedObjectToFront();
    void prepareObjectPopupMenu();

    // Copy and paste (MainWindowKeys.cpp).
    void copySelectedObject();
    void pasteCopiedObject();
    // A click on the window background or a property-panel field: "Pegar" has nothing to paste.
    void forgetCopySource();

    // Keys (MainWindowKeys.cpp): the editor's key commands, for keys the focused control leaves alone.
    void runKeyFor(int key, Qt::KeyboardModifiers modifiers);
    // Lumiq: the canvas popup's key exchanges.
    void swapLumiqKeyUp();
    void swapLumiqKeyDown();
    void swapLumiqKeyLeft();
    void swapLumiqKeyRight();
    // Rooms mode (MainWindowRooms.cpp): the room tree's commands, which the keys
    // reach too (Ctrl+Up, Ctrl+C, Ctrl+X), and the room header's.
    void moveRoomNodeUp();
    void copyRoomNode();
    void moveRoomNode();
    void rebuildRoomTree();
    void renameRoom(const QString& text);
    void leaveRoomName();
    void chooseRoomImage();
    void chooseRoomColour();
    // The tree's current node, however it became current, is the selected object.
    void selectCurrentRoomNode(QTreeWidgetItem* current);
    // A press on a node selects the node's own object (either button).
    void roomNodePressed(QTreeWidgetItem* item);
    // A left click on a node shows its object in the property panel.
    void roomNodeClicked(QTreeWidgetItem* item);

    // Timers: New once after start-up, the update check once, the pending
    // updates once the project kind is chosen, the Lumiq page's clock.
    void startWithNewProject();
    void checkForUpdatesOnce();
    void showPendingUpdates();
    void redrawLumiqClock();

signals:
    // The window has closed: the message loop ends.
    void closed();
    // The project was replaced (New, Open) or emptied by a kind switch: the
    // windows that keep a copy of its tables show them again.
    void projectReplaced();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Construction (MainWindow.cpp).
    void createMenus();
    // The toolbar with its look, made in `area` (the central area).
    void createToolbar(QWidget* area);
    void createCentralArea();
    void createStatusBar();
    void createTimers();
    void createObjectPopupMenu();
    QAction* addMenuItem(QMenu* menu, const char* name, const QString& text, void (MainWindow::*slot)());
    QToolButton* addToolButton(const char* name, const char* icon, const QString& hint,
                               void (MainWindow::*slot)());
    void applyDarkLook();
    void createPropertyPanel();
    // Widens the property panel's column to what the panel asks for.
    void fitPropertyColumn();
    // Measures the widest the property panel can ask (when the window is shown, after a language switch).
    void measurePropertyColumn();

    // Project commands (MainWindowCommands.cpp).
    // Where file dialogs start: the project's folder, else the user's home.
    QString projectDialogFolder() const;
    bool askToSaveChanges();
    bool saveProjectFile(const QString& path);
    bool saveAfterTransfer(QString* errorMessage);
    void setProjectCaption();
    void afterProjectLoaded(bool fromMenu);
    void syncGridControls();
    void chooseLanguage(int language);
    void markLanguageMenu();
    bool requireSavedProject(const QString& refusal);
    void openModal(QDialog* dialog, std::function<void()> afterClose = {});
    void showWindow(QWidget* window);
    void showInformation(const QString& text, const char* objectName);
    // Tells which entries of the project file just opened were left out, if any.
    void reportLeftOutEntries(const QStringList& leftOut);
    // Tells which plan pictures a save that went through had to leave out, if any.
    void reportMissingPictures(const QStringList& missing);
    // Tells what the open just made changed of the file's values, if anything.
    void reportOpeningNotices(const QStringList& notices);
    void retranslateOwnTexts();

    // Project kinds (MainWindowKinds.cpp).
    bool confirmKindChange(const QString& question);
    // The headless switch, after its question; false when the user cancelled.
    bool switchProjectKind(ProjectKind kind);
    // Stores the panel's pending edits before a kind chosen from the menu;
    // false, with the menu's check marks put back, when the panel refuses one.
    bool storePendingEditsForKindChange();
    void applyKindLayout();
    void applyEntornoCaptions();

    // Canvas (MainWindowCanvas.cpp).
    void showPopupMenu(QPoint globalPosition);
    void applyShownPlan(const ShowPlanResult& shown);
    void placeEmptyPlanHint();
    void updateStatusBar();

    // Rooms mode (MainWindowRooms.cpp).
    void createRoomsPanel(QVBoxLayout* canvasColumn);
    void createRoomsPopup();
    void openCopyMove(bool copy);
    // Selects the object of `node` unless it already is the selection; the panel shows it.
    void selectRoomNode(int node);
    void chooseRoomPicture(const QString& folder);
    void showRoomName();
    // Enter in the property panel's name field, clicks on the header's labels.
    bool roomsEventFilter(QObject* watched, QEvent* event);
    void leaveNameField();

    // Keys and copy (MainWindowKeys.cpp).
    // Watches the background and the property-panel fields whose click forgets the copy source.
    void watchDismissControls();
    bool isDismissControl(QObject* watched) const;
    void runKeyCommand(int command);

    ProjectState& state_;
    EditorState& editor_;
    const AppSettings& settings_;
    WindowDirectory& windows_;

    std::unique_ptr<UserAsker> asker_;
    std::unique_ptr<PropertyPanelInterface> panelAdapter_;
    PropertyPanel* propertyPanel_ = nullptr;
    int widestPanelWidth_ = 0;  // the widest the property panel can ask, in the current language
    PropertyPanelInterface* panel_ = nullptr;
    std::unique_ptr<PlanRenderer> renderer_;
    std::unique_ptr<PlacementController> placement_;
    std::unique_ptr<PlanNavigator> navigator_;
    std::unique_ptr<CopyPasteController> copyPaste_;
    std::unique_ptr<KeyMoveController> keyMoves_;
    std::unique_ptr<PlanBackgroundLoader> backgroundLoader_;
    std::unique_ptr<RoomsController> rooms_;

    // --- controls (their objectNames are in MainWindowNames.h) ---
    QMenuBar* menuBar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* deviceMenu_ = nullptr;
    QMenu* projectMenu_ = nullptr;
    QMenu* environmentMenu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QMenu* objectMenu_ = nullptr;

    QFrame* toolbar_ = nullptr;
    QToolButton* newProjectButton_ = nullptr;
    QToolButton* openProjectButton_ = nullptr;
    QToolButton* saveButton_ = nullptr;
    QToolButton* saveAsButton_ = nullptr;
    QToolButton* loadPlanButton_ = nullptr;
    QToolButton* deletePlanButton_ = nullptr;
    QToolButton* previousPlanButton_ = nullptr;
    QToolButton* nextPlanButton_ = nullptr;
    QComboBox* planChooser_ = nullptr;
    QCheckBox* gridCheck_ = nullptr;
    QWidget* gridStepPanel_ = nullptr;
    QFrame* planToolsSeparator_ = nullptr;  // after the plan and grid tools, which rooms mode hides
    QComboBox* gridStepChooser_ = nullptr;
    QToolButton* technicalAlarmsButton_ = nullptr;
    QToolButton* intrusionButton_ = nullptr;
    QToolButton* presenceSimulationButton_ = nullptr;
    QToolButton* screenSaverButton_ = nullptr;
    QToolButton* themeButton_ = nullptr;
    QToolButton* generalSettingsButton_ = nullptr;
    QToolButton* defaultActionButton_ = nullptr;
    QToolButton* transferButton_ = nullptr;

    IconPalette* iconPalette_ = nullptr;
    QWidget* canvasArea_ = nullptr;  // the canvas, or the rooms panel
    QScrollArea* canvasScroll_ = nullptr;
    PlanCanvas* canvas_ = nullptr;
    QToolButton* emptyPlanHint_ = nullptr;  // over an empty plan: loads a background
    QLabel* roomsBackground_ = nullptr;
    QWidget* roomsPanel_ = nullptr;        // rooms mode: the room header and tree
    QFrame* roomHeader_ = nullptr;         // the room header
    QWidget* roomPicturePanel_ = nullptr;  // rooms mode: the room picture
    QLabel* roomPreview_ = nullptr;
    QLineEdit* roomNameEdit_ = nullptr;
    QLabel* roomPosition_ = nullptr;
    QToolButton* previousRoomButton_ = nullptr;
    QToolButton* nextRoomButton_ = nullptr;
    QToolButton* roomPictureIcon_ = nullptr;  // the room picture chooser: icon, caption, button
    QLabel* roomPictureLabel_ = nullptr;
    QToolButton* roomPictureButton_ = nullptr;
    QToolButton* roomColourIcon_ = nullptr;  // the room colour chooser, alike
    QLabel* roomColourLabel_ = nullptr;
    QToolButton* roomColourButton_ = nullptr;
    QWidget* roomTreeHolder_ = nullptr;  // holds the room tree
    QTreeWidget* roomTree_ = nullptr;    // the current room's objects, in list order
    QMenu* roomsMenu_ = nullptr;
    QScrollArea* paletteColumn_ = nullptr;   // hosts the icon palette
    QScrollArea* propertyColumn_ = nullptr;  // hosts the property panel

    QLabel* statusKind_ = nullptr;
    QLabel* statusPosition_ = nullptr;
    QLabel* statusCanvasSize_ = nullptr;

    // Timers: start (New after start-up), update check, pending updates, Lumiq clock.
    QTimer* startTimer_ = nullptr;
    QTimer* updateCheckTimer_ = nullptr;
    QTimer* pendingUpdatesTimer_ = nullptr;
    QTimer* clockTimer_ = nullptr;
};
