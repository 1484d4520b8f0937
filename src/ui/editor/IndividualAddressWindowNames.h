#pragma once

// The objectNames of the individual-address window and its controls. The
// window gives its widgets these names, and the tests and the language pass
// find the controls by them; nothing else spells them.
namespace IndividualAddressWindowNames {

inline constexpr const char* kWindow = "DirFisicaUlka";
inline constexpr const char* kPrompt = "LabelNombre";
inline constexpr const char* kAddressEdit = "LabeledEdit1";
inline constexpr const char* kButtons = "ButtonsDirFisica";
inline constexpr const char* kOkButton = "ButtonOk";

// --- message boxes over the main window ---
// Says that an incomplete address was not stored.
inline constexpr const char* kKeptAddressMessage = "DirFisicaUlkaMessage";

}  // namespace IndividualAddressWindowNames
