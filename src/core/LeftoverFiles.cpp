/*
 * Finds temporary entries in one folder whose names carry a process id, and removes those whose
 * process has ended. removeAbandoned builds a pattern from the prefix and reads the id out of each
 * matching name. It asks processRuns whether that process still lives, and hands the rest to
 * removeEntry, which refuses links and entries owned by another user.
 */
#include "core/LeftoverFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

bool ownedByUs(const QFileInfo& info)
{
    return info.ownerId() == uint(::geteuid());
}

bool removeEntry(const QFileInfo& info, LeftoverFiles::Kind kind)
{
    if (info.isSymLink() || !ownedByUs(info))
        return false;
    if (kind == LeftoverFiles::Kind::Files)
        return info.isFile() && QFile::remove(info.absoluteFilePath());
    return info.isDir() && QDir(info.absoluteFilePath()).removeRecursively();
}

}  // namespace

QString LeftoverFiles::ownPrefix(const QString& prefix)
{
    return prefix + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-');
}

bool LeftoverFiles::processRuns(qint64 pid)
{
    // Zero, negative ids and ids beyond pid_t's range are reported as not running, so their
    // entries may be removed. A ten-digit name can hold 9999999999, which is past that range. A
    // zero or negative id passed to kill() would address process groups instead of one process.
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    // Signal 0 only asks whether the process exists; EPERM means it does, as another user's.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

int LeftoverFiles::removeAbandoned(const QString& folder, const QString& prefix, Kind kind,
                                   const QString& suffixPattern)
{
    // For prefix "qivo-", the entry "qivo-4242-a1B2c3" matches with 4242 captured. escape() keeps
    // every character of the prefix literal, while suffixPattern is inserted as a regular
    // expression.
    const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(prefix) +
                                     QStringLiteral("([0-9]{1,10})-[A-Za-z0-9]{6}") + suffixPattern +
                                     QLatin1Char('$'));
    const QDir::Filters filter =
        (kind == Kind::Files ? QDir::Files : QDir::Dirs) | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    int removed = 0;
    for (const QFileInfo& info : QDir(folder).entryInfoList(filter)) {
        const QRegularExpressionMatch match = pattern.match(info.fileName());
        if (!match.hasMatch() || processRuns(match.captured(1).toLongLong()))
            continue;
        if (removeEntry(info, kind))
            ++removed;
    }
    return removed;
}
