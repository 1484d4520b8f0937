#pragma once

#include <QString>

// The property column's controls as the user left them, read by the save.
struct ElementPropertyInput {
    QString name;
    QString row1Text;
    QString row2Text;
    QString factorText;
    QString offsetText;
    int dataType = 0;
    QString valueText;
};
