#pragma once

// The objectNames of the main window's icon palette and its controls. The
// palette gives its widgets these names, and the tests find the controls by
// them; nothing else spells them.
namespace IconPaletteNames {

inline constexpr const char* kPalette = "PanelIconos";
// The palette's title.
inline constexpr const char* kTitle = "Label1";
// Each category's heading (a click opens or closes it) and icon panel, in
// category order: six stock categories, then the imported icons.
inline constexpr const char* kHeadings[] = {
    "LabelEstandar", "LabelInvertidos", "LabelMultimedia", "LabelElectrodomesticos",
    "LabelEscenas",  "LabelTermostatos", "LabelIconosImportados"};
inline constexpr const char* kPanels[] = {
    "PanelEstandar", "PanelInvertidos", "PanelMultimedia", "PanelElectrodomesticos",
    "PanelEscenas",  "PanelTermostatos", "PanelIconosImportados"};
inline constexpr const char* kStandardHeading = kHeadings[0];
inline constexpr const char* kStandardPanel = kPanels[0];
inline constexpr const char* kImportedHeading = kHeadings[6];
inline constexpr const char* kImportedPanel = kPanels[6];
// The note that the imported icons' category shows while it holds none.
inline constexpr const char* kImportedEmpty = "ImportedIconsEmptyNote";

}  // namespace IconPaletteNames
