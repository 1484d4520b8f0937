#pragma once

// The objectNames of the script window and its controls. The window gives its
// widgets these names, and the tests find the controls by them; nothing else
// spells them.
namespace ScriptsWindowNames {

inline constexpr const char* kWindow = "ScriptsWindow";

// --- the list of scripts and its menu ---
inline constexpr const char* kTreeCaption = "LabelConfiguracion";
inline constexpr const char* kTree = "tv_scripts";
inline constexpr const char* kTreeMenu = "PopupMenuScripts";
inline constexpr const char* kAddScriptItem = "Aadirmacro1";
inline constexpr const char* kDeleteScriptItem = "Eliminarmacro1";
inline constexpr const char* kRenameScriptItem = "Cambiarnombre1";

// --- the editing area of the current script ---
inline constexpr const char* kEditingArea = "ScrollBox1";
inline constexpr const char* kStartCaption = "Label4";
inline constexpr const char* kStartCheck = "cb_start";
inline constexpr const char* kAddressCaption = "Label2";
inline constexpr const char* kAddressNames = "cb_address";
inline constexpr const char* kAddressEdit = "edit_address";
inline constexpr const char* kTemplateCaption = "Label3";
inline constexpr const char* kTemplateChooser = "cb_template";
inline constexpr const char* kSaveAndCompileButton = "SpeedButtonOk";
inline constexpr const char* kGenerateCodeButton = "Button1";
inline constexpr const char* kLineNumbers = "editor_lines";
inline constexpr const char* kEditor = "editor";
inline constexpr const char* kEditorStatusBar = "sb_editor";

// --- the debug area: the compile log ---
inline constexpr const char* kDebugPanel = "panel_debug";
inline constexpr const char* kDebugTitle = "LabelDebug";
inline constexpr const char* kDebugCloseButton = "SpeedButton1";
inline constexpr const char* kDebugClearButton = "SpeedButton2";
inline constexpr const char* kLog = "memo_log";

// The message boxes in which the window refuses a command.
inline constexpr const char* kMessage = "ScriptsMessage";

}  // namespace ScriptsWindowNames
