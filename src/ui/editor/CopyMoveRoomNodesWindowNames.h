#pragma once

// The objectNames of the window that copies or moves an object to another
// room, and of its controls. The window gives its widgets these names, and the
// tests find the controls by them; nothing else spells them.
namespace CopyMoveRoomNodesWindowNames {

inline constexpr const char* kWindow = "CopyMoveRoomNodesWindow";
// "Copiar" or "Mover".
inline constexpr const char* kCommand = "CommandLabel";
inline constexpr const char* kObjectIcon = "NodeImage";
inline constexpr const char* kObjectLabel = "NodeName";
// "a".
inline constexpr const char* kToCaption = "toLabel";
inline constexpr const char* kRoomList = "RoomsCombobox";
inline constexpr const char* kConfirmButton = "Image1";

}  // namespace CopyMoveRoomNodesWindowNames
