#include "ui/common/MainLookFilter.h"

#include "ui/common/MainLook.h"

#include <QCoreApplication>
#include <QAbstractSpinBox>
#include <QEvent>
#include <QStatusBar>
#include <QToolButton>
#include <QWidget>

MainLookFilter::MainLookFilter(QWidget* mainWindow) : QObject(mainWindow), mainWindow_(mainWindow)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool MainLookFilter::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the polish before the control's own handler polishes it
    // with its style, so the rules are in place for that one polish.
    if (event->type() != QEvent::Polish || !watched->isWidgetType())
        return false;
    auto* control = static_cast<QWidget*>(watched);
    if (concerned(control) && followsMainLook(control))
        control->setStyleSheet(MainLook::ownedWindowRules());
    return false;
}

bool MainLookFilter::concerned(const QWidget* control)
{
    // Tool buttons and status bars take the rules. A spin box takes them too,
    // though none applies: its edit is a pixel taller outside the sheet
    // machinery, and the windows were laid out with it inside.
    return qobject_cast<const QToolButton*>(control) || qobject_cast<const QStatusBar*>(control)
           || qobject_cast<const QAbstractSpinBox*>(control);
}

bool MainLookFilter::followsMainLook(const QWidget* control) const
{
    if (!control->styleSheet().isEmpty())
        return false;
    for (const QWidget* above = control->parentWidget(); above; above = above->parentWidget()) {
        if (above == mainWindow_)
            return true;
        if (!above->styleSheet().isEmpty())
            return false;
    }
    return false;
}
