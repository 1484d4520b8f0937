#pragma once

#include <QString>
#include <array>
#include <vector>

// One colour theme of a project; a project always has three.
// Colours keep the 0x00BBGGRR layout of the files.
struct Theme {
    static constexpr int kColorCount = 21;  // entries 0..20 of `colors` are used

    QString skin_iconos = QStringLiteral("Iconos_White.png");
    QString background;
    std::vector<int> colors = std::vector<int>(32, 0);
    std::vector<int> alpha = std::vector<int>(32, 255);
    std::vector<int> radius = std::vector<int>(8, 0);  // [0] is the icon frame's corner radius

    // File key of colour/opacity index 0..20 ("icons_line", ..., "icons_fill").
    static const std::array<const char*, kColorCount>& colorKeys();

    bool operator==(const Theme&) const = default;
};
