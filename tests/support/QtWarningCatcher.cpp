#include "support/QtWarningCatcher.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex mutex;
QStringList caught;
QtMessageHandler previousHandler = nullptr;

// What the offscreen platform of the tests cannot do ("This plugin does not
// support raise()") says nothing about the program.
bool isPlatformLimit(const QString& message)
{
    return message.startsWith(QLatin1String("This plugin does not support"));
}

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !isPlatformLimit(message)) {
        const QMutexLocker lock(&mutex);
        caught << message;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

}  // namespace

QtWarningCatcher::QtWarningCatcher()
{
    const QMutexLocker lock(&mutex);
    caught.clear();
    previousHandler = qInstallMessageHandler(&collect);
    m_previous = previousHandler;
}

QtWarningCatcher::~QtWarningCatcher()
{
    qInstallMessageHandler(m_previous);
    const QMutexLocker lock(&mutex);
    previousHandler = nullptr;
}

QStringList QtWarningCatcher::warnings() const
{
    const QMutexLocker lock(&mutex);
    return caught;
}
