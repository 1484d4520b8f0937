#include "support/FtpServerFixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QThread>

namespace {

QString randomPassword()
{
    QString password;
    for (int i = 0; i < 4; ++i)
        password += QString::number(QRandomGenerator::global()->generate(), 36);
    return password;
}

}  // namespace

FtpServerFixture::FtpServerFixture(QString scriptPath) : m_scriptPath(std::move(scriptPath)) {}

FtpServerFixture::~FtpServerFixture()
{
    stop();
}

bool FtpServerFixture::start(const FtpServerOptions& options)
{
    stop();
    if (!m_dir.isValid() || !QDir().mkpath(rootDir())) {
        m_error = QStringLiteral("cannot create the server folder");
        return false;
    }
    m_password = options.password.isEmpty() ? randomPassword() : options.password;

    QStringList arguments{m_scriptPath, QStringLiteral("--root"), rootDir(), QStringLiteral("--log"),
                          m_dir.filePath(QStringLiteral("commands.log")), QStringLiteral("--sessions"),
                          m_dir.filePath(QStringLiteral("sessions"))};
    if (options.refuseLogin)
        arguments << QStringLiteral("--refuse-login");
    if (options.echoPassword)
        arguments << QStringLiteral("--echo-password");
    if (options.refuseGreeting)
        arguments << QStringLiteral("--refuse-greeting");
    for (const QString& name : options.refusedUploads)
        arguments << QStringLiteral("--refuse-upload") << name;
    if (!options.passiveAddress.isEmpty())
        arguments << QStringLiteral("--passive-address") << options.passiveAddress;
    if (options.readLimit > 0)
        arguments << QStringLiteral("--read-limit") << QString::number(options.readLimit);
    if (!options.cutUpload.isEmpty()) {
        arguments << QStringLiteral("--cut-upload") << options.cutUpload << QStringLiteral("--cut-after")
                  << QString::number(options.cutAfter);
    }

    m_port = m_peer.start(arguments, QStringLiteral("FTP_PEER_PASSWORD"), m_password, &m_error);
    m_plain = m_port != 0 && options == FtpServerOptions{};
    return m_port != 0;
}

void FtpServerFixture::stop()
{
    m_peer.stop();
    m_port = 0;
    m_plain = false;
}

bool FtpServerFixture::startPlainOrClear()
{
    if (m_plain)
        return clear();
    stop();  // a stopped server writes nothing more
    return emptyServedFolder() && start();
}

int FtpServerFixture::openSessions() const
{
    QFile file(m_dir.filePath(QStringLiteral("sessions")));
    bool read = false;
    const int count = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt(&read) : -1;
    return read ? count : -1;
}

bool FtpServerFixture::waitForClosedSessions()
{
    // The client of the test before has gone, but the server may not have
    // noticed yet: it could still log a command or write a file after the clear.
    const QDeadlineTimer deadline(10000);
    int open = openSessions();
    while (open != 0 && !deadline.hasExpired()) {
        QThread::msleep(5);
        open = openSessions();
    }
    if (open != 0)
        m_error = QStringLiteral("the server still has %1 open sessions").arg(open);
    return open == 0;
}

bool FtpServerFixture::clear()
{
    return (m_port == 0 || waitForClosedSessions()) && emptyServedFolder();
}

bool FtpServerFixture::emptyServedFolder()
{
    QDir root(rootDir());
    bool emptied = true;
    for (const QFileInfo& entry : root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        emptied = (entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                         : QFile::remove(entry.filePath())) && emptied;
    }
    // The server appends to its log: cut to nothing, the next command lands at its start.
    QFile log(m_dir.filePath(QStringLiteral("commands.log")));
    const bool logEmptied = !log.exists() || log.resize(0);
    return emptied && logEmptied && makeRemoteDir(QStringLiteral("/home/root"));
}

QString FtpServerFixture::rootDir() const
{
    return m_dir.filePath(QStringLiteral("root"));
}

QString FtpServerFixture::localPath(const QString& remotePath) const
{
    return rootDir() + remotePath;
}

bool FtpServerFixture::makeRemoteDir(const QString& remotePath) const
{
    return QDir().mkpath(localPath(remotePath));
}

bool FtpServerFixture::putRemoteFile(const QString& remotePath, const QByteArray& content) const
{
    QFile file(localPath(remotePath));
    QDir().mkpath(QFileInfo(file).absolutePath());
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QStringList FtpServerFixture::commands() const
{
    QFile log(m_dir.filePath(QStringLiteral("commands.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

int FtpServerFixture::countCommands(const QString& verb) const
{
    int count = 0;
    for (const QString& line : commands()) {
        if (line == verb || line.startsWith(verb + u' '))
            ++count;
    }
    return count;
}
