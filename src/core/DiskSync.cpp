#include "core/DiskSync.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool syncPath(const QString& path, bool folder, QString* reason)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (!synced && reason)
        *reason = QString::fromLocal8Bit(std::strerror(errno));
    if (fd >= 0)
        ::close(fd);
    return synced;
}

}  // namespace

bool DiskSync::syncFile(const QString& path, QString* reason) const
{
    return syncPath(path, false, reason);
}

bool DiskSync::syncFolder(const QString& path, QString* reason) const
{
    return syncPath(path, true, reason);
}

const DiskSync& DiskSync::system()
{
    static const DiskSync real;
    return real;
}
