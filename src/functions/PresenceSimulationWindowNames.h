#pragma once

#include "functions/AddressListControlsNames.h"

// The objectNames of the presence-simulation window and its controls. The
// window gives its widgets these names, the rules name a refused address by
// them, and the tests and the language pass find the controls by them; nothing
// else spells them.
namespace PresenceSimulationWindowNames {

inline constexpr const char* kWindow = "SimulacionPresenciaWindow";

// The address entry and the list (kAddressEdit, kList, ...), as the alarms
// window names them too.
using namespace AddressListControlsNames;

}  // namespace PresenceSimulationWindowNames
