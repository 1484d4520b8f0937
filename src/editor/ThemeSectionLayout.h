#pragma once

#include <array>

// Where the colour-theme editor's five sections stand: each is a header with a
// panel under it; at most one panel is open and pushes the later headers down.
// Positions are relative to the window's client area.
struct ThemeSectionLayout {
    static constexpr int kSectionCount = 5;
    // Fixed header tops of sections 1..5 when everything is closed.
    static constexpr std::array<int, kSectionCount> kHeaderTops{70, 100, 130, 160, 190};
    static constexpr int kPanelOffset = 25;       // a panel starts this far below its header
    static constexpr int kCollapsedHeight = 260;  // the window with every section closed

    std::array<int, kSectionCount> headerTops = kHeaderTops;
    int openSection = 0;  // 1..5, 0 none
    int panelTop = 0;     // top of the open panel
    int windowHeight = kCollapsedHeight;

    // Everything closed.
    static ThemeSectionLayout collapsed();
    // Section `section` (1..5) open with its panel `panelHeight` pixels high.
    static ThemeSectionLayout opened(int section, int panelHeight);
    // What a click on the header of `section` gives, from `current`.
    static ThemeSectionLayout afterHeaderClick(const ThemeSectionLayout& current, int section, int panelHeight);
};
