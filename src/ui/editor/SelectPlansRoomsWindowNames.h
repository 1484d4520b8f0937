#pragma once

// The objectNames of the window that asks how a door-phone project opens, and
// of its controls. The window gives its widgets these names, and the tests and
// the language pass find the controls by them; nothing else spells them.
namespace SelectPlansRoomsWindowNames {

inline constexpr const char* kWindow = "SelectPlansRoomsWindow";
inline constexpr const char* kQuestion = "SelectPlanRoomLabel";
inline constexpr const char* kPlansButton = "SelectPlansButton";
inline constexpr const char* kRoomsButton = "SelectRoomsButton";

}  // namespace SelectPlansRoomsWindowNames
