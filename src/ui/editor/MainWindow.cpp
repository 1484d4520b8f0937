// The main window: construction, controls and layout. The project commands,
// the project kinds and the canvas commands are in MainWindowCommands.cpp,
// MainWindowKinds.cpp and MainWindowCanvas.cpp.
#include "ui/editor/MainWindow.h"
#include "ui/editor/MainWindowNames.h"

#include "core/AppPaths.h"
#include "core/AppSettings.h"
#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "core/StartupAdvice.h"
#include "editor/CopyPasteController.h"
#include "editor/KeyMoveController.h"
#include "editor/PlacementController.h"
#include "editor/PlanBackgroundLoader.h"
#include "editor/PlanNavigator.h"
#include "editor/PlanRenderer.h"
#include "editor/RoomsController.h"
#include "i18n/Translation.h"
#include "projectfile/LanguageSettingFile.h"
#include "projectfile/ProjectFile.h"
#include "ui/device/TransferWindow.h"
#include "ui/editor/ExtraAddressListOpener.h"
#include "ui/editor/PaletteWindow.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/MainLook.h"
#include "ui/common/MainLookFilter.h"
#include "ui/functions/LogicGatesWindow.h"
#include "ui/functions/ThermostatEditorWindow.h"
#include "ui/functions/TimingsWindow.h"
#include "ui/objectconfig/PanelDesignerWindow.h"
#include "ui/editor/DialogAsker.h"
#include "ui/editor/ColumnLook.h"
#include "ui/editor/EditorIcons.h"
#include "ui/editor/IconPalette.h"
#include "ui/editor/PlanCanvas.h"
#include "ui/editor/PropertyPanelAdapter.h"
#include "ui/objectconfig/PropertyPanel.h"
#include "ui/scripts/MacrosWindow.h"
#include "ui/editor/SelectPlansRoomsWindow.h"
#include "ui/editor/SelectProjectWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace MainWindowNames;

namespace {

constexpr int kToolIconSize = 22;
constexpr int kPaletteWidth = 212;
constexpr int kPropertyPanelWidth = 300;

QFrame* separatorLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setObjectName(QLatin1String(kToolbarSeparator));
    line->setFixedWidth(1);
    return line;
}

}  // namespace

MainWindow::MainWindow(ProjectState& state, EditorState& editor, const AppSettings& settings,
                       WindowDirectory& windows, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      editor_(editor),
      settings_(settings),
      windows_(windows),
      asker_(std::make_unique<DialogAsker>())
{
    renderer_ = std::make_unique<PlanRenderer>(state_, editor_);
    const EditorHooks hooks{[this] { commitAndClearPropertyPanel(); }, [this] { showSelectedObjectProperties(); },
                            [this] { rebuildRoomTree(); }, [this] { return panel_->commitPendingEdits(); }};
    placement_ = std::make_unique<PlacementController>(state_, editor_, *renderer_, hooks);
    navigator_ = std::make_unique<PlanNavigator>(state_, editor_, *renderer_, hooks);
    copyPaste_ = std::make_unique<CopyPasteController>(state_, editor_, *renderer_, hooks);
    keyMoves_ = std::make_unique<KeyMoveController>(state_, editor_, *renderer_, hooks);
    backgroundLoader_ = std::make_unique<PlanBackgroundLoader>(state_, editor_, *renderer_);
    rooms_ = std::make_unique<RoomsController>(state_, editor_, *renderer_, *backgroundLoader_, hooks);

    // The translation table and the stored language come first, so that the
    // controls are made in the user's language.
    buildTranslations();
    LanguageSettingFile().load();

    // 1. The window and its controls.
    setObjectName(QLatin1String(kWindow));
    setWindowTitle(QStringLiteral("."));
    createMenus();
    createCentralArea();
    createPropertyPanel();
    createStatusBar();
    createObjectPopupMenu();
    createTimers();
    applyDarkLook();

    canvasScroll_->viewport()->installEventFilter(this);
    watchDismissControls();

    // 2.
    editor_.mouseDownPoint = editor_.mouseUpPoint = editor_.contextMenuPoint = QPoint(0, 0);
    markLanguageMenu();

    // 5. Editing state.
    editor_.currentPlan = 0;
    editor_.draggingObject = false;
    state_.selectedObject = -1;
    editor_.draggedObjectIndex = -1;
    editor_.copySource = -1;
    editor_.pasteCount = 0;
    editor_.openPaletteCategory = -1;
    editor_.statusBarSelected = false;

    // 6. Every macro and timing slot free.
    state_.clearMacroTable();
    state_.clearTimingTable();

    // 7. All palette categories closed.
    iconPalette_->collapseIconCategories();

    // 8. Default themes.
    ProjectFile().loadDefaultThemes(state_, resourcePath(QStringLiteral("default_theme_values.xml")));

    // 9. A hundred plans.
    state_.planImagePaths.resize(ProjectState::kPlanCount);
    state_.planNames.resize(ProjectState::kPlanCount);

    // 10. Plan 0 and a grid step of 10.
    planChooser_->setCurrentIndex(0);
    gridStepChooser_->setCurrentIndex(5);
    state_.gridSize = 10;

    // 11. The grid step is shown only while the grid is on; no plan on the canvas yet.
    gridStepPanel_->hide();
    canvas_->hide();

    // 12.-13.
    state_.selectedObject = -1;
    commitAndClearPropertyPanel();
    editor_.cleanBackground = QImage();

    // 15. The plan kind until a project says otherwise.
    applyKindLayout();

    // 16. The Lumiq key icons are read when they are first needed: every way
    // to a Lumiq page (the kind switch, the open of a Lumiq project) loads them
    // recoloured with the theme then in force.

    // 17.-18. The start-up advice; New follows shortly unless a project was named.
    state_.showAdviceOnStartup = readShowAdviceOnStartup(appDir());
    if (!state_.startupProjectGiven)
        armStartTimer();

    // 19.
    editor_.projectKindChosen = true;
    updateStatusBar();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectWindow(ThermostatEditorWindow& thermostat)
{
    // The Lumiq preview shows the status-bar content the editor chose.
    connect(&thermostat, &ThermostatEditorWindow::statusBarModeChanged, this, guarded(this, [this] {
                renderer_->lumiq().drawStatusBarPreview();
                refreshCanvas();
            }));
    // A thermostat that turned internal or external shows other address rows.
    connect(&thermostat, &ThermostatEditorWindow::thermostatTypeChanged, this, guarded(this, [this] {
                editor_.editedObjectIndex = -1;
                showSelectedObjectProperties();
            }));
}

void MainWindow::connectWindow(SelectProjectWindow& kinds)
{
    connect(&kinds, &SelectProjectWindow::planKindChosen, this, guarded(this, [this] {
                switchToPlanPanel();
                show();
            }));
    connect(&kinds, &SelectProjectWindow::lumiqKindChosen, this, guarded(this, [this] {
                switchToLumiq();
                show();
            }));
    connect(&kinds, &SelectProjectWindow::doorPhoneKindChosen, this, guarded(this, [this] {
                switchToDoorPhone();
                show();
            }));
}

void MainWindow::connectWindow(TransferWindow& transfer)
{
    // After a complete upload the project is saved as Save does it.
    TransferOperations operations = transfer.operations();
    operations.saveProject = [this](ProjectState&, QString* errorMessage) { return saveAfterTransfer(errorMessage); };
    transfer.setOperations(operations);
    // The timings window may stay open beside the windows that change its
    // table: it shows the table again after each of them (one not built yet
    // reads the table when it is).
    connect(&transfer, &TransferWindow::transferFinished, this, guarded(this, [this] {
                if (auto* timings = windows_.ifBuilt<TimingsWindow>())
                    timings->reloadFromTables();
            }));
}

void MainWindow::connectWindow(MacrosWindow& macros)
{
    // As after an upload (above).
    connect(&macros, &MacrosWindow::tablesChanged, this, guarded(this, [this] {
                if (auto* timings = windows_.ifBuilt<TimingsWindow>())
                    timings->reloadFromTables();
            }));
}

void MainWindow::connectWindow(TimingsWindow& timings)
{
    // Windows that keep a copy of the project's tables show the new project's.
    connect(this, &MainWindow::projectReplaced, &timings, &TimingsWindow::reloadFromTables);
}

void MainWindow::connectWindow(LogicGatesWindow& gates)
{
    // As the timings window (above).
    connect(this, &MainWindow::projectReplaced, &gates, &LogicGatesWindow::reloadFromTables);
}

void MainWindow::connectWindow(PaletteWindow& palette)
{
    // The theme editor paints on this window's Lumiq page.
    palette.attach(editor_, renderer_.get(), [this] { refreshCanvas(); });
    palette.setAnchor(themeButton_);
}

void MainWindow::connectWindow(SelectPlansRoomsWindow& openMode)
{
    connect(&openMode, &SelectPlansRoomsWindow::modeChosen, this, guarded(this, [this] {
                switchToDoorPhone();
                renderer_->redrawPlan();
                refreshCanvas();
            }));
}

void MainWindow::setUserAsker(std::unique_ptr<UserAsker> asker)
{
    if (asker)
        asker_ = std::move(asker);
}

void MainWindow::setPropertyPanel(PropertyPanelInterface* panel)
{
    panel_ = panel ? panel : panelAdapter_.get();
}

void MainWindow::createPropertyPanel()
{
    propertyPanel_ = new PropertyPanel(state_, editor_);
    propertyColumn_->setWidget(propertyPanel_);
    // The column follows the panel's width as its controls come and go.
    propertyPanel_->installEventFilter(this);
    fitPropertyColumn();
    panelAdapter_ = std::make_unique<PropertyPanelAdapter>(*propertyPanel_);
    panel_ = panelAdapter_.get();
    // The list buttons beside the address rows edit the selected object's
    // extra addresses in the list window (made after this window: looked up
    // at each click).
    propertyPanel_->setAddressListOpener([this](int listNumber) {
        if (AddressListWindow* list = windows_.addressListWindow())
            openExtraAddressList(*list, state_, listNumber);
    });

    // A commit that changes what is drawn (a label, an icon) repaints the plan.
    connect(propertyPanel_, &PropertyPanel::redrawRequested, this, guarded(this, [this] { showAndRedrawPlan(); }));
    // The editors of a thermostat and of a custom panel show the object again when they close.
    connect(propertyPanel_, &PropertyPanel::thermostatEditorRequested, this, guarded(this, [this] {
                openModal(windows_.thermostatEditorWindow(), [this] { showSelectedObjectProperties(); });
            }));
    connect(propertyPanel_, &PropertyPanel::customPanelDesignerRequested, this, guarded(this, [this] {
                openModal(windows_.panelDesignerWindow(), [this] { showSelectedObjectProperties(); });
            }));
    if (auto* item = findChild<QAction*>(QLatin1String(kImportGroupAddressesItem)))
        connect(item, &QAction::triggered, this, guarded(this, [this] { propertyPanel_->importGroupAddresses(); }));
    if (auto* item = findChild<QAction*>(QLatin1String(kRestoreGroupAddressesItem)))
        connect(item, &QAction::triggered, this, guarded(this, [this] { propertyPanel_->restoreGroupAddresses(); }));
    connect(generalSettingsButton_, &QToolButton::clicked, this,
            guarded(this, [this] { propertyPanel_->toggleGeneralParameters(); }));
}

void MainWindow::fitPropertyColumn()
{
    // The column scrolls up and down, never sideways: it is as wide as the
    // panel can ask for any kind (measurePropertyColumn), with room for the
    // scroll bar, so that no control is cut and the column keeps its width
    // while objects are selected and let go; the plan beside it keeps its
    // place on screen. Should the panel still ask for more, the column widens.
    const int scrollBar = propertyColumn_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int wanted =
        std::max({kPropertyPanelWidth, widestPanelWidth_, propertyPanel_->sizeHint().width()}) + scrollBar;
    if (wanted > propertyColumn_->minimumWidth())
        propertyColumn_->setMinimumWidth(wanted);
}

void MainWindow::showEvent(QShowEvent* event)
{
    // The language pass has given the panel its texts by now.
    if (!event->spontaneous())
        measurePropertyColumn();
    QMainWindow::showEvent(event);
}

void MainWindow::measurePropertyColumn()
{
    widestPanelWidth_ = propertyPanel_->widestWidth();
    fitPropertyColumn();
}

int MainWindow::currentPlanIndex() const
{
    return editor_.currentPlan;
}

bool MainWindow::commitAndClearPropertyPanel()
{
    return panel_->commitAndClearPropertyPanel();
}

bool MainWindow::showSelectedObjectProperties()
{
    return panel_->showSelectedObjectProperties();
}

QAction* MainWindow::addMenuItem(QMenu* menu, const char* name, const QString& text,
                                 void (MainWindow::*slot)())
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    if (slot)
        connect(action, &QAction::triggered, this, guarded(this, [this, slot] { (this->*slot)(); }));
    return action;
}

void MainWindow::createMenus()
{
    menuBar_ = menuBar();
    menuBar_->setObjectName(QLatin1String(kMenuBar));
    const auto addMenu = [this](const char* name, const char* text) {
        QMenu* menu = menuBar_->addMenu(translate(QString::fromUtf8(text)));
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        return menu;
    };
    // Commands that report whether they went through are wrapped: the menu
    // only needs them run.
    const auto run = [this](bool (MainWindow::*command)()) {
        return guarded(this, [this, command] { (this->*command)(); });
    };

    fileMenu_ = addMenu(kFileMenu, "Archivo");
    QAction* nuevo = addMenuItem(fileMenu_, kNewItem, translate("Nuevo Proyecto"), nullptr);
    connect(nuevo, &QAction::triggered, this, run(&MainWindow::newProject));
    nuevo->setShortcut(QKeySequence::New);
    QAction* abrir = addMenuItem(fileMenu_, kOpenItem, translate("Abrir"), nullptr);
    connect(abrir, &QAction::triggered, this, run(&MainWindow::openProject));
    abrir->setShortcut(QKeySequence::Open);
    QAction* guardar = addMenuItem(fileMenu_, kSaveItem, translate("Guardar"), nullptr);
    connect(guardar, &QAction::triggered, this, run(&MainWindow::saveProject));
    guardar->setShortcut(QKeySequence::Save);
    QAction* guardarComo = addMenuItem(fileMenu_, kSaveAsItem, translate("Guardar Como"), nullptr);
    connect(guardarComo, &QAction::triggered, this, run(&MainWindow::saveProjectAs));
    guardarComo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    nuevo->setIcon(editorIcon(QStringLiteral("new")));
    abrir->setIcon(editorIcon(QStringLiteral("open")));
    guardar->setIcon(editorIcon(QStringLiteral("save")));
    guardarComo->setIcon(editorIcon(QStringLiteral("saveAs")));
    fileMenu_->addSeparator();
    addMenuItem(fileMenu_, kCheckUpdatesItem, translate("Buscar actualizaciones"),
                &MainWindow::checkForUpdates);
    fileMenu_->addSeparator();
    addMenuItem(fileMenu_, kQuitItem, translate("Salir"), &MainWindow::quitProgram);

    deviceMenu_ = addMenu(kDeviceMenu, "Dispositivo");
    QAction* vorna = addMenuItem(deviceMenu_, kPlanPanelKindItem, translate("VORNA/KABRIX"),
                                 &MainWindow::choosePlanPanelKind);
    QAction* botonera =
        addMenuItem(deviceMenu_, kLumiqKindItem, translate("Lumiq"), &MainWindow::chooseLumiqKind);
    vorna->setCheckable(true);
    botonera->setCheckable(true);
    addMenuItem(deviceMenu_, kFirmwareUpdateItem, translate("Actualización de firmware"),
                &MainWindow::showFirmwareUpdateWindow);
    deviceMenu_->addSeparator();
    addMenuItem(deviceMenu_, kRemoteDesktopItem, translate("Escritorio remoto"),
                &MainWindow::showRemoteDesktopWindow);

    projectMenu_ = addMenu(kProjectMenu, "Proyecto");
    addMenuItem(projectMenu_, kTransferItem, translate("Volcar Proyecto"), &MainWindow::transferToPanel)
        ->setIcon(editorIcon(QStringLiteral("transfer")));
    addMenuItem(projectMenu_, kIndividualAddressItem, translate("Dir. individual"),
                &MainWindow::showIndividualAddressWindow);
    projectMenu_->addSeparator();
    addMenuItem(projectMenu_, kDateTimeItem, translate("Fecha/Hora"), &MainWindow::showDateTimeWindow);
    addMenuItem(projectMenu_, kTechnicalAlarmsItem, translate("Alarmas técnicas"),
                &MainWindow::showTechnicalAlarmsWindow);
    addMenuItem(projectMenu_, kIntrusionItem, translate("Intrusión"), &MainWindow::showIntrusionWindow);
    addMenuItem(projectMenu_, kPresenceSimulationItem, translate("Simulación de presencia"),
                &MainWindow::showPresenceSimulationWindow);
    projectMenu_->addSeparator();
    addMenuItem(projectMenu_, kLocationItem, translate("Geolocalización"), &MainWindow::showLocationWindow);
    addMenuItem(projectMenu_, kMacrosItem, translate("Macros"), &MainWindow::showMacrosWindow);
    addMenuItem(projectMenu_, kTimingsItem, translate("Temporizaciones"), &MainWindow::showTimingsWindow);
    projectMenu_->addSeparator();
    addMenuItem(projectMenu_, kLogicGatesItem, translate("Puertas lógicas"),
                &MainWindow::showLogicGatesWindow);
    addMenuItem(projectMenu_, kScriptsItem, QStringLiteral("Scripts"), &MainWindow::showScriptsWindow);
    addMenuItem(projectMenu_, kFilterItem, translate("Filtrado"), &MainWindow::showFilterWindow);
    addMenuItem(projectMenu_, kPollingItem, QStringLiteral("Polling"), &MainWindow::showPollingWindow);

    environmentMenu_ = addMenu(kEnvironmentMenu, "Entorno");
    // The two group-address items are the property panel's; it connects them.
    addMenuItem(environmentMenu_, kImportGroupAddressesItem, translate("Importar Direcciones Grupo"),
                nullptr);
    addMenuItem(environmentMenu_, kRestoreGroupAddressesItem, translate("Restaurar Direcciones Grupo"),
                nullptr);
    addMenuItem(environmentMenu_, kImportIconItem, translate("Importar Icono"),
                &MainWindow::importIconOrTheme);
    addMenuItem(environmentMenu_, kImportIconsItem, translate("Importar Iconos"),
                &MainWindow::importIconFolderOrExportTheme);
    addMenuItem(environmentMenu_, kRemoveIconItem, translate("Borrar Icono"),
                &MainWindow::showIconRemovalWindow);
    addMenuItem(environmentMenu_, kRemoveAllIconsItem, translate("Borrar Iconos"),
                &MainWindow::removeAllImportedIcons);

    languageMenu_ = addMenu(kLanguageMenu, "Idioma");
    addMenuItem(languageMenu_, kSpanishItem, translate("Español"), &MainWindow::switchToSpanish)
        ->setCheckable(true);
    addMenuItem(languageMenu_, kEnglishItem, translate("Inglés"), &MainWindow::switchToEnglish)
        ->setCheckable(true);

    helpMenu_ = addMenu(kHelpMenu, "Ayuda");
    QAction* help = addMenuItem(helpMenu_, kHelpItem, translate("Ayuda QIVO KNX"), &MainWindow::openHelpPage);
    // The product page is a setting; without one the command is off.
    help->setEnabled(!settings_.productPage.trimmed().isEmpty());
    addMenuItem(helpMenu_, kAboutItem, translate("Acerca de..."), &MainWindow::showAboutWindow);
}

QToolButton* MainWindow::addToolButton(const char* name, const char* icon, const QString& hint,
                                       void (MainWindow::*slot)())
{
    auto* button = new QToolButton(toolbar_);
    button->setObjectName(QLatin1String(name));
    button->setIcon(editorIcon(QLatin1String(icon)));
    button->setIconSize(QSize(kToolIconSize, kToolIconSize));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    if (slot)
        connect(button, &QToolButton::clicked, this, guarded(this, [this, slot] { (this->*slot)(); }));
    toolbar_->layout()->addWidget(button);
    return button;
}

void MainWindow::createToolbar(QWidget* area)
{
    // Made in place under its look's sheet, set first: a control that joins a
    // sheet's reach once made is restyled through it (a combo makes its popup
    // list for it).
    toolbar_ = new QFrame(area);
    toolbar_->setObjectName(QLatin1String(kToolbar));
    toolbar_->setStyleSheet(MainLook::sheet());
    auto* bar = new QHBoxLayout(toolbar_);
    bar->setContentsMargins(8, 4, 8, 4);
    bar->setSpacing(2);
    const auto runBool = [this](QToolButton* button, bool (MainWindow::*command)()) {
        connect(button, &QToolButton::clicked, this, guarded(this, [this, command] { (this->*command)(); }));
    };

    newProjectButton_ = addToolButton(kNewProjectButton, "new", translate("Nuevo Proyecto"), nullptr);
    runBool(newProjectButton_, &MainWindow::newProject);
    openProjectButton_ = addToolButton(kOpenProjectButton, "open", translate("Abrir"), nullptr);
    runBool(openProjectButton_, &MainWindow::openProject);
    saveButton_ = addToolButton(kSaveButton, "save", translate("Guardar"), nullptr);
    runBool(saveButton_, &MainWindow::saveProject);
    saveAsButton_ = addToolButton(kSaveAsButton, "saveAs", translate("Guardar Como"), nullptr);
    runBool(saveAsButton_, &MainWindow::saveProjectAs);
    bar->addSpacing(6);
    bar->addWidget(separatorLine(toolbar_));
    bar->addSpacing(6);

    loadPlanButton_ =
        addToolButton(kLoadPlanButton, "mapOpen", translate("Cargar Plano"), &MainWindow::loadPlanBackground);
    deletePlanButton_ =
        addToolButton(kDeletePlanButton, "mapDelete", translate("Borrar Plano"), &MainWindow::deletePlan);
    previousPlanButton_ = addToolButton(kPreviousPlanButton, "previous", translate("Plano anterior"),
                                        &MainWindow::showPreviousPlan);
    planChooser_ = new QComboBox(toolbar_);
    planChooser_->setObjectName(QLatin1String(kPlanChooser));
    for (int plan = 0; plan < ProjectState::kPlanCount; ++plan)
        planChooser_->addItem(QString::number(plan));
    planChooser_->setMaxVisibleItems(20);
    planChooser_->setMinimumContentsLength(3);
    planChooser_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    planChooser_->setFocusPolicy(Qt::ClickFocus);
    // Only the user's choice changes the plan: code that selects an item runs nothing.
    connect(planChooser_, &QComboBox::activated, this,
            guarded(this, [this](int index) { planChosen(index); }));
    bar->addWidget(planChooser_);
    nextPlanButton_ =
        addToolButton(kNextPlanButton, "next", translate("Siguiente plano"), &MainWindow::showNextPlan);
    bar->addSpacing(10);

    gridCheck_ = new QCheckBox(toolbar_);
    gridCheck_->setObjectName(QLatin1String(kGridCheck));
    gridCheck_->setIcon(editorIcon(QStringLiteral("grid")));
    gridCheck_->setIconSize(QSize(kToolIconSize, kToolIconSize));
    gridCheck_->setFocusPolicy(Qt::NoFocus);
    connect(gridCheck_, &QCheckBox::clicked, this, guarded(this, [this](bool on) { gridToggled(on); }));
    bar->addWidget(gridCheck_);
    gridStepPanel_ = new QWidget(toolbar_);
    gridStepPanel_->setObjectName(QLatin1String(kGridStepPanel));
    auto* gridLayout = new QHBoxLayout(gridStepPanel_);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridStepChooser_ = new QComboBox(gridStepPanel_);
    gridStepChooser_->setObjectName(QLatin1String(kGridStepChooser));
    for (int step = 5; step <= 9; ++step)
        gridStepChooser_->addItem(QString::number(step));
    for (int step = 10; step <= 100; step += 10)
        gridStepChooser_->addItem(QString::number(step));
    gridStepChooser_->setFocusPolicy(Qt::ClickFocus);
    connect(gridStepChooser_, &QComboBox::activated, this,
            guarded(this, [this](int index) { gridStepChosen(index); }));
    gridLayout->addWidget(gridStepChooser_);
    bar->addWidget(gridStepPanel_);
    bar->addSpacing(6);
    planToolsSeparator_ = separatorLine(toolbar_);
    bar->addWidget(planToolsSeparator_);
    bar->addSpacing(6);

    technicalAlarmsButton_ = addToolButton(kTechnicalAlarmsButton, "alarms", translate("Alarmas técnicas"),
                                           &MainWindow::showTechnicalAlarmsWindow);
    intrusionButton_ = addToolButton(kIntrusionButton, "intrusion", translate("Intrusión"),
                                     &MainWindow::showIntrusionWindow);
    presenceSimulationButton_ =
        addToolButton(kPresenceSimulationButton, "presence", translate("Simulación de presencia"),
                      &MainWindow::showPresenceSimulationWindow);
    screenSaverButton_ =
        addToolButton(kScreenSaverButton, "screenSaver", translate("Configurar salvapantallas"),
                      &MainWindow::showScreenSaverWindow);
    themeButton_ = addToolButton(kThemeButton, "palette", translate("configurar apariencia"),
                                 &MainWindow::showPaletteWindow);
    // The general-settings panel is the property panel's; it connects this button.
    generalSettingsButton_ =
        addToolButton(kGeneralSettingsButton, "generalSettings", translate("ajustes generales"), nullptr);
    defaultActionButton_ =
        addToolButton(kDefaultActionButton, "defaultAction",
                      translate("configurar acciones por defecto cuando el dispositivo está en reposo"),
                      &MainWindow::showDefaultActionWindow);
    bar->addStretch(1);
    transferButton_ = addToolButton(kTransferButton, "transfer", translate("Volcar Proyecto"),
                                    &MainWindow::transferToPanel);
    transferButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    transferButton_->setText(translate("Volcar Proyecto"));
    transferButton_->setProperty("accent", true);
}

void MainWindow::createCentralArea()
{
    auto* central = new QWidget;
    central->setObjectName(QLatin1String(kCentralArea));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    createToolbar(central);
    column->addWidget(toolbar_);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    column->addLayout(row, 1);

    // Left: the icon palette.
    iconPalette_ = new IconPalette(state_, editor_);
    connect(iconPalette_, &IconPalette::iconClicked, this,
            guarded(this, [this](PaletteIcon* icon) { startDrag(icon); }));
    paletteColumn_ = new QScrollArea;
    paletteColumn_->setObjectName(QLatin1String(kPaletteColumn));
    paletteColumn_->setWidget(iconPalette_);
    paletteColumn_->setWidgetResizable(true);
    paletteColumn_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    paletteColumn_->setFixedWidth(kPaletteWidth);
    paletteColumn_->setFrameShape(QFrame::NoFrame);
    row->addWidget(paletteColumn_);

    // Middle: the canvas, centred in its scroll box, 1:1.
    canvasArea_ = new QWidget;
    canvasArea_->setObjectName(QLatin1String(kCanvasArea));
    auto* canvasColumn = new QVBoxLayout(canvasArea_);
    canvasColumn->setContentsMargins(0, 0, 0, 0);
    canvasColumn->setSpacing(0);

    createRoomsPanel(canvasColumn);

    roomsBackground_ = new QLabel;
    roomsBackground_->setObjectName(QLatin1String(kRoomsBackground));
    roomsBackground_->hide();
    canvasColumn->addWidget(roomsBackground_);

    canvasScroll_ = new QScrollArea;
    canvasScroll_->setObjectName(QLatin1String(kCanvasScroll));
    canvasScroll_->setAlignment(Qt::AlignCenter);
    canvasScroll_->setWidgetResizable(false);
    canvasScroll_->setFrameShape(QFrame::NoFrame);
    canvas_ = new PlanCanvas;
    canvasScroll_->setWidget(canvas_);
    connect(canvas_, &PlanCanvas::mousePressed, this,
            guarded(this, [this](Qt::MouseButton b, QPoint p) { canvasPressed(b, p); }));
    connect(canvas_, &PlanCanvas::mouseMoved, this, guarded(this, [this](QPoint p) { canvasMoved(p); }));
    connect(canvas_, &PlanCanvas::mouseReleased, this,
            guarded(this, [this](Qt::MouseButton b, QPoint p) { canvasReleased(b, p); }));
    connect(canvas_, &PlanCanvas::contextMenuWanted, this,
            guarded(this, [this](QPoint global) { showPopupMenu(global); }));
    canvasColumn->addWidget(canvasScroll_, 1);

    // Over an empty plan, an invitation to load its picture.
    emptyPlanHint_ = new QToolButton(canvasScroll_->viewport());
    emptyPlanHint_->setObjectName(QLatin1String(kEmptyPlanHint));
    emptyPlanHint_->setIcon(editorIcon(QStringLiteral("mapOpen")));
    emptyPlanHint_->setIconSize(QSize(48, 48));
    emptyPlanHint_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    emptyPlanHint_->setText(translate("Cargar Plano"));
    emptyPlanHint_->setAutoRaise(true);
    emptyPlanHint_->setCursor(Qt::PointingHandCursor);
    emptyPlanHint_->hide();
    connect(emptyPlanHint_, &QToolButton::clicked, this, guarded(this, [this] { loadPlanBackground(); }));
    row->addWidget(canvasArea_, 1);

    // Right: the property panel, scrolled when the window is low.
    propertyColumn_ = new QScrollArea;
    propertyColumn_->setObjectName(QLatin1String(kPropertyColumn));
    propertyColumn_->setWidgetResizable(true);
    propertyColumn_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    propertyColumn_->setFrameShape(QFrame::NoFrame);
    row->addWidget(propertyColumn_);

    setCentralWidget(central);
}

void MainWindow::createStatusBar()
{
    statusKind_ = new QLabel;
    statusKind_->setObjectName(QLatin1String(kStatusKind));
    statusPosition_ = new QLabel;
    statusPosition_->setObjectName(QLatin1String(kStatusPosition));
    statusPosition_->setMinimumWidth(110);
    statusCanvasSize_ = new QLabel;
    statusCanvasSize_->setObjectName(QLatin1String(kStatusCanvasSize));
    statusCanvasSize_->setMinimumWidth(90);
    statusBar()->setObjectName(QLatin1String(kStatusBar));
    statusBar()->addWidget(statusKind_);
    statusBar()->addPermanentWidget(statusPosition_);
    statusBar()->addPermanentWidget(statusCanvasSize_);
}

void MainWindow::createObjectPopupMenu()
{
    objectMenu_ = new QMenu(this);
    objectMenu_->setObjectName(QLatin1String(kObjectMenu));
    addMenuItem(objectMenu_, kDeleteObjectItem, translate("Borrar"), &MainWindow::deleteSelectedObject);
    addMenuItem(objectMenu_, kCopyObjectItem, translate("Copiar"), &MainWindow::copySelectedObject);
    addMenuItem(objectMenu_, kPasteObjectItem, translate("Pegar"), &MainWindow::pasteCopiedObject);
    addMenuItem(objectMenu_, kChangeIconItem, translate("Cambiar Icono"),
                &MainWindow::changeSelectedObjectIcon);
    addMenuItem(objectMenu_, kBringToFrontItem, translate("Traer al Frente"),
                &MainWindow::bringSelectedObjectToFront);
    addMenuItem(objectMenu_, kSwapKeyUpItem, translate("Mover Arriba (Ctrl + Up)"),
                &MainWindow::swapLumiqKeyUp);
    addMenuItem(objectMenu_, kSwapKeyDownItem, translate("Mover Abajo (Ctrl + Down)"),
                &MainWindow::swapLumiqKeyDown);
    addMenuItem(objectMenu_, kSwapKeyLeftItem, translate("Mover Izquierda (Ctrl + Left)"),
                &MainWindow::swapLumiqKeyLeft);
    addMenuItem(objectMenu_, kSwapKeyRightItem, translate("Mover Derecha (Ctrl + Right)"),
                &MainWindow::swapLumiqKeyRight);
    connect(objectMenu_, &QMenu::aboutToShow, this, guarded(this, [this] { prepareObjectPopupMenu(); }));
    createRoomsPopup();
}

void MainWindow::createTimers()
{
    const auto makeTimer = [this](const char* name, int interval, bool singleShot) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QLatin1String(name));
        timer->setInterval(interval);
        timer->setSingleShot(singleShot);
        return timer;
    };
    startTimer_ = makeTimer(kStartTimer, 1000, true);
    updateCheckTimer_ = makeTimer(kUpdateCheckTimer, 5000, true);
    // Ticks until the project-kind dialog is closed, then shows the update finder.
    pendingUpdatesTimer_ = makeTimer(kPendingUpdatesTimer, 5000, false);
    clockTimer_ = makeTimer(kClockTimer, 10000, false);

    connect(startTimer_, &QTimer::timeout, this, guarded(this, [this] { startWithNewProject(); }));
    connect(updateCheckTimer_, &QTimer::timeout, this, guarded(this, [this] { checkForUpdatesOnce(); }));
    connect(pendingUpdatesTimer_, &QTimer::timeout, this, guarded(this, [this] { showPendingUpdates(); }));
    connect(clockTimer_, &QTimer::timeout, this, guarded(this, [this] { redrawLumiqClock(); }));
    // Runs from start-up unless the installer switched the automatic check off.
    if (settings_.automaticUpdateCheck)
        updateCheckTimer_->start();
}

void MainWindow::armStartTimer()
{
    if (state_.showAdviceOnStartup == 1)
        startTimer_->start();
}

void MainWindow::armPendingUpdatesTimer()
{
    pendingUpdatesTimer_->start();
}

void MainWindow::applyDarkLook()
{
    // On the window's own areas only (the toolbar has its own from its
    // making): a sheet on the window itself would reach every control of the
    // windows it owns (MainLookFilter gives those the rules that concern them).
    // The side columns take their look without one (ColumnLook), and their
    // buttons carry their own rules; the palette's icons take theirs when their
    // category is first opened.
    for (QWidget* area : {canvasArea_, static_cast<QWidget*>(statusBar())})
        area->setStyleSheet(MainLook::sheet());
    ColumnLook::apply(*paletteColumn_, ColumnLook::Edge::Right);
    iconPalette_->setLook(MainLook::paletteHeadingRules(), MainLook::paletteIconRules());
    ColumnLook::apply(*propertyColumn_, ColumnLook::Edge::Left);
    // Now, not when first shown: the panel's size, hidden buttons included,
    // is measured with their rules.
    for (QToolButton* button : propertyPanel_->findChildren<QToolButton*>())
        button->setStyleSheet(MainLook::toolButtonRules());
    new MainLookFilter(this);
}
