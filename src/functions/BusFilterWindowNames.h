#pragma once

// The objectNames of the bus-filter window and its controls. The window gives
// its widgets these names, the rules name a refused address or line by them,
// and the tests and the language pass find the controls by them; nothing else
// spells them.
namespace BusFilterWindowNames {

inline constexpr const char* kWindow = "FilterWindow";
// The address to add: its imported-name combo, its edit and the add button.
inline constexpr const char* kAddressCombo = "Label_1";
inline constexpr const char* kAddressEdit = "LabeledEdit1";
inline constexpr const char* kAddButton = "SpeedButton3";
// The filtered addresses, one a line, editable by hand.
inline constexpr const char* kLines = "memo_filter";

}  // namespace BusFilterWindowNames
