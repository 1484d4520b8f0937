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
    const QString rules = rulesFor(control);
    if (!rules.isEmpty() && followsMainLook(control))
        control->setStyleSheet(rules);
    return false;
}

QString MainLookFilter::rulesFor(const QWidget* control)
{
    if (qobject_cast<const QToolButton*>(control))
        return MainLook::toolButtonRules();
    // All of them: a tool button on a status bar takes its rules from the bar's.
    if (qobject_cast<const QStatusBar*>(control))
        return MainLook::ownedWindowRules();
    // A spin box takes rules too, though none applies: its edit is a pixel
    // taller outside the sheet machinery, and the windows were laid out with it
    // inside. The status bar's are the shortest.
    if (qobject_cast<const QAbstractSpinBox*>(control))
        return MainLook::statusBarRules();
    return {};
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
