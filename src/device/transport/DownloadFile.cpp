#include "device/transport/DownloadFile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

DownloadFile::DownloadFile(const QString& target) : target_(target)
{
    const QFileInfo info(target);
    // Hidden, and never a name an update carries.
    file_.setFileTemplate(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                           + QStringLiteral(".XXXXXX.download"));
}

bool DownloadFile::open()
{
    if (!QDir().mkpath(QFileInfo(target_).absolutePath()) || !file_.open()) {
        error_ = file_.errorString();
        return false;
    }
    // The temporary file is private to its owner; what it becomes is an ordinary file.
    file_.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                          | QFileDevice::ReadOther);
    return true;
}

bool DownloadFile::finish()
{
    if (!file_.flush()) {
        error_ = file_.errorString();
        return false;
    }
    return true;
}

bool DownloadFile::commit()
{
    if (!finish())
        return false;
    const QByteArray from = QFile::encodeName(file_.fileName());
    const QByteArray to = QFile::encodeName(target_);
    file_.close();
    // rename() replaces the target in one step, as QFile::rename() would not.
    if (std::rename(from.constData(), to.constData()) != 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    file_.setAutoRemove(false);
    return true;
}
