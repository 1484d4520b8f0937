#pragma once

#include "functions/ThermostatEditorInput.h"

#include <QString>
#include <span>

class ThermostatObject;

// One group-address field of the thermostat editor: its list of imported
// names, its edit, and what the list shows while the address has no name.
struct ThermostatAddressField {
    ThermostatField field;
    int tag;
    const char* combo;
    const char* edit;
    const char* placeholder;  // Spanish; shown translated
};

// One edit of the thermostat editor: its objectName, the page it stands on
// (0 General .. 4 sensor), and how a refusal names it: the caption of its row
// (Spanish), after the section it belongs to for the mode-change addresses.
struct ThermostatFieldEntry {
    ThermostatField field;
    const char* edit;
    int page;
    const char* section;  // nullptr: the caption alone
    const char* caption;
    bool checked;  // closing refuses a text of it that is no valid value
};

// The edits of the thermostat editor: which ones hold a group address, and
// what closing checks and how it names them.
namespace ThermostatFields {

// The 16 address fields by tag (there is no tag 10).
std::span<const ThermostatAddressField> addresses();
// The address field of `field`; nullptr for a number.
const ThermostatAddressField* address(ThermostatField field);

// Every edit; the checked ones in the order a refusal names them.
std::span<const ThermostatFieldEntry> all();
const ThermostatFieldEntry& entry(ThermostatField field);
// The objectName of the edit of `field`.
inline const char* objectName(ThermostatField field)
{
    return entry(field).edit;
}
// How a refusal names `field`, in the current language.
QString caption(ThermostatField field);

// The entries of Buttons_Interno that carry the controller-change addresses.
inline constexpr int kCoolEntry = 6;
inline constexpr int kHeatEntry = 7;
inline constexpr int kAutoEntry = 8;

// The setting of `thermostat` that the address field of `field` stores into
// as it is typed; nullptr for the selected button's addresses (stored through
// the button rows), the probe (stored only by the closing copy) and the numbers.
int* addressSetting(ThermostatObject& thermostat, ThermostatField field);

// Kp, Ki and the period: whole numbers.
bool isPidParameter(ThermostatField field);
// The deviation, the minimum and the maximum: temperatures.
bool isLimit(ThermostatField field);

}  // namespace ThermostatFields
