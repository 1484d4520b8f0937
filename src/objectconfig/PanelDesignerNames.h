#pragma once

// The objectNames of the free panel designer's controls: the window names its
// widgets from here, its rules name a refused field from here, and the tests
// and the language pass find the controls by them. The palette's buttons take
// the names of their pictures (PanelDesigner::palette()).
namespace PanelDesignerNames {

inline constexpr const char* kWindow = "ConfiguradorLibreWindow";
inline constexpr const char* kMessage = "DesignerMessage";  // the window's message box

// The element's context menu.
inline constexpr const char* kContextMenu = "PopupMenu";
inline constexpr const char* kDeleteElement = "Borrar";
inline constexpr const char* kChangeIcon = "Cambiaricono1";

// The property column.
inline constexpr const char* kPropertiesTitle = "Label1";
inline constexpr const char* kNameLabel = "LabeledEditNombreLabel";
inline constexpr const char* kName = "LabeledEditNombre";
inline constexpr const char* kRow1Caption = "Label_1";
inline constexpr const char* kRow1Address = "LabeledEdit1";
inline constexpr const char* kRow2Caption = "Label_2";
inline constexpr const char* kRow2Address = "LabeledEdit2";
inline constexpr const char* kDataLabel = "LabelDatoRegla";  // "dato", before "* factor + offset"
inline constexpr const char* kTimesLabel = "LabelPor";
inline constexpr const char* kFactor = "EditDatoPor";
inline constexpr const char* kPlusLabel = "LabelMas";
inline constexpr const char* kOffset = "EditDatoMas";
inline constexpr const char* kPushButton = "CheckBoxPulsador";
inline constexpr const char* kDataTypeLabel = "LabelTipoDato";
inline constexpr const char* kDataType = "ComboBoxTipoDato";
inline constexpr const char* kValue = "EditValorDato";
inline constexpr const char* kSave = "ButtonGuardarCambios";

// The canvas column.
inline constexpr const char* kDesignerTitle = "Label2";
inline constexpr const char* kLoadPicture = "SpeedButtonCargarPlano";
inline constexpr const char* kLoadFromUrl = "SpeedButtonCargarPlanoUrl";
inline constexpr const char* kClearBackground = "SpeedButtonBorrarPlano";
inline constexpr const char* kUrlPanel = "PanelUrl";
inline constexpr const char* kUrl = "LabeledEditUrl";
inline constexpr const char* kUser = "LabeledEditUser";
inline constexpr const char* kPassword = "LabeledEditPass";  // each of the three with a label named after it + "Label"
inline constexpr const char* kAcceptUrl = "SpeedButton2";
inline constexpr const char* kArea = "AreaLibre";
inline constexpr const char* kCanvas = "ImageLibre";
inline constexpr const char* kCarriedPicture = "dragImage";

// The palette column.
inline constexpr const char* kPaletteTitle = "LabelIconos";
inline constexpr const char* kPalette = "PanelIconosTermostato";

}  // namespace PanelDesignerNames
