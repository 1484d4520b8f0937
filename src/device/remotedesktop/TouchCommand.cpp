#include "device/remotedesktop/TouchCommand.h"

QByteArray formatTouchCommand(TouchAction action, int x, int y)
{
    return QByteArray::number(int(action)) + ':' + QByteArray::number(x) + ':' + QByteArray::number(y) + ':';
}
