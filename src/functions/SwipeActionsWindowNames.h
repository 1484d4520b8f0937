#pragma once

// The objectNames of the swipe-actions window and its controls. The window
// gives its widgets these names, the rules name a refused entry or list by
// them, and the tests and the language pass find the controls by them; nothing
// else spells them.
namespace SwipeActionsWindowNames {

inline constexpr const char* kWindow = "AccionDefecto";

// --- which list is shown: the direction's name between the two arrows ---
inline constexpr const char* kDirectionLabel = "LabelAction";
inline constexpr const char* kPreviousButton = "SpeedButton2";
inline constexpr const char* kNextButton = "SpeedButton1";

// --- the entry that builds a line: address, offered type, value, add ---
inline constexpr const char* kAddressCombo = "Label_1";
inline constexpr const char* kAddressEdit = "LabeledEdit1";
inline constexpr const char* kTypeCombo = "ComboBoxTipoDato";
inline constexpr const char* kValueEdit = "EditValorDato";
inline constexpr const char* kAddButton = "SpeedButton3";

// --- the two lists of telegram lines ---
inline constexpr const char* kUpLines = "MemoUp";
inline constexpr const char* kDownLines = "MemoDown";

}  // namespace SwipeActionsWindowNames
