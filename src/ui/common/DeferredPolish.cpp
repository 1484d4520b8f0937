#include "ui/common/DeferredPolish.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

DeferredPolish::DeferredPolish(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool DeferredPolish::eventFilter(QObject* watched, QEvent* event)
{
    // Showing a window polishes it and everything below it, so a request
    // dropped while the window is hidden is met when it appears.
    if (event->type() != QEvent::PolishRequest || !watched->isWidgetType())
        return false;
    return !static_cast<QWidget*>(watched)->window()->isVisible();
}
