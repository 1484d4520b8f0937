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

    static constexpr int kMaxAlpha = 255;   // opaque
    static constexpr int kMaxRadius = 45;   // the largest corner radius a key frame can show

    // File key of colour/opacity index 0..20 ("icons_line", ..., "icons_fill").
    static const std::array<const char*, kColorCount>& colorKeys();

    // An opacity within 0..255 and a radius within 0..45: what the page preview
    // and the panel can use, whatever an old file holds.
    static int boundedAlpha(int alpha);
    static int boundedRadius(int radius);
    // Brings every opacity and the radius of this theme within those bounds.
    void bound();

    bool operator==(const Theme&) const = default;
};
