#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

// Marks a control whose entry was refused with a red frame (and the "error"
// property that tests read), or takes the mark away.
inline void markRefused(QWidget* control, bool refused)
{
    if (control->property("error").toBool() == refused)
        return;
    control->setProperty("error", refused);
    control->setStyleSheet(refused ? QStringLiteral("border: 2px solid rgb(220, 40, 40);") : QString());
}
