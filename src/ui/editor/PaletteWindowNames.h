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

// The captions of the sections' rows.
// The icons' section.
inline constexpr const char* kIconBorderCaption = "LabelIconsLine";
inline constexpr const char* kIconFillCaption = "LabelIconsFill";
inline constexpr const char* kBaseCaption = "LabelBase";
// The icon frames' section.
inline constexpr const char* kFrameBorderCaption = "LabelIconStroke";
inline constexpr const char* kFrameFillCaption = "LabelIconBG";
inline constexpr const char* kFrameRadiusCaption = "LabelIconRadius";
// The lower panel's section.
inline constexpr const char* kInfoPanelBackgroundCaption = "LabelPanelInfoBG";
inline constexpr const char* kInfoPanelTextCaption = "LabelPanelInfoText";
// The dial's section.
inline constexpr const char* kSliderBackgroundCaption = "LabelSliderBG";
inline constexpr const char* kSliderFirstArcCaption = "LabelSliderArch1";
inline constexpr const char* kSliderSecondArcCaption = "LabelSliderArch2";
inline constexpr const char* kSliderTextCaption = "LabelSliderText";
// The switch's section.
inline constexpr const char* kSwitchBackgroundCaption = "LabelSwitchBG";
inline constexpr const char* kSwitchMainColourCaption = "LabelSwitchC1";
inline constexpr const char* kSwitchSecondColourCaption = "LabelSwitchC2";
inline constexpr const char* kSwitchTextCaption = "LabelSwitchText";

}  // namespace PaletteWindowNames
