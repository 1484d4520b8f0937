#pragma once

// The objectNames of the remote desktop window and its parts. The window gives
// its widgets, timers and client these names, and the tests find them by them;
// nothing else spells them.
namespace RemoteDesktopWindowNames {

inline constexpr const char* kWindow = "RemoteDesktopWindow";

// --- the toolbar: title and connection ---
inline constexpr const char* kToolbar = "panel_toolbar";
inline constexpr const char* kTitle = "lbl_title";
inline constexpr const char* kConnectionPanel = "Panel1";
inline constexpr const char* kAddressCaption = "Label1";
inline constexpr const char* kAddressEdit = "edit_ip";
inline constexpr const char* kConnectButton = "btn_connect";
inline constexpr const char* kDisconnectButton = "btn_disconnect";

// --- the desk: the device's case, its screen and the swipe arrows ---
inline constexpr const char* kDesk = "img_back";
inline constexpr const char* kDeviceFrame = "img_center";
inline constexpr const char* kScreen = "img_kabrix";
inline constexpr const char* kSwipeUpButton = "img_up";
inline constexpr const char* kSwipeDownButton = "img_down";
inline constexpr const char* kSwipeLeftButton = "img_left";
inline constexpr const char* kSwipeRightButton = "img_right";

// --- status line ---
inline constexpr const char* kStatusBar = "StatusBar1";
inline constexpr const char* kStatusPanel = "StatusBar1Panel";

// --- the connection and its timers ---
inline constexpr const char* kClient = "client_kabrix";
inline constexpr const char* kFrameReadTimer = "timer_read";
inline constexpr const char* kStatusResetTimer = "timer_clear_data";

// The message boxes the window shows.
inline constexpr const char* kMessage = "RemoteDesktopMessage";

}  // namespace RemoteDesktopWindowNames
