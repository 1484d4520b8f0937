#pragma once

#include "functions/AddressListControlsNames.h"

// The objectNames of the technical-alarms window and its controls. The window
// gives its widgets these names, the rules name a refused field by them, and
// the tests and the language pass find the controls by them; nothing else
// spells them.
namespace AlarmsWindowNames {

inline constexpr const char* kWindow = "AlarmasWindow";
inline constexpr const char* kNameLabel = "LabelNombre";
inline constexpr const char* kNameEdit = "LabeledEditNombre";

// The address entry and the list (kAddressEdit, kList, ...), as the
// presence-simulation window names them too.
using namespace AddressListControlsNames;

}  // namespace AlarmsWindowNames
