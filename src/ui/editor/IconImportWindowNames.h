#pragma once

// The objectNames of the icon import window and its controls. The window
// gives its widgets these names, and the tests and the language pass find the
// controls by them; nothing else spells them.
namespace IconImportWindowNames {

inline constexpr const char* kWindow = "ImportarIconoWindow";
inline constexpr const char* kOnPicture = "ImageOn";
inline constexpr const char* kOffPicture = "ImageOff";
inline constexpr const char* kOnCaption = "Label1";
inline constexpr const char* kOffCaption = "LabelConfiguracion";
inline constexpr const char* kImportButton = "ButtonImportar";

// --- message boxes over the window ---
// Refuses a pair that lacks a picture.
inline constexpr const char* kRefusalMessage = "ImportarIconoMessage";

}  // namespace IconImportWindowNames
