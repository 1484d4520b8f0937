#pragma once

// The objectNames of the About window and its controls. The window gives its
// widgets these names, and the tests find the controls by them; nothing else
// spells them.
namespace AboutWindowNames {

inline constexpr const char* kWindow = "AboutWindow";
// The product logo.
inline constexpr const char* kLogo = "s";
// The version text.
inline constexpr const char* kVersion = "LabelNombre";

}  // namespace AboutWindowNames
