#pragma once

// The objectNames of the screen-saver window and its controls. The window
// gives its widgets these names, and the tests and the language pass find the
// controls by them; nothing else spells them.
namespace ScreenSaverWindowNames {

inline constexpr const char* kWindow = "SalvapantallasWindow";
inline constexpr const char* kPictureList = "ListBox";
inline constexpr const char* kPreview = "ImagePreview";
inline constexpr const char* kPreviousButton = "SpeedButton1";
inline constexpr const char* kNextButton = "SpeedButton2";
inline constexpr const char* kAddButton = "SpeedButton3";
inline constexpr const char* kRemoveButton = "SpeedButton4";
// Switches the screen saver on and off.
inline constexpr const char* kSwitchButton = "SpeedButtonSalPanAct";

}  // namespace ScreenSaverWindowNames
