#include "device/StagedReplacement.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

StagedReplacement::StagedReplacement(QString root, QString backup)
    : m_root(std::move(root)), m_backup(std::move(backup))
{
}

void StagedReplacement::add(const QString& staged, const QString& relative)
{
    m_moves.push_back({staged, relative});
}

bool StagedReplacement::run()
{
    for (size_t i = 0; i < m_moves.size(); ++i) {
        if (!moveOne(m_moves[i], int(i))) {
            rollBack();
            return false;
        }
    }
    return true;
}

// The folders above a target: real folders of the root, made where missing.
bool StagedReplacement::makeParents(const QString& relative)
{
    const QStringList parts = relative.split(u'/');
    QString path = m_root;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        path += u'/' + parts[i];
        const QFileInfo info(path);
        if (info.isSymLink() || (info.exists() && !info.isDir()))
            return false;
        if (info.exists())
            continue;
        if (!QDir().mkdir(path))
            return false;
        m_madeFolders.push_back(path);
    }
    return true;
}

bool StagedReplacement::moveOne(const Move& move, int index)
{
    if (!makeParents(move.relative))
        return fail(move.relative);
    Done done;
    done.target = m_root + u'/' + move.relative;
    const QFileInfo old(done.target);
    if (old.exists() || old.isSymLink()) {
        // A file never takes a folder's place: that would throw away all in it.
        if (!QFileInfo(move.staged).isDir() && old.isDir() && !old.isSymLink())
            return fail(move.relative);
        done.asideAt = m_backup + u'/' + QString::number(index);
        if (!QDir().rename(done.target, done.asideAt))
            return fail(move.relative);
    }
    m_done.push_back(done);
    if (!QDir().rename(move.staged, done.target))
        return fail(move.relative);
    m_done.back().placed = true;
    return true;
}

void StagedReplacement::rollBack()
{
    for (auto it = m_done.rbegin(); it != m_done.rend(); ++it) {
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
    m_done.clear();
    for (auto it = m_madeFolders.rbegin(); it != m_madeFolders.rend(); ++it)
        QDir().rmdir(*it);  // only when empty again
    m_madeFolders.clear();
}

bool StagedReplacement::fail(const QString& relative)
{
    m_error = relative;
    return false;
}
