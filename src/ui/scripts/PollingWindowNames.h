#pragma once

// The objectNames of the polling window and its controls. The window gives its
// widgets these names, and the tests find the controls by them; nothing else
// spells them.
namespace PollingWindowNames {

inline constexpr const char* kWindow = "PollingWindow";

inline constexpr const char* kHeading = "l_name";
inline constexpr const char* kInitialPollingCheck = "CheckBox";
inline constexpr const char* kMinutesCaption = "lbl_timer";
inline constexpr const char* kMinutesEdit = "edit_min";
inline constexpr const char* kMinutesUnit = "Label1";
// The red marker of a minutes text that is not a number.
inline constexpr const char* kNotANumberMarker = "lbl_conv_error";

// The message boxes the window shows.
inline constexpr const char* kMessage = "PollingMessage";

}  // namespace PollingWindowNames
