#pragma once

#include <QString>
#include <QStringView>
#include <span>
#include <vector>

// One stock icon of the palettes: the 40 x 40 bitmap appDir()/Iconos bmp/<stem>.bmp,
// shown by a palette button of the same name whose Tag is the icon number.
struct StockIcon {
    int tag;           // icon number stored for objects placed from it (0..99)
    const char* stem;  // file stem, and the palette button's name
    int category;      // palette category 0..5 (estándar .. clima)
    int row;           // row within the category panel: y = 8 + 48 * row
    int column;        // column within the panel: x = 48 + 48 * column
};

// One element of the free panel designer's palette: Iconos bmp/<stem>.bmp, whose
// size becomes the size of a new element.
struct PanelPaletteItem {
    int tag;           // palette button Tag 1..5
    const char* stem;  // palette button name and file stem
    int width;         // size of the picture in pixels
    int height;
};

// The fixed tables of stock icons, shared by the palettes, the icon chooser and
// the checks of the application folder. Drawn and kept in step by
// tools/resources/generate_resources.py.
namespace StockIcons {

inline constexpr int kCount = 98;
inline constexpr int kCategoryCount = 6;
inline constexpr int kIconSize = 40;

// The 98 palette icons in palette order: category by category, row by row.
std::span<const StockIcon> all();

// Icons the icon chooser offers beyond the palette ("lg_e_off", number 17).
std::span<const StockIcon> chooserOnly();

// The icons of one palette category, in palette order; empty for a bad index.
std::vector<StockIcon> inCategory(int category);

// The icon with that file stem among all() and chooserOnly(); nullptr when none.
const StockIcon* findByStem(QStringView stem);

// File stem of the first palette icon with that number; empty when no stock icon
// has it (38, 54, 81 and anything outside 0..99). 39 gives "card_on".
QString stemForTag(int tag);

// Spanish heading of a palette category ("estándar" .. "clima"); empty for a bad index.
QString categoryName(int category);

// The five elements of the free panel designer's palette, Tags 1..5.
std::span<const PanelPaletteItem> panelPalette();

}  // namespace StockIcons
