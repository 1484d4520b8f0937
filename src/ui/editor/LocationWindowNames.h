#pragma once

// The objectNames of the location window and its controls. The window gives
// its widgets these names, and the tests and the language pass find the
// controls by them; nothing else spells them.
namespace LocationWindowNames {

inline constexpr const char* kWindow = "Geolocation";
inline constexpr const char* kPlaceCaption = "l_location";
inline constexpr const char* kPlaceEdit = "edit_location";
inline constexpr const char* kSearchButton = "SpeedButton2";
inline constexpr const char* kLatitudeCaption = "l_lat";
inline constexpr const char* kLatitudeEdit = "edit_lat";
inline constexpr const char* kLongitudeCaption = "l_lon";
inline constexpr const char* kLongitudeEdit = "edit_lon";
// The search's state, or why it changed nothing.
inline constexpr const char* kStatus = "l_status";
inline constexpr const char* kAdviceSign = "AdviceSign";
inline constexpr const char* kAdvice = "l_advice";
inline constexpr const char* kOkButton = "SpeedButtonOk";

}  // namespace LocationWindowNames
