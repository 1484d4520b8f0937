#pragma once

// The objectNames of the address entry and the address list that the alarms
// and presence-simulation windows share. The windows give their widgets these
// names, the rules name a refused address by them, and the tests and the
// language pass find the controls by them; nothing else spells them.
namespace AddressListControlsNames {

// The address's caption, its imported-name combo and its edit.
inline constexpr const char* kAddressLabel = "LabelAlarmas";
inline constexpr const char* kAddressCombo = "ComboBoxDG";
inline constexpr const char* kAddressEdit = "EditDG";
inline constexpr const char* kAddButton = "SpeedButton3";
// The list and the button that removes its selected line.
inline constexpr const char* kList = "ListBox";
inline constexpr const char* kRemoveButton = "SpeedButton4";

}  // namespace AddressListControlsNames
