#pragma once

#include "editor/ThemeSectionLayout.h"

// The objectNames of the colour-theme window and its controls. The window
// gives its widgets these names, and the tests and the language pass find the
// controls by them. The colour swatches and number edits are named after the
// theme fields they edit (ThemeEditor::controls()).
namespace PaletteWindowNames {

inline constexpr const char* kWindow = "PaletteWindow";
inline constexpr const char* kPreviousThemeButton = "SpeedButtonThemePrevious";
inline constexpr const char* kNextThemeButton = "SpeedButtonThemeNext";
inline constexpr const char* kThemeTitle = "LabelThemeTitle";
// The previews drawn from the current theme: the dial and the switch.
inline constexpr const char* kSliderPreview = "ImageRegulador";
inline constexpr const char* kSwitchPreview = "ImageSwitch";
inline constexpr const char* kBaseHint = "LabelBaseHint";

// Each section's header (a click opens or closes it) and panel, in section order.
inline constexpr const char* kSectionHeaders[ThemeSectionLayout::kSectionCount] = {
    "LabelIconos", "LabelMarcoIconos", "LabelPanelInfo", "LabelRegulador", "LabelSwitch"};
inline constexpr const char* kSectionPanels[ThemeSectionLayout::kSectionCount] = {
    "PanelIconos", "PanelMarcoIconos", "PanelPanelInfo", "PanelRegulador", "PanelSwitch"};

}  // namespace PaletteWindowNames
