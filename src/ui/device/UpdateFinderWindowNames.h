#pragma once

// The objectNames of the update finder window and its controls. The window
// gives its widgets these names, and the tests find the controls by them;
// nothing else spells them.
namespace UpdateFinderWindowNames {

inline constexpr const char* kWindow = "UpdateFinder";

inline constexpr const char* kHeadlineLabel = "Label1";
inline constexpr const char* kDetailLabel = "Label2";
inline constexpr const char* kStatusLabel = "LabelStatus";
inline constexpr const char* kProgressBar = "ProgressBar1";
// Downloads, closes or ends the program, as the finder's state says.
inline constexpr const char* kConfirmButton = "SpeedButton1";
inline constexpr const char* kCancelButton = "SpeedButton2";
// The short wait before the final status after a complete download.
inline constexpr const char* kFinalStatusTimer = "Timer1";

}  // namespace UpdateFinderWindowNames
