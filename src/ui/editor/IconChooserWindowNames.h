#pragma once

// The objectNames of the icon chooser and its controls. The window gives its
// widgets these names, and the tests and the language pass find the controls
// by them; nothing else spells them. Each icon button is named after its icon.
namespace IconChooserWindowNames {

inline constexpr int kCategoryCount = 6;

inline constexpr const char* kWindow = "SeleccionIconoWindow";
// The categories' headings and the panels they open, in category order.
inline constexpr const char* kCategoryHeadings[kCategoryCount] = {"LabelEstandar",   "LabelInvertidos",
                                                                  "LabelMultimedia", "LabelElectrodomesticos",
                                                                  "LabelEscenas",    "LabelTermostatos"};
inline constexpr const char* kCategoryPanels[kCategoryCount] = {"PanelEstandar",   "PanelInvertidos",
                                                                "PanelMultimedia", "PanelElectrodomesticos",
                                                                "PanelEscenas",    "PanelTermostatos"};
// "Actual" and the icon the caller's object has now.
inline constexpr const char* kCurrentCaption = "CurrentLabel";
inline constexpr const char* kCurrentIcon = "CurrentImage";
inline constexpr const char* kIconScroll = "ScrollBox1";

}  // namespace IconChooserWindowNames
