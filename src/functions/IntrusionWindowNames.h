#pragma once

// The objectNames of the intrusion-alarm window and its controls. The window
// gives its widgets these names, the rules name a refused value by them, and
// the tests and the language pass find the controls by them; nothing else
// spells them.
namespace IntrusionWindowNames {

inline constexpr const char* kWindow = "IntrusionWindow";

// --- the four addresses: arming/disarming, its notification, the alarm's trigger and activation ---
inline constexpr const char* kArmingCombo = "ComboBoxAcc";
inline constexpr const char* kArmingAddressEdit = "EditAcc";
inline constexpr const char* kNotificationCombo = "ComboBoxNot";
inline constexpr const char* kNotificationEdit = "EditNot";
inline constexpr const char* kTriggerCombo = "ComboBoxDis";
inline constexpr const char* kTriggerEdit = "EditDis";
inline constexpr const char* kActivationCombo = "ComboBoxAct";
inline constexpr const char* kActivationEdit = "EditAct";
// The address rows' combos and edits in row order.
inline constexpr const char* kAddressCombos[] = {kArmingCombo, kNotificationCombo, kTriggerCombo,
                                                 kActivationCombo};
inline constexpr const char* kAddressEdits[] = {kArmingAddressEdit, kNotificationEdit, kTriggerEdit,
                                                kActivationEdit};

// --- the two times, in seconds ---
inline constexpr const char* kArmingTimeLabel = "LabelTArmado";
inline constexpr const char* kArmingTimeEdit = "EditTArmado";
inline constexpr const char* kArmingTimeUnit = "LabelSArmado";
inline constexpr const char* kDisarmingTimeLabel = "LabelTDesarmado";
inline constexpr const char* kDisarmingTimeEdit = "EditTDesarmado";
inline constexpr const char* kDisarmingTimeUnit = "LabelSDesarmado";

inline constexpr const char* kRepeatCheck = "CheckBoxRepetirNot";
// The note on the panel firmware the new settings need.
inline constexpr const char* kInfoLabel = "LabelInfoIntrusion";
inline constexpr const char* kOkButton = "SpeedButton2";

}  // namespace IntrusionWindowNames
