#pragma once

// The objectNames of the timings window and its controls. The window gives its
// widgets these names, and the tests and the language pass find the controls by
// them; nothing else spells them.
namespace TimingsWindowNames {

inline constexpr const char* kWindow = "TemposWindow";
// The boxes in which the window refuses a command.
inline constexpr const char* kRefusalMessage = "TemposMessage";

// --- the tree of timings and its menu ---
inline constexpr const char* kTree = "tv_timings";
inline constexpr const char* kTreeMenu = "PopupMenuTimings";
inline constexpr const char* kAddAction = "Aadirmacro1";
inline constexpr const char* kDeleteAction = "Eliminarmacro1";

// --- the notice shown while no timing is selected ---
inline constexpr const char* kInfoPage = "panel_info";
inline constexpr const char* kInfoLabel = "label_info";

// --- the selected timing: enabled, the time, the month calendar and the event commands ---
inline constexpr const char* kEditorPage = "Panel1";
inline constexpr const char* kEnabledCheck = "cb_enabled";
inline constexpr const char* kTimePicker = "time_picker";
inline constexpr const char* kPreviousMonthButton = "SpeedButton2";
inline constexpr const char* kNextMonthButton = "SpeedButton1";
inline constexpr const char* kMonthTitle = "MesAno";
inline constexpr const char* kCalendar = "StringGrid1";
inline constexpr const char* kCommandsPanel = "Panel2";
// The event commands' buttons by command number (TimingsController::commandCaption).
inline constexpr const char* kEventCommands[] = {"Label0", "Label1", "Label2",  "Label3",
                                                 "Label4", "Label5", "Label6",  "Label7",
                                                 "Label8", "Label9", "Label10", "Label11"};
inline constexpr const char* kLocationNote = "l_advice_location";
inline constexpr const char* kAbsoluteTimeCheck = "cb_visualize";

// --- the macros a new timing may run ---
inline constexpr const char* kScenesPage = "panel_scenes";
inline constexpr const char* kScenesCaption = "l_select_scene";
inline constexpr const char* kScenesList = "lb_scenes";

}  // namespace TimingsWindowNames
