/*
 * Carries out queued moves under root_ in the order added, renaming whatever each one replaces
 * into backup_ first. Every step is recorded in done_ and every parent folder it creates in
 * madeFolders_, so rollBack can undo them in reverse. add only queues; run makes the moves, and on
 * the first failure rolls back and keeps the failing relative path in error_.
 */
#include "device/updates/StagedReplacement.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

StagedReplacement::StagedReplacement(QString root, QString backup)
    : root_(std::move(root)), backup_(std::move(backup))
{
}

void StagedReplacement::add(const QString& staged, const QString& relative)
{
    moves_.push_back({staged, relative});
}

bool StagedReplacement::run()
{
    // The index names the backup copy, so two replaced things never collide in backup_.
    for (size_t i = 0; i < moves_.size(); ++i) {
        if (!moveOne(moves_[i], int(i))) {
            rollBack();
            return false;
        }
    }
    return true;
}

// The folders above a target: real folders of the root, made where missing.
bool StagedReplacement::makeParents(const QString& relative)
{
    // For "Resources/img/a.png" this checks root/Resources, then root/Resources/img; the last part
    // is the target itself.
    const QStringList parts = relative.split(u'/');
    QString path = root_;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        path += u'/' + parts[i];
        const QFileInfo info(path);
        if (info.isSymLink() || (info.exists() && !info.isDir()))
            return false;
        if (info.exists())
            continue;
        if (!QDir().mkdir(path))
            return false;
        // Only folders this run made are recorded, so rollBack never removes one that already
        // existed.
        madeFolders_.push_back(path);
    }
    return true;
}

bool StagedReplacement::moveOne(const Move& move, int index)
{
    if (!makeParents(move.relative))
        return fail(move.relative);
    Done done;
    done.target = root_ + u'/' + move.relative;
    const QFileInfo old(done.target);
    // isSymLink catches a dangling link, for which exists() is false.
    if (old.exists() || old.isSymLink()) {
        // A file never takes a folder's place: that would throw away all in it.
        if (!QFileInfo(move.staged).isDir() && old.isDir() && !old.isSymLink())
            return fail(move.relative);
        done.asideAt = backup_ + u'/' + QString::number(index);
        if (!QDir().rename(done.target, done.asideAt))
            return fail(move.relative);
    }
    // Recorded before the rename, so if placing fails rollBack still brings back what was moved
    // aside.
    done_.push_back(done);
    if (!QDir().rename(move.staged, done.target))
        return fail(move.relative);
    done_.back().placed = true;
    return true;
}

void StagedReplacement::rollBack()
{
    for (auto it = done_.rbegin(); it != done_.rend(); ++it) {
        // A placed folder is removed with all in it; a link or file is removed itself, without
        // following it.
        if (it->placed) {
            const QFileInfo placed(it->target);
            if (placed.isDir() && !placed.isSymLink())
                QDir(it->target).removeRecursively();
            else
                QFile::remove(it->target);
        }
        if (!it->asideAt.isEmpty())
            QDir().rename(it->asideAt, it->target);
    }
    done_.clear();
    // Reverse order removes inner folders before the folders holding them.
    for (auto it = madeFolders_.rbegin(); it != madeFolders_.rend(); ++it)
        QDir().rmdir(*it);  // only when empty again
    madeFolders_.clear();
}

bool StagedReplacement::fail(const QString& relative)
{
    error_ = relative;
    return false;
}
