#pragma once

// The objectNames of the project-kind window and its controls. The window
// gives its widgets these names, and the tests and the language pass find the
// controls by them; nothing else spells them.
namespace SelectProjectWindowNames {

inline constexpr const char* kWindow = "SelectProjectWindow";
inline constexpr const char* kHeading = "LabelTypeProject";
// The three kinds' pictures.
inline constexpr const char* kLumiqButton = "Image2";
inline constexpr const char* kPlanPanelButton = "Image3";
inline constexpr const char* kDoorPhoneButton = "Image4";
// The door-phone's two ways, shown in place of its picture.
inline constexpr const char* kDoorPhonePlansButton = "SelectPlansProject";
inline constexpr const char* kDoorPhoneRoomsButton = "SelectRoomsProject";
// "No volver a mostrar este mensaje al inicio".
inline constexpr const char* kAdviceCheck = "cb_show_advice";
inline constexpr const char* kAdviceCaption = "l_show_advice";

}  // namespace SelectProjectWindowNames
