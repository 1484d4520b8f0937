#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string>

// Collects Qt's warnings (and worse) for the life of the object, from every
// thread, so that a test can fail on a message that the program only printed,
// such as "QString::arg: Argument missing". Debug and info messages, and the
// offscreen platform's notes on what it cannot do, are not collected;
// everything still reaches the handler that was there before.
// One catcher at a time.
class QtWarningCatcher
{
public:
    QtWarningCatcher();
    ~QtWarningCatcher();
    QtWarningCatcher(const QtWarningCatcher&) = delete;
    QtWarningCatcher& operator=(const QtWarningCatcher&) = delete;

    // The warnings so far, oldest first.
    QStringList warnings() const;
    // All of them on one line each, for a failure message.
    std::string report() const { return warnings().join(u'\n').toStdString(); }

private:
    QtMessageHandler m_previous = nullptr;
};
