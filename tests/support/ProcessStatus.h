#pragma once

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

// A value of this process's /proc/self/status in bytes ("VmHWM", the peak
// resident size; "VmRSS", the resident size now); -1 when unknown.
inline qint64 processStatusBytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}
