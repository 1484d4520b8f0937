// The main window: construction, controls and layout. The project commands,
// the project kinds and the canvas commands are in MainWindowCommands.cpp,
// MainWindowKinds.cpp and MainWindowCanvas.cpp.
#include "ui/editor/MainWindow.h"

#include "core/AppPaths.h"
#include "core/AppSettings.h"
#include "core/EditorState.h"
#include "core/PictureLoader.h"
#include "core/Theme.h"
#include "core/ProjectState.h"
#include "core/StartupAdvice.h"
#include "editor/CopyPasteController.h"
#include "editor/KeyMoveController.h"
#include "editor/LumiqPagePainter.h"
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
#include "ui/editor/Windows.h"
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
#include <optional>

namespace {

constexpr int kToolIconSize = 22;
constexpr int kPaletteWidth = 212;
constexpr int kPropertyPanelWidth = 300;

QFrame* separatorLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setObjectName(QStringLiteral("ToolbarSeparator"));
    line->setFixedWidth(1);
    return line;
}

}  // namespace

MainWindow::MainWindow(ProjectState& state, EditorState& editor, const AppSettings& settings,
                       const Windows& windows, QWidget* parent)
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
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("."));
    createMenus();
    createCentralArea();
    createPropertyPanel();
    createStatusBar();
    createObjectPopupMenu();
    createTimers();
    applyDarkLook();

    ScrollBoxPrincipal->viewport()->installEventFilter(this);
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
    Palette->collapseIconCategories();

    // 8. Default themes.
    ProjectFile().loadDefaultThemes(state_, resourcePath(QStringLiteral("default_theme_values.xml")));

    // 9. A hundred plans.
    state_.planImagePaths.resize(ProjectState::kPlanCount);
    state_.planNames.resize(ProjectState::kPlanCount);

    // 10. Plan 0 and a grid step of 10.
    ComboBoxPlano->setCurrentIndex(0);
    ComboBoxGrid->setCurrentIndex(5);
    state_.gridSize = 10;

    // 11. The grid step is shown only while the grid is on; no plan on the canvas yet.
    PanelGrid->hide();
    ImagePrincipal->hide();

    // 12.-13.
    state_.selectedObject = -1;
    commitAndClearPropertyPanel();
    editor_.cleanBackground = QImage();

    // 15. The plan kind until a project says otherwise.
    applyKindLayout();

    // 16. The Lumiq key icons: read and recoloured while the other windows are
    // made; takeIconStrip puts them in place.
    readIconStripAside();

    // 17.-18. The start-up advice; New follows shortly unless a project was named.
    state_.showAdviceOnStartup = readShowAdviceOnStartup(appDir());
    if (!state_.startupProjectGiven)
        armStartTimer();

    // 19.
    editor_.projectKindChosen = true;
    updateStatusBar();
}

MainWindow::~MainWindow() = default;

void MainWindow::readIconStripAside()
{
    const QString path = resourcePath(QStringLiteral("iconos_bw.png"));
    const bool themeValid = state_.currentTheme >= 0 && state_.currentTheme < int(state_.themes.size());
    const std::optional<Theme> theme =
        themeValid ? std::optional<Theme>(state_.themes[std::size_t(state_.currentTheme)]) : std::nullopt;
    iconStripReading_ = std::async(std::launch::async, [path, theme] {
        const QImage strip = PictureLoader::load(path);
        if (strip.isNull())
            return QImage();
        return theme ? LumiqPagePainter::recolourIconStrip(strip, *theme) : strip.convertToFormat(QImage::Format_ARGB32);
    });
}

void MainWindow::takeIconStrip()
{
    if (!iconStripReading_.valid())
        return;
    // What loading the strip does after reading it.
    editor_.iconStrip = iconStripReading_.get();
    renderer_->resetCanvas();
    renderer_->lumiq().drawStatusBarPreview();
    renderer_->redrawPlan();
}

void MainWindow::connectWindows()
{
    if (windowsConnected_)
        return;
    windowsConnected_ = true;
    if (ThermostatEditorWindow* thermostat = windows_.thermostatEditorWindow) {
        // The Lumiq preview shows the status-bar content the editor chose.
        connect(thermostat, &ThermostatEditorWindow::statusBarModeChanged, this, guarded(this, [this] {
                    renderer_->lumiq().drawStatusBarPreview();
                    refreshCanvas();
                }));
        // A thermostat that turned internal or external shows other address rows.
        connect(thermostat, &ThermostatEditorWindow::thermostatTypeChanged, this, guarded(this, [this] {
                    editor_.editedObjectIndex = -1;
                    showSelectedObjectProperties();
                }));
    }
    connectIconWindows();
    if (SelectProjectWindow* kinds = windows_.selectProjectWindow) {
        connect(kinds, &SelectProjectWindow::planKindChosen, this, guarded(this, [this] {
                    switchToPlanPanel();
                    show();
                }));
        connect(kinds, &SelectProjectWindow::lumiqKindChosen, this, guarded(this, [this] {
                    switchToLumiq();
                    show();
                }));
        connect(kinds, &SelectProjectWindow::doorPhoneKindChosen, this, guarded(this, [this] {
                    switchToDoorPhone();
                    show();
                }));
    }
    if (TransferWindow* transfer = windows_.transferWindow) {
        // After a complete upload the project is saved as Save does it.
        TransferOperations operations = transfer->operations();
        operations.saveProject = [this](ProjectState&, QString* errorMessage) {
            return saveAfterTransfer(errorMessage);
        };
        transfer->setOperations(operations);
    }
    if (TimingsWindow* timings = windows_.timingsWindow) {
        // The timings window may stay open beside the windows that change its
        // table: it shows the table again after each of them.
        if (MacrosWindow* macros = windows_.macrosWindow)
            connect(macros, &MacrosWindow::tablesChanged, timings, &TimingsWindow::reloadFromTables);
        if (TransferWindow* transfer = windows_.transferWindow)
            connect(transfer, &TransferWindow::transferFinished, timings, &TimingsWindow::reloadFromTables);
    }
    if (PaletteWindow* palette = windows_.paletteWindow) {
        // The theme editor paints on this window's Lumiq page.
        palette->attach(editor_, renderer_.get(), [this] { refreshCanvas(); });
        palette->setAnchor(SpeedButtonPalette);
    }
    if (SelectPlansRoomsWindow* openMode = windows_.selectPlansRoomsWindow) {
        connect(openMode, &SelectPlansRoomsWindow::modeChosen, this, guarded(this, [this] {
                    switchToDoorPhone();
                    renderer_->redrawPlan();
                    refreshCanvas();
                }));
    }
    connectRoomsWindow();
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
    PanelPropiedades->setWidget(propertyPanel_);
    // The column follows the panel's width as its controls come and go.
    propertyPanel_->installEventFilter(this);
    fitPropertyColumn();
    panelAdapter_ = std::make_unique<PropertyPanelAdapter>(*propertyPanel_);
    panel_ = panelAdapter_.get();
    // The list buttons beside the address rows edit the selected object's
    // extra addresses in the list window (made after this window: looked up
    // at each click).
    propertyPanel_->setAddressListOpener([this](int listNumber) {
        if (AddressListWindow* list = windows_.addressListWindow)
            openExtraAddressList(*list, state_, listNumber);
    });

    // A commit that changes what is drawn (a label, an icon) repaints the plan.
    connect(propertyPanel_, &PropertyPanel::redrawRequested, this, guarded(this, [this] { showAndRedrawPlan(); }));
    // The editors of a thermostat and of a custom panel show the object again when they close.
    connect(propertyPanel_, &PropertyPanel::thermostatEditorRequested, this, guarded(this, [this] {
                openModal(windows_.thermostatEditorWindow, [this] { showSelectedObjectProperties(); });
            }));
    connect(propertyPanel_, &PropertyPanel::customPanelDesignerRequested, this, guarded(this, [this] {
                openModal(windows_.panelDesignerWindow, [this] { showSelectedObjectProperties(); });
            }));
    if (auto* item = findChild<QAction*>(QStringLiteral("ImportarDireccionesGrupo1")))
        connect(item, &QAction::triggered, this, guarded(this, [this] { propertyPanel_->importGroupAddresses(); }));
    if (auto* item = findChild<QAction*>(QStringLiteral("RestaurarDireccionesGrupo1")))
        connect(item, &QAction::triggered, this, guarded(this, [this] { propertyPanel_->restoreGroupAddresses(); }));
    connect(SpeedButtonSuperUser, &QToolButton::clicked, this,
            guarded(this, [this] { propertyPanel_->toggleGeneralParameters(); }));
}

void MainWindow::fitPropertyColumn()
{
    // The column scrolls up and down, never sideways: it is as wide as the
    // panel can ask for any kind (measurePropertyColumn), with room for the
    // scroll bar, so that no control is cut and the column keeps its width
    // while objects are selected and let go; the plan beside it keeps its
    // place on screen. Should the panel still ask for more, the column widens.
    const int scrollBar = PanelPropiedades->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int wanted =
        std::max({kPropertyPanelWidth, widestPanelWidth_, propertyPanel_->sizeHint().width()}) + scrollBar;
    if (wanted > PanelPropiedades->minimumWidth())
        PanelPropiedades->setMinimumWidth(wanted);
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
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    const auto addMenu = [this](const char* name, const char* text) {
        QMenu* menu = MainMenu1->addMenu(translate(QString::fromUtf8(text)));
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        return menu;
    };
    // Commands that report whether they went through are wrapped: the menu
    // only needs them run.
    const auto run = [this](bool (MainWindow::*command)()) {
        return guarded(this, [this, command] { (this->*command)(); });
    };

    MenuArchivo = addMenu("Archivo1", "Archivo");
    QAction* nuevo = addMenuItem(MenuArchivo, "Nuevo1", translate("Nuevo Proyecto"), nullptr);
    connect(nuevo, &QAction::triggered, this, run(&MainWindow::newProject));
    nuevo->setShortcut(QKeySequence::New);
    QAction* abrir = addMenuItem(MenuArchivo, "Abrir1", translate("Abrir"), nullptr);
    connect(abrir, &QAction::triggered, this, run(&MainWindow::openProject));
    abrir->setShortcut(QKeySequence::Open);
    QAction* guardar = addMenuItem(MenuArchivo, "Guardar1", translate("Guardar"), nullptr);
    connect(guardar, &QAction::triggered, this, run(&MainWindow::saveProject));
    guardar->setShortcut(QKeySequence::Save);
    QAction* guardarComo = addMenuItem(MenuArchivo, "GuardarComo1", translate("Guardar Como"), nullptr);
    connect(guardarComo, &QAction::triggered, this, run(&MainWindow::saveProjectAs));
    guardarComo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    nuevo->setIcon(editorIcon(QStringLiteral("new")));
    abrir->setIcon(editorIcon(QStringLiteral("open")));
    guardar->setIcon(editorIcon(QStringLiteral("save")));
    guardarComo->setIcon(editorIcon(QStringLiteral("saveAs")));
    MenuArchivo->addSeparator();
    addMenuItem(MenuArchivo, "Buscaractualizacionespendientes1", translate("Buscar actualizaciones"),
                &MainWindow::checkForUpdates);
    MenuArchivo->addSeparator();
    addMenuItem(MenuArchivo, "Salir1", translate("Salir"), &MainWindow::quitProgram);

    MenuDispositivo = addMenu("Dispositivo1", "Dispositivo");
    QAction* vorna =
        addMenuItem(MenuDispositivo, "Ulka1", translate("VORNA/KABRIX"), &MainWindow::switchToPlanPanel);
    QAction* botonera =
        addMenuItem(MenuDispositivo, "Botonera1", translate("Lumiq"), &MainWindow::switchToLumiq);
    vorna->setCheckable(true);
    botonera->setCheckable(true);
    addMenuItem(MenuDispositivo, "Actualizar1", translate("Actualización de firmware"),
                &MainWindow::showFirmwareUpdateWindow);
    MenuDispositivo->addSeparator();
    addMenuItem(MenuDispositivo, "Escritorio1", translate("Escritorio remoto"),
                &MainWindow::showRemoteDesktopWindow);

    MenuProyecto = addMenu("Proyecto1", "Proyecto");
    addMenuItem(MenuProyecto, "ExportarInstaldat1", translate("Volcar Proyecto"),
                &MainWindow::transferToPanel)
        ->setIcon(editorIcon(QStringLiteral("transfer")));
    addMenuItem(MenuProyecto, "DirfsicaUlka1", translate("Dir. individual"),
                &MainWindow::showIndividualAddressWindow);
    MenuProyecto->addSeparator();
    addMenuItem(MenuProyecto, "Fechayhora1", translate("Fecha/Hora"), &MainWindow::showDateTimeWindow);
    addMenuItem(MenuProyecto, "Alarmastcnicas1", translate("Alarmas técnicas"),
                &MainWindow::showTechnicalAlarmsWindow);
    addMenuItem(MenuProyecto, "Intrusin1", translate("Intrusión"), &MainWindow::showIntrusionWindow);
    addMenuItem(MenuProyecto, "Simulacindepresencia1", translate("Simulación de presencia"),
                &MainWindow::showPresenceSimulationWindow);
    MenuProyecto->addSeparator();
    addMenuItem(MenuProyecto, "Geolocalizacin1", translate("Geolocalización"),
                &MainWindow::showLocationWindow);
    addMenuItem(MenuProyecto, "Macros1", translate("Macros"), &MainWindow::showMacrosWindow);
    addMenuItem(MenuProyecto, "Temporizaciones1", translate("Temporizaciones"),
                &MainWindow::showTimingsWindow);
    MenuProyecto->addSeparator();
    addMenuItem(MenuProyecto, "Puertaslgicas1", translate("Puertas lógicas"),
                &MainWindow::showLogicGatesWindow);
    addMenuItem(MenuProyecto, "Scripts1", QStringLiteral("Scripts"), &MainWindow::showScriptsWindow);
    addMenuItem(MenuProyecto, "Filtrado1", translate("Filtrado"), &MainWindow::showFilterWindow);
    addMenuItem(MenuProyecto, "Polling1", QStringLiteral("Polling"), &MainWindow::showPollingWindow);

    MenuEntorno = addMenu("Entorno1", "Entorno");
    // The two group-address items are the property panel's; it connects them.
    addMenuItem(MenuEntorno, "ImportarDireccionesGrupo1", translate("Importar Direcciones Grupo"), nullptr);
    addMenuItem(MenuEntorno, "RestaurarDireccionesGrupo1", translate("Restaurar Direcciones Grupo"), nullptr);
    addMenuItem(MenuEntorno, "Importaricono1", translate("Importar Icono"), &MainWindow::importIconOrTheme);
    addMenuItem(MenuEntorno, "Importariconos1", translate("Importar Iconos"),
                &MainWindow::importIconFolderOrExportTheme);
    addMenuItem(MenuEntorno, "Restaurariconos1", translate("Borrar Icono"),
                &MainWindow::showIconRemovalWindow);
    addMenuItem(MenuEntorno, "Borrariconos1", translate("Borrar Iconos"),
                &MainWindow::removeAllImportedIcons);

    MenuIdioma = addMenu("Idioma1", "Idioma");
    addMenuItem(MenuIdioma, "Espaol1", translate("Español"), &MainWindow::switchToSpanish)
        ->setCheckable(true);
    addMenuItem(MenuIdioma, "Ingls1", translate("Inglés"), &MainWindow::switchToEnglish)->setCheckable(true);

    MenuAyuda = addMenu("Ayuda1", "Ayuda");
    QAction* help =
        addMenuItem(MenuAyuda, "AyudaQIVOKNX1", translate("Ayuda QIVO KNX"), &MainWindow::openHelpPage);
    // The product page is a setting; without one the command is off.
    help->setEnabled(!settings_.productPage.trimmed().isEmpty());
    addMenuItem(MenuAyuda, "SobreQIVOKNX1", translate("Acerca de..."), &MainWindow::showAboutWindow);
}

QToolButton* MainWindow::addToolButton(const char* name, const char* icon, const QString& hint,
                                       void (MainWindow::*slot)())
{
    auto* button = new QToolButton(PanelControl);
    button->setObjectName(QLatin1String(name));
    button->setIcon(editorIcon(QLatin1String(icon)));
    button->setIconSize(QSize(kToolIconSize, kToolIconSize));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    if (slot)
        connect(button, &QToolButton::clicked, this, guarded(this, [this, slot] { (this->*slot)(); }));
    PanelControl->layout()->addWidget(button);
    return button;
}

void MainWindow::createToolbar(QWidget* area)
{
    // Made in place under its look's sheet, set first: a control that joins a
    // sheet's reach once made is restyled through it (a combo makes its popup
    // list for it).
    PanelControl = new QFrame(area);
    PanelControl->setObjectName(QStringLiteral("PanelControl"));
    PanelControl->setStyleSheet(MainLook::sheet());
    auto* bar = new QHBoxLayout(PanelControl);
    bar->setContentsMargins(8, 4, 8, 4);
    bar->setSpacing(2);
    const auto runBool = [this](QToolButton* button, bool (MainWindow::*command)()) {
        connect(button, &QToolButton::clicked, this, guarded(this, [this, command] { (this->*command)(); }));
    };

    SpeedButtonNewProject = addToolButton("SpeedButtonNewProject", "new", translate("Nuevo Proyecto"), nullptr);
    runBool(SpeedButtonNewProject, &MainWindow::newProject);
    SpeedButtonOpenProject = addToolButton("SpeedButtonOpenProject", "open", translate("Abrir"), nullptr);
    runBool(SpeedButtonOpenProject, &MainWindow::openProject);
    SpeedButtonSave = addToolButton("SpeedButtonSave", "save", translate("Guardar"), nullptr);
    runBool(SpeedButtonSave, &MainWindow::saveProject);
    SpeedButtonSaveAs = addToolButton("SpeedButtonSaveAs", "saveAs", translate("Guardar Como"), nullptr);
    runBool(SpeedButtonSaveAs, &MainWindow::saveProjectAs);
    bar->addSpacing(6);
    bar->addWidget(separatorLine(PanelControl));
    bar->addSpacing(6);

    SpeedButtonMapOpen = addToolButton("SpeedButtonMapOpen", "mapOpen", translate("Cargar Plano"),
                                       &MainWindow::loadPlanBackground);
    SpeedButtonMapDelete = addToolButton("SpeedButtonMapDelete", "mapDelete", translate("Borrar Plano"),
                                         &MainWindow::deletePlan);
    SpeedButtonMapPrevious = addToolButton("SpeedButtonMapPrevious", "previous", translate("Plano anterior"),
                                           &MainWindow::showPreviousPlan);
    ComboBoxPlano = new QComboBox(PanelControl);
    ComboBoxPlano->setObjectName(QStringLiteral("ComboBoxPlano"));
    for (int plan = 0; plan < ProjectState::kPlanCount; ++plan)
        ComboBoxPlano->addItem(QString::number(plan));
    ComboBoxPlano->setMaxVisibleItems(20);
    ComboBoxPlano->setMinimumContentsLength(3);
    ComboBoxPlano->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBoxPlano->setFocusPolicy(Qt::ClickFocus);
    // Only the user's choice changes the plan: code that selects an item runs nothing.
    connect(ComboBoxPlano, &QComboBox::activated, this,
            guarded(this, [this](int index) { planChosen(index); }));
    bar->addWidget(ComboBoxPlano);
    SpeedButtonMapNext =
        addToolButton("SpeedButtonMapNext", "next", translate("Siguiente plano"), &MainWindow::showNextPlan);
    bar->addSpacing(10);

    CheckBoxGrid = new QCheckBox(PanelControl);
    CheckBoxGrid->setObjectName(QStringLiteral("CheckBoxGrid"));
    CheckBoxGrid->setIcon(editorIcon(QStringLiteral("grid")));
    CheckBoxGrid->setIconSize(QSize(kToolIconSize, kToolIconSize));
    CheckBoxGrid->setFocusPolicy(Qt::NoFocus);
    connect(CheckBoxGrid, &QCheckBox::clicked, this, guarded(this, [this](bool on) { gridToggled(on); }));
    bar->addWidget(CheckBoxGrid);
    PanelGrid = new QWidget(PanelControl);
    PanelGrid->setObjectName(QStringLiteral("PanelGrid"));
    auto* gridLayout = new QHBoxLayout(PanelGrid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    ComboBoxGrid = new QComboBox(PanelGrid);
    ComboBoxGrid->setObjectName(QStringLiteral("ComboBoxGrid"));
    for (int step = 5; step <= 9; ++step)
        ComboBoxGrid->addItem(QString::number(step));
    for (int step = 10; step <= 100; step += 10)
        ComboBoxGrid->addItem(QString::number(step));
    ComboBoxGrid->setFocusPolicy(Qt::ClickFocus);
    connect(ComboBoxGrid, &QComboBox::activated, this,
            guarded(this, [this](int index) { gridStepChosen(index); }));
    gridLayout->addWidget(ComboBoxGrid);
    bar->addWidget(PanelGrid);
    bar->addSpacing(6);
    bar->addWidget(separatorLine(PanelControl));
    bar->addSpacing(6);

    SpeedButtonAlarmas = addToolButton("SpeedButtonAlarmas", "alarms", translate("Alarmas técnicas"),
                                       &MainWindow::showTechnicalAlarmsWindow);
    SpeedButtonIntrusion = addToolButton("SpeedButtonIntrusion", "intrusion", translate("Intrusión"),
                                         &MainWindow::showIntrusionWindow);
    SpeedButtonSimulacionPresencia =
        addToolButton("SpeedButtonSimulacionPresencia", "presence", translate("Simulación de presencia"),
                      &MainWindow::showPresenceSimulationWindow);
    SpeedButtonSalPanConf =
        addToolButton("SpeedButtonSalPanConf", "screenSaver", translate("Configurar salvapantallas"),
                      &MainWindow::showScreenSaverWindow);
    SpeedButtonPalette = addToolButton("SpeedButtonPalette", "palette", translate("configurar apariencia"),
                                       &MainWindow::showPaletteWindow);
    // The general-settings panel is the property panel's; it connects this button.
    SpeedButtonSuperUser =
        addToolButton("SpeedButtonSuperUser", "generalSettings", translate("ajustes generales"), nullptr);
    SpeedButtonDefaultAction =
        addToolButton("SpeedButtonDefaultAction", "defaultAction",
                      translate("configurar acciones por defecto cuando el dispositivo está en reposo"),
                      &MainWindow::showDefaultActionWindow);
    bar->addStretch(1);
    SpeedButtonFTP = addToolButton("SpeedButtonFTP", "transfer", translate("Volcar Proyecto"),
                                   &MainWindow::transferToPanel);
    SpeedButtonFTP->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButtonFTP->setText(translate("Volcar Proyecto"));
    SpeedButtonFTP->setProperty("accent", true);
}

void MainWindow::createCentralArea()
{
    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("CentralArea"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    createToolbar(central);
    column->addWidget(PanelControl);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    column->addLayout(row, 1);

    // Left: the icon palette.
    Palette = new IconPalette(state_, editor_);
    connect(Palette, &IconPalette::iconClicked, this, guarded(this, [this](PaletteIcon* icon) { startDrag(icon); }));
    PanelPaleta = new QScrollArea;
    PanelPaleta->setObjectName(QStringLiteral("PanelPaleta"));
    PanelPaleta->setWidget(Palette);
    PanelPaleta->setWidgetResizable(true);
    PanelPaleta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PanelPaleta->setFixedWidth(kPaletteWidth);
    PanelPaleta->setFrameShape(QFrame::NoFrame);
    row->addWidget(PanelPaleta);

    // Middle: the canvas, centred in its scroll box, 1:1.
    Panel2 = new QWidget;
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* canvasColumn = new QVBoxLayout(Panel2);
    canvasColumn->setContentsMargins(0, 0, 0, 0);
    canvasColumn->setSpacing(0);

    createRoomsPanel(canvasColumn);

    Image8 = new QLabel;
    Image8->setObjectName(QStringLiteral("Image8"));
    Image8->hide();
    canvasColumn->addWidget(Image8);

    ScrollBoxPrincipal = new QScrollArea;
    ScrollBoxPrincipal->setObjectName(QStringLiteral("ScrollBoxPrincipal"));
    ScrollBoxPrincipal->setAlignment(Qt::AlignCenter);
    ScrollBoxPrincipal->setWidgetResizable(false);
    ScrollBoxPrincipal->setFrameShape(QFrame::NoFrame);
    ImagePrincipal = new PlanCanvas;
    ScrollBoxPrincipal->setWidget(ImagePrincipal);
    connect(ImagePrincipal, &PlanCanvas::mousePressed, this,
            guarded(this, [this](Qt::MouseButton b, QPoint p) { canvasPressed(b, p); }));
    connect(ImagePrincipal, &PlanCanvas::mouseMoved, this,
            guarded(this, [this](QPoint p) { canvasMoved(p); }));
    connect(ImagePrincipal, &PlanCanvas::mouseReleased, this,
            guarded(this, [this](Qt::MouseButton b, QPoint p) { canvasReleased(b, p); }));
    connect(ImagePrincipal, &PlanCanvas::contextMenuWanted, this,
            guarded(this, [this](QPoint global) { showPopupMenu(global); }));
    canvasColumn->addWidget(ScrollBoxPrincipal, 1);

    // Over an empty plan, an invitation to load its picture.
    EmptyPlanHint = new QToolButton(ScrollBoxPrincipal->viewport());
    EmptyPlanHint->setObjectName(QStringLiteral("EmptyPlanHint"));
    EmptyPlanHint->setIcon(editorIcon(QStringLiteral("mapOpen")));
    EmptyPlanHint->setIconSize(QSize(48, 48));
    EmptyPlanHint->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    EmptyPlanHint->setText(translate("Cargar Plano"));
    EmptyPlanHint->setAutoRaise(true);
    EmptyPlanHint->setCursor(Qt::PointingHandCursor);
    EmptyPlanHint->hide();
    connect(EmptyPlanHint, &QToolButton::clicked, this, guarded(this, [this] { loadPlanBackground(); }));
    row->addWidget(Panel2, 1);

    // Right: the property panel, scrolled when the window is low.
    PanelPropiedades = new QScrollArea;
    PanelPropiedades->setObjectName(QStringLiteral("PanelPropiedades"));
    PanelPropiedades->setWidgetResizable(true);
    PanelPropiedades->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PanelPropiedades->setFrameShape(QFrame::NoFrame);
    row->addWidget(PanelPropiedades);

    setCentralWidget(central);
}

void MainWindow::createStatusBar()
{
    StatusKind = new QLabel;
    StatusKind->setObjectName(QStringLiteral("StatusKind"));
    StatusPosition = new QLabel;
    StatusPosition->setObjectName(QStringLiteral("StatusPosition"));
    StatusPosition->setMinimumWidth(110);
    StatusCanvasSize = new QLabel;
    StatusCanvasSize->setObjectName(QStringLiteral("StatusCanvasSize"));
    StatusCanvasSize->setMinimumWidth(90);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->addWidget(StatusKind);
    statusBar()->addPermanentWidget(StatusPosition);
    statusBar()->addPermanentWidget(StatusCanvasSize);
}

void MainWindow::createObjectPopupMenu()
{
    PopupMenuObjeto = new QMenu(this);
    PopupMenuObjeto->setObjectName(QStringLiteral("PopupMenuObjeto"));
    addMenuItem(PopupMenuObjeto, "Borrar1", translate("Borrar"), &MainWindow::deleteSelectedObject);
    addMenuItem(PopupMenuObjeto, "Copiar1", translate("Copiar"), &MainWindow::copySelectedObject);
    addMenuItem(PopupMenuObjeto, "Pegar1", translate("Pegar"), &MainWindow::pasteCopiedObject);
    addMenuItem(PopupMenuObjeto, "CambiarIcono1", translate("Cambiar Icono"),
                &MainWindow::changeSelectedObjectIcon);
    addMenuItem(PopupMenuObjeto, "TraeralFrente1", translate("Traer al Frente"),
                &MainWindow::bringSelectedObjectToFront);
    addMenuItem(PopupMenuObjeto, "Mo1", translate("Mover Arriba (Ctrl + Up)"), &MainWindow::swapLumiqKeyUp);
    addMenuItem(PopupMenuObjeto, "MoverAbajo1", translate("Mover Abajo (Ctrl + Down)"),
                &MainWindow::swapLumiqKeyDown);
    addMenuItem(PopupMenuObjeto, "MoverIzquierda1", translate("Mover Izquierda (Ctrl + Left)"),
                &MainWindow::swapLumiqKeyLeft);
    addMenuItem(PopupMenuObjeto, "MoverDerecha1", translate("Mover Derecha (Ctrl + Right)"),
                &MainWindow::swapLumiqKeyRight);
    connect(PopupMenuObjeto, &QMenu::aboutToShow, this, guarded(this, [this] { prepareObjectPopupMenu(); }));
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
    TimerStart = makeTimer("TimerStart", 1000, true);
    TimerCheckUpdates = makeTimer("TimerCheckUpdates", 5000, true);
    // Ticks until the project-kind dialog is closed, then shows the update finder.
    TimerPendingUpdates = makeTimer("TimerPendingUpdates", 5000, false);
    TimerClock = makeTimer("TimerClock", 10000, false);

    connect(TimerStart, &QTimer::timeout, this, guarded(this, [this] { startWithNewProject(); }));
    connect(TimerCheckUpdates, &QTimer::timeout, this, guarded(this, [this] { checkForUpdatesOnce(); }));
    connect(TimerPendingUpdates, &QTimer::timeout, this, guarded(this, [this] { showPendingUpdates(); }));
    connect(TimerClock, &QTimer::timeout, this, guarded(this, [this] { redrawLumiqClock(); }));
    // Runs from start-up unless the installer switched the automatic check off.
    if (settings_.automaticUpdateCheck)
        TimerCheckUpdates->start();
}

void MainWindow::armStartTimer()
{
    if (state_.showAdviceOnStartup == 1)
        TimerStart->start();
}

void MainWindow::applyDarkLook()
{
    // On the window's own areas only (the toolbar has its own from its
    // making): a sheet on the window itself would reach every control of the
    // windows it owns (MainLookFilter gives those the rules that concern them).
    // The side columns take their look without one (ColumnLook), and their
    // buttons carry their own rules; the palette's icons take theirs when their
    // category is first opened.
    for (QWidget* area : {Panel2, static_cast<QWidget*>(statusBar())})
        area->setStyleSheet(MainLook::sheet());
    ColumnLook::apply(*PanelPaleta, ColumnLook::Edge::Right);
    Palette->setLook(MainLook::paletteHeadingRules(), MainLook::paletteIconRules());
    ColumnLook::apply(*PanelPropiedades, ColumnLook::Edge::Left);
    // Now, not when first shown: the panel's size, hidden buttons included,
    // is measured with their rules.
    for (QToolButton* button : propertyPanel_->findChildren<QToolButton*>())
        button->setStyleSheet(MainLook::toolButtonRules());
    new MainLookFilter(this);
}
