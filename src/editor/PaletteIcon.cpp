/*
 * Builds the palette entry of a stock icon from its number and stem, loading its bitmap through
 * the shared picture store.
 */
#include "editor/PaletteIcon.h"

#include "core/AppPaths.h"
#include "core/SharedPictures.h"
#include "core/StockIcons.h"

PaletteIcon PaletteIcon::fromStock(const StockIcon& stock)
{
    PaletteIcon icon;
    icon.tag = stock.tag;
    icon.componentName = QString::fromLatin1(stock.stem);
    icon.glyph = SharedPictures::load(stockIconPath(icon.componentName));
    return icon;
}
