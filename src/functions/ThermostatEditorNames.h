/*
 * Gathers every objectName of the thermostat editor as string constants, grouped by page. Each
 * address field comes as a pair: a list of imported names beside an edit. Each setting comes as a
 * caption beside its control. The arrays are indexed by row - 1 or by page number (0 General to 4
 * sensor), matching choosePage and pressRow.
 */
#pragma once

// The objectNames of the thermostat editor's window and controls. The window
// gives its widgets these names, the rules name a refused field by them, and
// the tests and the language pass find the controls by them; nothing else
// spells them. The icon picker's buttons are named after their icons'
// stems (ThermostatIcons).
namespace ThermostatEditorNames {

// --- the window, its page stack and its closing ---
inline constexpr const char* kWindow = "TermostatoKNXWindow";
inline constexpr const char* kPageStack = "Paginas";
inline constexpr const char* kPageListFrame = "PanelPaginas";
// Pressing it runs the close, which may refuse and show the message named next instead of closing.
inline constexpr const char* kCloseButton = "ButtonCerrar";
// The message that names the refused fields when the window closes, and its two answers.
inline constexpr const char* kRefusalMessage = "ThermostatRefusalMessage";
// Corregir leaves the window open on the refused fields, which are blamed by name. Descartar puts
// the stored values back into them.
inline constexpr const char* kCorrectButton = "Corregir";
inline constexpr const char* kDiscardButton = "Descartar";

// --- the page list and the note on an internal thermostat ---
inline constexpr const char* kGeneralEntry = "LabelGeneral";
inline constexpr const char* kModesEntry = "LabelModos";
inline constexpr const char* kLimitsEntry = "LabelLimites";
inline constexpr const char* kPidEntry = "LabelReguladorPID";
inline constexpr const char* kSensorEntry = "LabelSensorTemperatura";
// The page entries in page order (General, modes, limits, PID, sensor).
inline constexpr const char* kPageEntries[] = {kGeneralEntry, kModesEntry, kLimitsEntry, kPidEntry,
                                               kSensorEntry};
// The note on an internal thermostat. It has a model entry, like the page entries.
inline constexpr const char* kInternalNote = "LabelInfoInterno";

// --- the page panels ---
inline constexpr const char* kGeneralPage = "PanelGeneral";
inline constexpr const char* kModesPage = "PanelModos";
// Takes the modes page's place for the internal thermostat, while an external one shows the two
// button rows of the modes page. Since frontPanel holds a single name, only one of the two stands
// in front at a time.
inline constexpr const char* kControllerModesPage = "PanelModosInterno";
inline constexpr const char* kLimitsPage = "PanelLimites";
inline constexpr const char* kPidPage = "PanelReguladorPID";
inline constexpr const char* kSensorPage = "PanelSensorTemperatura";

// --- General ---
inline constexpr const char* kTypeCaption = "LabelTipoTermostato";
inline constexpr const char* kTypeList = "ComboBoxTipoTermostato";
inline constexpr const char* kInfoPanelCaption = "LabelInfoPanel";
inline constexpr const char* kInfoPanelList = "ComboBoxInfoPanel";
inline constexpr const char* kChronosCaption = "LabelCronos";
inline constexpr const char* kChronosList = "ComboBoxCronos";
inline constexpr const char* kLockCaption = "LabelBloqueo";
inline constexpr const char* kLockList = "ComboBoxBloqueo";
// The lock object's address. chooseName picks from the list, and LockAddress typing goes to the
// edit.
inline constexpr const char* kLockAddressList = "cbLock1";
inline constexpr const char* kLockAddressEdit = "EditLock1";

// --- modes of an external thermostat: two button rows, indexed by row - 1 ---
inline constexpr const char* kRowTitles[] = {"LabelFila1", "LabelFila2"};
inline constexpr const char* kRowControlCaptions[] = {"LabelControlF1", "LabelControlF2"};
inline constexpr const char* kRowControlLists[] = {"ComboBoxControlF1", "ComboBoxControlF2"};
inline constexpr const char* kRowButtonsCaptions[] = {"LabelButtonsF1", "LabelButtonsF2"};
// The pictures that rowImage paints: background, icons and the selected button's frame. Mouse
// presses on them go to pressRow with row 1 or 2.
inline constexpr const char* kRowPictures[] = {"Row1", "Row2"};
// The selected button's panel.
inline constexpr const char* kButtonPanel = "PanelConfiguracion";
inline constexpr const char* kButtonPanelTitle = "Label5";
// One panel and one set of address controls serve the selected button, whichever of the two rows
// it sits in.
inline constexpr const char* kButtonSendingList = "ComboBoxRow1_1";
inline constexpr const char* kButtonSendingEdit = "EditRow1_1";
inline constexpr const char* kButtonStatusList = "ComboBoxRow1_2";
inline constexpr const char* kButtonStatusEdit = "EditRow1_2";
// The value applies only to the selected button of a "Byte" row.
inline constexpr const char* kButtonValueCaption = "LabelRow1";
inline constexpr const char* kButtonValueEdit = "EditValorRow1";
inline constexpr const char* kDeleteButton = "SpeedButtonRow1";
// A new button: the command and the icon picker.
inline constexpr const char* kAddButton = "SpeedButtonAdd";
// Shown by the add command. Its buttons take the ThermostatIcons stems as names, and the icon
// picked there waits in pickedIcon until a press on a row places it.
inline constexpr const char* kIconPicker = "PanelSeleccionIcono";
inline constexpr const char* kIconPickerTitle = "Label4";

// --- modes of the internal thermostat: the controller and its change addresses ---
inline constexpr const char* kControllerCaption = "LabelControlador";
// Heat, cool or auto for the internal thermostat. The list below it says how the controller
// changes.
inline constexpr const char* kControllerList = "ComboBoxTipoControlador";
inline constexpr const char* kControllerChangeCaption = "LabelPerControlador";
inline constexpr const char* kControllerChangeList = "ComboBoxPerControlador";
// Holds the sending and status pairs for heat, cool and auto, which are typed as the six fields
// HeatSending to AutoStatus.
inline constexpr const char* kChangeAddressPanel = "PanelCambioControlador";
inline constexpr const char* kChangeAddressTitle = "Label14";
inline constexpr const char* kHeatCaption = "LabelCalor";
inline constexpr const char* kCoolCaption = "LabelFrio";
inline constexpr const char* kAutoCaption = "LabelMixto";
inline constexpr const char* kHeatSendingList = "cbCalor1";
inline constexpr const char* kHeatSendingEdit = "EditCalor1";
inline constexpr const char* kHeatStatusList = "cbCalor2";
inline constexpr const char* kHeatStatusEdit = "EditCalor2";
inline constexpr const char* kCoolSendingList = "cbFrio1";
inline constexpr const char* kCoolSendingEdit = "EditFrio1";
inline constexpr const char* kCoolStatusList = "cbFrio2";
inline constexpr const char* kCoolStatusEdit = "EditFrio2";
inline constexpr const char* kAutoSendingList = "cbMixto1";
inline constexpr const char* kAutoSendingEdit = "EditMixto1";
inline constexpr const char* kAutoStatusList = "cbMixto2";
inline constexpr const char* kAutoStatusEdit = "EditMixto2";

// --- limits ---
inline constexpr const char* kLimitKindCaption = "LabelTipoLimites";
inline constexpr const char* kLimitKindList = "ComboBoxTipoLimites";
inline constexpr const char* kPlaceboCaption = "LabelPlacebo";
inline constexpr const char* kPlaceboList = "cbPlacebo";
// This panel and the absolute one carry a top of 136 or 344 in their control state, which places
// them on the limits page.
inline constexpr const char* kRelativePanel = "PanelConsignaRelativa";
inline constexpr const char* kRelativeTitle = "LabelConsignaRelativa";
inline constexpr const char* kDeviationCaption = "Label11";
// A negative deviation is never stored; closing names it.
inline constexpr const char* kDeviationEdit = "Edit6";
inline constexpr const char* kReferenceCaption = "LabelDirRef";
inline constexpr const char* kReferenceList = "ComboBoxDirRef";
inline constexpr const char* kReferenceEdit = "EditDirRef";
inline constexpr const char* kAbsolutePanel = "PanelLimitesAbsolutos";
inline constexpr const char* kAbsoluteTitle = "Label13";
inline constexpr const char* kMinimumCaption = "Label8";
// A minimum above the maximum is never stored; closing refuses it.
inline constexpr const char* kMinimumEdit = "Edit7";
inline constexpr const char* kMaximumCaption = "Label12";
inline constexpr const char* kMaximumEdit = "Edit8";

// --- PID controller ---
inline constexpr const char* kOutputsTitle = "Label6";
// The four PID output address pairs, list then edit, in the order HeatPwm, CoolPwm,
// HeatContinuous, CoolContinuous.
inline constexpr const char* kHeatPwmList = "Label_1_1";
inline constexpr const char* kHeatPwmEdit = "LabeledEdit1_1";
inline constexpr const char* kCoolPwmList = "Label_1_2";
inline constexpr const char* kCoolPwmEdit = "LabeledEdit1_2";
inline constexpr const char* kHeatContinuousList = "Label_1_3";
inline constexpr const char* kHeatContinuousEdit = "LabeledEdit1_3";
inline constexpr const char* kCoolContinuousList = "Label_1_4";
inline constexpr const char* kCoolContinuousEdit = "LabeledEdit1_4";
inline constexpr const char* kParametersTitle = "Label7";
inline constexpr const char* kKpCaption = "LabelKp";
// Kp, Ki and T are typed numbers. A text that is no number is never stored.
inline constexpr const char* kKpEdit = "EditKp";
inline constexpr const char* kKiCaption = "LabelKi";
inline constexpr const char* kKiEdit = "EditKi";
inline constexpr const char* kPeriodCaption = "LabelT";
inline constexpr const char* kPeriodEdit = "EditT";
inline constexpr const char* kPresetCaption = "LabelPresets";
inline constexpr const char* kPresetList = "cbPresets";

// --- temperature sensor ---
inline constexpr const char* kInternalSensorTitle = "LabelSTI";
inline constexpr const char* kCalibrationCaption = "LabelDesv";
inline constexpr const char* kCalibrationList = "cbCal";
inline constexpr const char* kCalibrationEdit = "EditDesv";
inline constexpr const char* kExternalSensorTitle = "LabelSTE";
inline constexpr const char* kProbeEnabledCaption = "LabelEnableSonda";
inline constexpr const char* kProbeEnabledList = "cbEnableSonda";
// Holds the probe's address, weight and shown-temperature controls. Unlike most settings, these
// are stored only when the window closes.
inline constexpr const char* kProbePanel = "PanelSonda";
inline constexpr const char* kProbeAddressCaption = "LabelDirSonda";
inline constexpr const char* kProbeAddressList = "cbDirSonda";
inline constexpr const char* kProbeAddressEdit = "EditDirSonda";
inline constexpr const char* kWeightCaption = "LabelWeight";
// Its position, 0 to 100, is kept in the control's index.
inline constexpr const char* kWeightBar = "tbWeight";
inline constexpr const char* kWeightValue = "LabelWeightValue";
inline constexpr const char* kShownProbeCaption = "LabelShowSonda";
inline constexpr const char* kShownProbeList = "cbShowSonda";

}  // namespace ThermostatEditorNames
