#include "ui/app/GuardedApplication.h"

#include "ui/common/GuardedHandler.h"

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showCurrentException(QApplication::activeWindow());
    }
    return false;
}
