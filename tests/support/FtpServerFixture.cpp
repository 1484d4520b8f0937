#include "support/FtpServerFixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRandomGenerator>

namespace {

// Debian's pyftpdlib sits in the system interpreter's packages.
QString pythonProgram()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                  : QStringLiteral("python3");
}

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
                          m_dir.filePath(QStringLiteral("commands.log"))};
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

    m_process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FTP_PEER_PASSWORD"), m_password);
    m_process->setProcessEnvironment(environment);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(pythonProgram(), arguments);
    if (!m_process->waitForStarted(10000)) {
        m_error = QStringLiteral("cannot start the server: ") + m_process->errorString();
        m_process.reset();
        return false;
    }

    // The first line on stdout is the port.
    const QDeadlineTimer deadline(15000);
    while (!m_process->canReadLine() && !deadline.hasExpired()
           && m_process->state() == QProcess::Running) {
        m_process->waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    }
    bool numberOk = false;
    const int port = QString::fromLatin1(m_process->readLine()).trimmed().toInt(&numberOk);
    if (!numberOk || port <= 0 || port > 65535) {
        m_error = QStringLiteral("the server gave no port: ")
            + QString::fromLocal8Bit(m_process->readAllStandardError());
        stop();
        return false;
    }
    m_port = quint16(port);
    return true;
}

void FtpServerFixture::stop()
{
    if (!m_process)
        return;
    m_process->closeWriteChannel();  // the server ends when its stdin closes
    if (!m_process->waitForFinished(3000)) {
        m_process->kill();
        m_process->waitForFinished(3000);
    }
    m_process.reset();
    m_port = 0;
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
