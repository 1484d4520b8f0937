#pragma once

// The objectNames of the date and time window and its controls. The window
// gives its widgets these names, the rules name a refused address by them, and
// the tests and the language pass find the controls by them; nothing else
// spells them.
namespace DateTimeWindowNames {

inline constexpr const char* kWindow = "FechaHoraWindow";
// The headings over the two time rows and the two date rows.
inline constexpr const char* kTimeHeading = "LabelHora";
inline constexpr const char* kDateHeading = "LabelFecha";

// --- the four rows: time actuation, time notification, date actuation, date notification ---
// Each row has an imported-name combo, an address edit and its datapoint type.
inline constexpr const char* kTimeActuationCombo = "Label_1";
inline constexpr const char* kTimeActuationEdit = "LabeledEdit1";
inline constexpr const char* kTimeActuationType = "LabelDpt1";
inline constexpr const char* kTimeNotificationCombo = "Label_2";
inline constexpr const char* kTimeNotificationEdit = "LabeledEdit2";
inline constexpr const char* kTimeNotificationType = "LabelDpt2";
inline constexpr const char* kDateActuationCombo = "Label_3";
inline constexpr const char* kDateActuationEdit = "LabeledEdit3";
inline constexpr const char* kDateActuationType = "LabelDpt3";
inline constexpr const char* kDateNotificationCombo = "Label_4";
inline constexpr const char* kDateNotificationEdit = "LabeledEdit4";
inline constexpr const char* kDateNotificationType = "LabelDpt4";
// The rows' controls in row order.
inline constexpr const char* kRowCombos[] = {kTimeActuationCombo, kTimeNotificationCombo, kDateActuationCombo,
                                             kDateNotificationCombo};
inline constexpr const char* kRowEdits[] = {kTimeActuationEdit, kTimeNotificationEdit, kDateActuationEdit,
                                            kDateNotificationEdit};
inline constexpr const char* kRowTypes[] = {kTimeActuationType, kTimeNotificationType, kDateActuationType,
                                            kDateNotificationType};

}  // namespace DateTimeWindowNames
