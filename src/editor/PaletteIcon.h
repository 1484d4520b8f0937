#pragma once

#include <QImage>
#include <QString>

struct StockIcon;

// A palette control as the placement sees it: a stock icon button or an
// imported icon picture. The window keeps one per palette control and passes it
// to PlacementController::placeObject, which may fill in `hint`.
struct PaletteIcon {
    int tag = 0;            // icon number: stock 0..99, imported 1000 + index
    QString componentName;  // stock icons: the bitmap's stem ("camera"); the control's name
    QString hint;           // icon file path; a stock icon's is filled in by its first placement
    QImage glyph;           // the bitmap the control shows
    int width = 40;         // size of the control
    int height = 40;

    bool isImported() const { return tag >= 1000; }

    // The palette button of a stock icon: its number and name, and its bitmap
    // read from the stock icon folder (null when the file is missing). The hint
    // stays empty until the first placement fills it in.
    static PaletteIcon fromStock(const StockIcon& stock);
};
