#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

// One icon sheet of a theme, recoloured from its black-and-white master:
// a master pixel's grey level mixes the stroke colour (black) with the fill
// colour (white); its alpha is kept.
class SkinSheet {
public:
    // The masters in "Resources" and the sheet names they give; theme number n
    // makes "<prefix><n>.png".
    struct Kind {
        const char* master;
        const char* prefix;
    };
    static constexpr Kind kKinds[] = {
        {"skin_master_iconos.png", "iconos_t"},
        {"skin_master_extras.png", "iconos_especiales_t"},
        {"skin_master_knx_extras.png", "iconos_especiales_knx_t"},
    };

    static QImage recolour(const QImage& master, QColor stroke, QColor fill);

    // "red:green:blue", each 0 to 255 in decimal; none for anything else.
    static std::optional<QColor> parseColour(const QString& text);
};
