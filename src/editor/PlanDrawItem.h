#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// One object of the plan as a redraw paints it, with everything looked up
// beforehand: its icon stretched into `box`, its label, its selection frame.
struct PlanDrawItem {
    QRect box;             // the object's rectangle: icon and selection frame
    QImage glyph;          // the icon with its transparent colour left out; null: none
    bool glyphOpaqueOrClear = false;  // premultiplied, every pixel fully opaque or fully clear
    bool hasLabel = false;
    QRect cell;            // the label's white text cell
    QImage cellPicture;    // the cell as drawn; null: the text is drawn in place
    QString text;          // the label text, kept where it is drawn in place
    int advance = 0;       // width of the text cell
    bool selected = false;
    QRect reach;           // every pixel the object may paint
};
