#pragma once

// The objectNames of the icon removal window and its controls. The window
// gives its widgets these names, and the tests and the language pass find the
// controls by them; nothing else spells them.
namespace IconRemovalWindowNames {

inline constexpr const char* kWindow = "BorrarIconoWindow";
inline constexpr const char* kOnPicture = "ImageOn";
inline constexpr const char* kOffPicture = "ImageOff";
inline constexpr const char* kOnCaption = "Label1";
inline constexpr const char* kOffCaption = "LabelConfiguracion";
inline constexpr const char* kChoiceCaption = "LabelTipo";
inline constexpr const char* kPairList = "ComboBoxBorrar";
inline constexpr const char* kRemoveButton = "ButtonBorrar";

// --- message boxes over the window ---
// Refuses a pair that objects still show.
inline constexpr const char* kRefusalMessage = "BorrarIconoMessage";

}  // namespace IconRemovalWindowNames
