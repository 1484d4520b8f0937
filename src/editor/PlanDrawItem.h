#pragma once

#include "editor/PlanGlyph.h"

#include <QRect>
#include <QString>

// One object of the plan as a redraw paints it, with everything looked up
// beforehand: its icon stretched into `box`, its label, its selection frame.
// The pictures are the renderer's own, which stay in place while it paints.
struct PlanDrawItem {
    QRect box;                          // the object's rectangle: icon and selection frame
    const PlanGlyph* glyph = nullptr;   // the icon as drawn; null: none
    bool copiesGlyph = false;           // the icon's opaque runs copied straight onto the canvas
    bool hasLabel = false;
    QRect cell;                         // the label's white text cell
    const uchar* cellBits = nullptr;    // the cell's pixels as drawn; null: the text is drawn in place
    qsizetype cellBytesPerLine = 0;
    QString text;                       // the label text, kept where it is drawn in place
    int advance = 0;                    // width of the text cell
    bool selected = false;
    QRect reach;                        // every pixel the object may paint
};
