#include "device/DownloadFile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

DownloadFile::DownloadFile(const QString& target) : m_target(target)
{
    const QFileInfo info(target);
    // Hidden, and never a name an update carries.
    m_file.setFileTemplate(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                           + QStringLiteral(".XXXXXX.download"));
}

bool DownloadFile::open()
{
    if (!QDir().mkpath(QFileInfo(m_target).absolutePath()) || !m_file.open()) {
        m_error = m_file.errorString();
        return false;
    }
    // The temporary file is private to its owner; what it becomes is an ordinary file.
    m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                          | QFileDevice::ReadOther);
    return true;
}

bool DownloadFile::finish()
{
    if (!m_file.flush()) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

bool DownloadFile::commit()
{
    if (!finish())
        return false;
    const QByteArray from = QFile::encodeName(m_file.fileName());
    const QByteArray to = QFile::encodeName(m_target);
    m_file.close();
    // rename() replaces the target in one step, as QFile::rename() would not.
    if (std::rename(from.constData(), to.constData()) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_file.setAutoRemove(false);
    return true;
}
