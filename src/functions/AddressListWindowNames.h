#pragma once

// The objectNames of the address-list window and its controls. The window
// gives its widgets these names, the rules name a refused address by them, and
// the tests and the language pass find the controls by them; nothing else
// spells them.
namespace AddressListWindowNames {

inline constexpr const char* kWindow = "ListWindow";
// The address to add: its imported-name combo, its edit and the add button.
inline constexpr const char* kAddressCombo = "cb_address";
inline constexpr const char* kAddressEdit = "edit_address";
inline constexpr const char* kAddButton = "add";
// The list and the button that removes its selected line.
inline constexpr const char* kList = "list";
inline constexpr const char* kRemoveButton = "remove";

}  // namespace AddressListWindowNames
