/*
 * Computes the editor's section positions as value snapshots. collapsed() keeps the fixed tops,
 * opened() pushes later headers down by the panel height and sizes the window, and
 * afterHeaderClick() toggles between them.
 */
#include "editor/ThemeSectionLayout.h"

ThemeSectionLayout ThemeSectionLayout::collapsed()
{
    return ThemeSectionLayout{};
}

ThemeSectionLayout ThemeSectionLayout::opened(int section, int panelHeight)
{
    ThemeSectionLayout layout;
    // A section outside 1..5 gives the collapsed layout, with openSection left 0.
    if (section < 1 || section > kSectionCount)
        return layout;
    const int index = section - 1;
    layout.openSection = section;
    layout.panelTop = kHeaderTops[std::size_t(index)] + kPanelOffset;
    for (int later = index + 1; later < kSectionCount; ++later)
        layout.headerTops[std::size_t(later)] = kHeaderTops[std::size_t(later)] + panelHeight;
    // Below the last header: 70 pixels with the first section open, 60 with any other.
    layout.windowHeight = panelHeight + kHeaderTops.back() + (section == 1 ? 70 : 60);
    return layout;
}

ThemeSectionLayout ThemeSectionLayout::afterHeaderClick(const ThemeSectionLayout& current, int section,
                                                        int panelHeight)
{
    if (current.openSection == section)
        return collapsed();
    return opened(section, panelHeight);
}
