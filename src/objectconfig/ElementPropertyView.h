#pragma once

#include <QString>

// What the designer's property column shows for the selected element: which
// controls are visible and what they hold.
struct ElementPropertyView {
    bool visible = false;  // false: no element selected, everything hidden
    int kind = 0;          // the element's kind code
    QString name;

    // Address rows: the caption (a Spanish key through translate(), then a
    // suffix as it is) and the address shown in the row's edit.
    bool row1Visible = false;
    QString row1Caption;
    QString row1Suffix;
    int row1Address = 0;
    bool row2Visible = false;
    QString row2Caption;
    QString row2Suffix;
    int row2Address = 0;

    // A value label: data * factor + offset.
    bool factorRowVisible = false;
    QString factorText;
    QString offsetText;

    // A button: switch or push button; a push button sends one value.
    bool pushBoxVisible = false;
    bool pushButton = false;
    bool valueVisible = false;
    int dataType = 0;
    QString valueText;
};
