#pragma once

// The objectNames of the transfer window and its controls. The window gives
// its widgets these names, and the tests and the language pass find the
// controls by them; nothing else spells them.
namespace TransferWindowNames {

inline constexpr const char* kWindow = "FTPWindow";

// --- what the window shows of a transfer ---
inline constexpr const char* kTitle = "ConfiguracionProyecto";
inline constexpr const char* kDataCaption = "SelectDataToTransfer";
inline constexpr const char* kAddressCaption = "LabelDeviceIP";
inline constexpr const char* kAddressEdit = "LabeledEditIP";
inline constexpr const char* kStatusCaption = "LabelConfiguracion";
inline constexpr const char* kStatusLabel = "LabelInfo";
inline constexpr const char* kProgressBar = "ProgressBar";
inline constexpr const char* kTransferButton = "ButtonAceptar";
inline constexpr const char* kCancelButton = "ButtonCancelar";
// The short wait between the package and the upload.
inline constexpr const char* kStartTimer = "Timer1";

// --- the remote and cloud transfer settings (hidden) ---
inline constexpr const char* kRemotePanel = "PanelVolcadoRemoto";
inline constexpr const char* kRemoteKindCheck = "CheckBoxTipoVolcado";
inline constexpr const char* kRemoteCheck = "CheckBox";
inline constexpr const char* kQuickTransferCheck = "CheckBoxVolcadoRapido";
inline constexpr const char* kDeviceAddressEdit = "LabeledEditIPKabrix";
inline constexpr const char* kMaskEdit = "LabeledEditMask";
inline constexpr const char* kGatewayEdit = "LabeledEditGateway";
inline constexpr const char* kUserEdit = "LabeledEditUser";
inline constexpr const char* kPasswordEdit = "LabeledEditPass";
inline constexpr const char* kQuickTransferNote = "LabelInfoVolcadoRapido";
inline constexpr const char* kCloudUploadNote = "Label_info_cloud_upload";

// --- message boxes over the window ---
// Refuses a project that was never saved.
inline constexpr const char* kNeverSavedMessage = "NeverSavedMessage";
// Lists what the package left out.
inline constexpr const char* kWarningsMessage = "TransferWarningsMessage";

}  // namespace TransferWindowNames
