#pragma once

#include "objectconfig/PropertyPanelInput.h"

// The objectNames of the property panel's controls, the names the main
// window's language pass and the tests find them by. The panel gives its
// widgets these names, the rules name a refused field by them and the field
// bindings say by them which control edits a field; nothing else spells them.
namespace PropertyPanelNames {

// --- the panel and its message boxes ---
inline constexpr const char* kPanel = "PropertyPanel";
inline constexpr const char* kRefusalMessage = "PropertyPanelRefusal";
inline constexpr const char* kInformationMessage = "PropertyPanelMessage";

// --- heading, kind and name ---
inline constexpr const char* kTitle = "LabelConfiguracion";
inline constexpr const char* kKindCaption = "LabelTipo";
inline constexpr const char* kKindList = "ComboBoxTipoObjeto";
inline constexpr const char* kNameCaption = "LabelNombre";
inline constexpr const char* kNameEdit = "LabeledEditNombre";
inline constexpr const char* kNotSupported = "LabelNotSupported";
inline constexpr const char* kErrorLabel = "LabelError";
inline constexpr const char* kSaveButton = "ButtonGuardar";
inline constexpr const char* kDiscardButton = "ButtonDescartar";
inline constexpr const char* kThermostatButton = "ButtonEditarTermostato";
inline constexpr const char* kDesignerButton = "ButtonEditarConfigurador";

// --- the address rows 1 to 8 (entry 0 is row 1): the caption combo that also
// offers the imported names, the address edit and the list button ---
inline constexpr const char* kAddressPanel = "PanelConfiguracion";
inline constexpr const char* kRowCaptions[8] = {"Label_1", "Label_2", "Label_3", "Label_4",
                                                "Label_5", "Label_6", "Label_7", "Label_8"};
inline constexpr const char* kRowAddresses[8] = {"LabeledEdit1", "LabeledEdit2", "LabeledEdit3", "LabeledEdit4",
                                                 "LabeledEdit5", "LabeledEdit6", "LabeledEdit7", "LabeledEdit8"};
inline constexpr const char* kRowListButtons[8] = {"img_1", "img_2", "img_3", "img_4",
                                                   "img_5", "img_6", "img_7", "img_8"};
// The caption combo, the address edit and the list button of row `row` (1 to 8).
constexpr const char* rowCaption(int row) { return kRowCaptions[row - 1]; }
constexpr const char* rowAddress(int row) { return kRowAddresses[row - 1]; }
constexpr const char* rowListButton(int row) { return kRowListButtons[row - 1]; }

// --- the controls of single kinds below the rows ---
inline constexpr const char* kVenetianCheck = "CheckBox1";
inline constexpr const char* kUrlCaption = "LabelUrl";
inline constexpr const char* kUrlEdit = "EditUrl";
inline constexpr const char* kDataTypeCaption = "LabelTipoDato";
inline constexpr const char* kSceneNumberEdit = "EditValorDato";
inline constexpr const char* kChartDataTypeList = "ComboBoxTipoGrafica";
inline constexpr const char* kSceneDataTypeList = "ComboBoxTipoDato";
inline constexpr const char* kSaveSceneCheck = "CheckBoxSave";
inline constexpr const char* kSceneTimeEdit = "LabeledEditTimeScene";
inline constexpr const char* kSceneTimeCaption = "LabelTimeScene";

// --- an on/off object's button panel ---
inline constexpr const char* kButtonPanel = "PanelActuador";
inline constexpr const char* kButtonFunctionCaption = "LabelTypeButton";
inline constexpr const char* kButtonFunctionList = "ComboBoxTypeButton";
inline constexpr const char* kObjectsSentList = "ComboBoxSeleccionObjetos";
inline constexpr const char* kActuationCaption = "ComboBoxActuacionActuador";
inline constexpr const char* kActuationEdit = "EditActuacionActuador";
inline constexpr const char* kPressPanel = "PanelPulsar";
inline constexpr const char* kPressTitle = "LabelPulsar";
inline constexpr const char* kPressInfo = "LabelInfoPulsar";
inline constexpr const char* kPressDataTypeList = "ComboBoxTipoDatoPulsar";
inline constexpr const char* kPressValueEdit = "EditPulsar";
inline constexpr const char* kPressObjectCaption = "ComboBoxObjetoPulsar";
inline constexpr const char* kPressObjectEdit = "EditObjetoPulsar";
inline constexpr const char* kDetectionTimeCaption = "LabelTiempoDeteccion";
inline constexpr const char* kDetectionTimeEdit = "EditTiempoDeteccion";
inline constexpr const char* kReleasePanel = "PanelSoltar";
inline constexpr const char* kReleaseTitle = "LabelSoltar";
inline constexpr const char* kReleaseInfo = "LabelInfoSoltar";
inline constexpr const char* kReleaseDataTypeList = "ComboBoxTipoDatoSoltar";
inline constexpr const char* kReleaseValueEdit = "EditSoltar";
inline constexpr const char* kReleaseObjectCaption = "ComboBoxObjetoSoltar";
inline constexpr const char* kReleaseObjectEdit = "EditObjetoSoltar";
inline constexpr const char* kNotificationCaption = "ComboBoxNotificacionActuador";
inline constexpr const char* kNotificationEdit = "EditNotificacionActuador";
inline constexpr const char* kNotificationListButton = "img_n";

// --- the Lumiq general parameters ---
inline constexpr const char* kGeneralPanel = "PanelChangeTheme";
inline constexpr const char* kGeneralTitle = "LabelParametrosGenerales";
inline constexpr const char* kAdminCodeCaption = "LabelSuperUser";
inline constexpr const char* kAdminCodeEdit = "EditSuperUser";
inline constexpr const char* kChangeThemeTitle = "LabelChangeTheme";
inline constexpr const char* kChangeThemeCaption = "Label_ChangeTheme";
inline constexpr const char* kChangeThemeEdit = "EditChangeTheme";
inline constexpr const char* kChangeThemeHint = "LabelChangeThemeHint";
inline constexpr const char* kStandbyTitle = "LabelStandby";
inline constexpr const char* kStandbyCaption = "cb_standby";
inline constexpr const char* kStandbyEdit = "edit_standby";

// --- the names of what the user types, chooses and ticks ---

// The edit of `field`.
constexpr const char* editName(PanelField field)
{
    if (const int row = rowOf(field))
        return rowAddress(row);
    switch (field) {
    case PanelField::Name: return kNameEdit;
    case PanelField::PressObject: return kPressObjectEdit;
    case PanelField::ReleaseObject: return kReleaseObjectEdit;
    case PanelField::Actuation: return kActuationEdit;
    case PanelField::Notification: return kNotificationEdit;
    case PanelField::ChangeTheme: return kChangeThemeEdit;
    case PanelField::Standby: return kStandbyEdit;
    case PanelField::Url: return kUrlEdit;
    case PanelField::SceneNumber: return kSceneNumberEdit;
    case PanelField::SceneTime: return kSceneTimeEdit;
    case PanelField::PressValue: return kPressValueEdit;
    case PanelField::ReleaseValue: return kReleaseValueEdit;
    case PanelField::DetectionTime: return kDetectionTimeEdit;
    case PanelField::AdminCode: return kAdminCodeEdit;
    default: return "";
    }
}

// The caption combo of the address field `field` ("" for a field that holds no address).
constexpr const char* captionName(PanelField field)
{
    if (const int row = rowOf(field))
        return rowCaption(row);
    switch (field) {
    case PanelField::PressObject: return kPressObjectCaption;
    case PanelField::ReleaseObject: return kReleaseObjectCaption;
    case PanelField::Actuation: return kActuationCaption;
    case PanelField::Notification: return kNotificationCaption;
    case PanelField::ChangeTheme: return kChangeThemeCaption;
    case PanelField::Standby: return kStandbyCaption;
    default: return "";
    }
}

// The list of `choice`.
constexpr const char* listName(PanelChoice choice)
{
    switch (choice) {
    case PanelChoice::Kind: return kKindList;
    case PanelChoice::ButtonFunction: return kButtonFunctionList;
    case PanelChoice::ObjectsSent: return kObjectsSentList;
    case PanelChoice::PressDataType: return kPressDataTypeList;
    case PanelChoice::ReleaseDataType: return kReleaseDataTypeList;
    case PanelChoice::SceneDataType: return kSceneDataTypeList;
    case PanelChoice::ChartDataType: return kChartDataTypeList;
    }
    return "";
}

// The check box `check`.
constexpr const char* checkName(PanelCheck check)
{
    return check == PanelCheck::Venetian ? kVenetianCheck : kSaveSceneCheck;
}

}  // namespace PropertyPanelNames
