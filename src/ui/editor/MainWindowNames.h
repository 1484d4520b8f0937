#pragma once

// The objectNames of the main window and its controls, menu entries, timers and
// message boxes. The window gives its widgets these names, and the tests and
// the language pass find the controls by them; nothing else spells them.
namespace MainWindowNames {

inline constexpr const char* kWindow = "MainWindow";
inline constexpr const char* kCentralArea = "CentralArea";

// --- the main menu ---
inline constexpr const char* kMenuBar = "MainMenu1";
inline constexpr const char* kFileMenu = "Archivo1";
inline constexpr const char* kNewItem = "Nuevo1";
inline constexpr const char* kOpenItem = "Abrir1";
inline constexpr const char* kSaveItem = "Guardar1";
inline constexpr const char* kSaveAsItem = "GuardarComo1";
inline constexpr const char* kCheckUpdatesItem = "Buscaractualizacionespendientes1";
inline constexpr const char* kQuitItem = "Salir1";
inline constexpr const char* kDeviceMenu = "Dispositivo1";
inline constexpr const char* kPlanPanelKindItem = "Ulka1";
inline constexpr const char* kLumiqKindItem = "Botonera1";
inline constexpr const char* kFirmwareUpdateItem = "Actualizar1";
inline constexpr const char* kRemoteDesktopItem = "Escritorio1";
inline constexpr const char* kProjectMenu = "Proyecto1";
inline constexpr const char* kTransferItem = "ExportarInstaldat1";
inline constexpr const char* kIndividualAddressItem = "DirfsicaUlka1";
inline constexpr const char* kDateTimeItem = "Fechayhora1";
inline constexpr const char* kTechnicalAlarmsItem = "Alarmastcnicas1";
inline constexpr const char* kIntrusionItem = "Intrusin1";
inline constexpr const char* kPresenceSimulationItem = "Simulacindepresencia1";
inline constexpr const char* kLocationItem = "Geolocalizacin1";
inline constexpr const char* kMacrosItem = "Macros1";
inline constexpr const char* kTimingsItem = "Temporizaciones1";
inline constexpr const char* kLogicGatesItem = "Puertaslgicas1";
inline constexpr const char* kScriptsItem = "Scripts1";
inline constexpr const char* kFilterItem = "Filtrado1";
inline constexpr const char* kPollingItem = "Polling1";
inline constexpr const char* kEnvironmentMenu = "Entorno1";
inline constexpr const char* kImportGroupAddressesItem = "ImportarDireccionesGrupo1";
inline constexpr const char* kRestoreGroupAddressesItem = "RestaurarDireccionesGrupo1";
inline constexpr const char* kImportIconItem = "Importaricono1";
inline constexpr const char* kImportIconsItem = "Importariconos1";
inline constexpr const char* kRemoveIconItem = "Restaurariconos1";
inline constexpr const char* kRemoveAllIconsItem = "Borrariconos1";
inline constexpr const char* kLanguageMenu = "Idioma1";
inline constexpr const char* kSpanishItem = "Espaol1";
inline constexpr const char* kEnglishItem = "Ingls1";
inline constexpr const char* kHelpMenu = "Ayuda1";
inline constexpr const char* kHelpItem = "AyudaQIVOKNX1";
inline constexpr const char* kAboutItem = "SobreQIVOKNX1";

// --- the canvas's menu on an object ---
inline constexpr const char* kObjectMenu = "PopupMenuObjeto";
inline constexpr const char* kDeleteObjectItem = "Borrar1";
inline constexpr const char* kCopyObjectItem = "Copiar1";
inline constexpr const char* kPasteObjectItem = "Pegar1";
inline constexpr const char* kChangeIconItem = "CambiarIcono1";
inline constexpr const char* kBringToFrontItem = "TraeralFrente1";
inline constexpr const char* kSwapKeyUpItem = "Mo1";
inline constexpr const char* kSwapKeyDownItem = "MoverAbajo1";
inline constexpr const char* kSwapKeyLeftItem = "MoverIzquierda1";
inline constexpr const char* kSwapKeyRightItem = "MoverDerecha1";

// --- the toolbar ---
inline constexpr const char* kToolbar = "PanelControl";
inline constexpr const char* kToolbarSeparator = "ToolbarSeparator";
inline constexpr const char* kNewProjectButton = "SpeedButtonNewProject";
inline constexpr const char* kOpenProjectButton = "SpeedButtonOpenProject";
inline constexpr const char* kSaveButton = "SpeedButtonSave";
inline constexpr const char* kSaveAsButton = "SpeedButtonSaveAs";
inline constexpr const char* kLoadPlanButton = "SpeedButtonMapOpen";
inline constexpr const char* kDeletePlanButton = "SpeedButtonMapDelete";
inline constexpr const char* kPreviousPlanButton = "SpeedButtonMapPrevious";
inline constexpr const char* kNextPlanButton = "SpeedButtonMapNext";
inline constexpr const char* kPlanChooser = "ComboBoxPlano";
inline constexpr const char* kGridCheck = "CheckBoxGrid";
// Holds the grid step chooser, shown while the grid is on.
inline constexpr const char* kGridStepPanel = "PanelGrid";
inline constexpr const char* kGridStepChooser = "ComboBoxGrid";
inline constexpr const char* kTechnicalAlarmsButton = "SpeedButtonAlarmas";
inline constexpr const char* kIntrusionButton = "SpeedButtonIntrusion";
inline constexpr const char* kPresenceSimulationButton = "SpeedButtonSimulacionPresencia";
inline constexpr const char* kScreenSaverButton = "SpeedButtonSalPanConf";
inline constexpr const char* kThemeButton = "SpeedButtonPalette";
inline constexpr const char* kGeneralSettingsButton = "SpeedButtonSuperUser";
inline constexpr const char* kDefaultActionButton = "SpeedButtonDefaultAction";
inline constexpr const char* kTransferButton = "SpeedButtonFTP";

// --- the columns and the canvas ---
// Hosts the icon palette on the left.
inline constexpr const char* kPaletteColumn = "PanelPaleta";
// The middle: the canvas, or in rooms mode the room header and tree.
inline constexpr const char* kCanvasArea = "Panel2";
inline constexpr const char* kCanvasScroll = "ScrollBoxPrincipal";
inline constexpr const char* kCanvas = "ImagePrincipal";
// Over an empty plan: loads its picture.
inline constexpr const char* kEmptyPlanHint = "EmptyPlanHint";
// The rooms mode's background.
inline constexpr const char* kRoomsBackground = "Image8";
// Hosts the property panel on the right.
inline constexpr const char* kPropertyColumn = "PanelPropiedades";

// --- rooms mode: the room header and the room tree ---
inline constexpr const char* kRoomsPanel = "SelectedNodesPanel";
inline constexpr const char* kRoomHeader = "RoomConfiguration";
inline constexpr const char* kPreviousRoomButton = "PreviousArrow";
inline constexpr const char* kNextRoomButton = "Image9";
inline constexpr const char* kRoomPosition = "RoomPosition";
inline constexpr const char* kRoomNameEdit = "RoomName";
inline constexpr const char* kRoomPicturePanel = "PanelBackground";
inline constexpr const char* kRoomPreview = "RoomPreview";
// The room picture's chooser: its icon, its caption and a button beside them.
inline constexpr const char* kRoomPictureIcon = "Image13";
inline constexpr const char* kRoomPictureLabel = "LabelImage";
inline constexpr const char* kRoomPictureButton = "SelectRoomImage";
// The room colour's chooser, alike.
inline constexpr const char* kRoomColourIcon = "Image12";
inline constexpr const char* kRoomColourLabel = "LabelColor";
inline constexpr const char* kRoomColourButton = "SelectRoomColor";
// Holds the room tree: the current room's objects, in list order.
inline constexpr const char* kRoomTreeHolder = "SelectedNodesNames";
inline constexpr const char* kRoomTree = "SelectedNodesTree";
// The room tree's menu.
inline constexpr const char* kRoomsMenu = "RoomsPopup";
inline constexpr const char* kMoveNodeUpItem = "SubirNodo";
inline constexpr const char* kCopyNodeItem = "Copiarnodo1";
inline constexpr const char* kMoveNodeItem = "Movernode1";
inline constexpr const char* kChangeNodeIconItem = "CambiarIcono2";
inline constexpr const char* kDeleteNodeItem = "Eliminarnodo1";
// The menu's separators, top to bottom.
inline constexpr const char* kRoomsMenuSeparators[] = {"N7", "N6", "N8"};

// --- the status bar ---
inline constexpr const char* kStatusBar = "StatusBar";
inline constexpr const char* kStatusKind = "StatusKind";
inline constexpr const char* kStatusPosition = "StatusPosition";
inline constexpr const char* kStatusCanvasSize = "StatusCanvasSize";

// --- the timers ---
// New once after start-up.
inline constexpr const char* kStartTimer = "TimerStart";
// The automatic update check, once.
inline constexpr const char* kUpdateCheckTimer = "TimerCheckUpdates";
// Shows the update finder once the project kind is chosen.
inline constexpr const char* kPendingUpdatesTimer = "TimerPendingUpdates";
// The Lumiq page's clock.
inline constexpr const char* kClockTimer = "TimerClock";

// --- the boxes the window shows without blocking ---
// Refusals of a never-saved project.
inline constexpr const char* kProjectNotSavedMessage = "NeverSavedMessage";
// Refusals of canvas commands.
inline constexpr const char* kEditorMessage = "EditorMessage";
// Archive entries not opened.
inline constexpr const char* kLeftOutEntriesMessage = "LeftOutEntriesMessage";
// Saved without these pictures.
inline constexpr const char* kMissingPicturesMessage = "MissingPicturesMessage";
// Values an open changed.
inline constexpr const char* kOpeningNoticesMessage = "OpeningNoticesMessage";

}  // namespace MainWindowNames
