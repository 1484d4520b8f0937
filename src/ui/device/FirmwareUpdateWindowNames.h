#pragma once

// The objectNames of the firmware update window and its controls. The window
// gives its widgets these names, and the tests and the language pass find the
// controls by them; nothing else spells them.
namespace FirmwareUpdateWindowNames {

inline constexpr const char* kWindow = "UpdateWindow";

// --- detection page ---
inline constexpr const char* kDetectionPage = "Panel1";
inline constexpr const char* kDetectionTitle = "LabelDevice";
inline constexpr const char* kAddressCaption = "LabelNombre";
inline constexpr const char* kAddressEdit = "EditIP";
inline constexpr const char* kDetectingLabel = "LabelDetectando";
inline constexpr const char* kDeviceKindLabel = "LabelTipoDispositivo";
inline constexpr const char* kConnectButton = "SpeedButton1";
inline constexpr const char* kUpdateButton = "SpeedButton8";
inline constexpr const char* kCloseButton = "SpeedButton2";
// The short wait between the connection and the detection.
inline constexpr const char* kDetectionTimer = "Timer1";

// --- update page ---
inline constexpr const char* kUpdatePage = "Panel2";
inline constexpr const char* kUpdateTitle = "LabelActualizacion";
inline constexpr const char* kConnectedLabel = "LabelConectado";
inline constexpr const char* kUpdatingLabel = "LabelActualizando";
inline constexpr const char* kSuccessLabel = "LabelExito";
inline constexpr const char* kProgressBar = "ProgressBar1";
inline constexpr const char* kExitButton = "SpeedButtonExit";
inline constexpr const char* kRetryButton = "SpeedButtonRetry";
inline constexpr const char* kOkButton = "SpeedButtonOk";

}  // namespace FirmwareUpdateWindowNames
