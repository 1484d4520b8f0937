#pragma once

// The objectNames of the macro editor and its controls. The window gives its
// widgets these names, and the tests find the controls by them; nothing else
// spells them.
namespace MacrosWindowNames {

inline constexpr const char* kWindow = "MacrosWindow";

// --- the tree of macros and its menu ---
inline constexpr const char* kTree = "TreeViewMacros";
inline constexpr const char* kTreeMenu = "PopupMenuMacros";
inline constexpr const char* kAddMacroItem = "Aadirmacro1";
inline constexpr const char* kDeleteMacroItem = "Eliminarmacro1";
inline constexpr const char* kRenameMacroItem = "Cambiarnombre1";

// --- the notice shown while no macro is selected ---
inline constexpr const char* kInfoPanel = "PanelMacrosInfo";
inline constexpr const char* kInfoLabel = "LabelMacrosInfo";

// --- the selected macro and the step being composed ---
inline constexpr const char* kNameLabel = "l_name";
inline constexpr const char* kHiddenCheck = "cb_hidden";
inline constexpr const char* kAddressCaption = "LabelDireccion";
inline constexpr const char* kAddressNames = "Label_1";
inline constexpr const char* kAddressEdit = "LabeledEdit1";
inline constexpr const char* kTypeCaption = "LabelTipo";
inline constexpr const char* kTypeCombo = "ComboBoxTipoDato";
inline constexpr const char* kValueCaption = "LabelValor";
inline constexpr const char* kValueEdit = "EditValorDato";
inline constexpr const char* kAddStepButton = "SpeedButton1";
inline constexpr const char* kRemoveStepButton = "SpeedButton2";
inline constexpr const char* kStepList = "l_ins";

// --- the clear-all command (built, not offered) ---
inline constexpr const char* kClearAllPanel = "Panel1";
inline constexpr const char* kClearAllButton = "Image17";
inline constexpr const char* kClearAllCaption = "Label1";

// The message boxes in which the window refuses a command.
inline constexpr const char* kMessage = "MacrosMessage";

}  // namespace MacrosWindowNames
