#include "support/HttpServerFixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>

namespace {

QString pythonProgram()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                  : QStringLiteral("python3");
}

QString logName()
{
    return QStringLiteral("requests.log");
}

}  // namespace

QString HttpPeerRequest::header(const QString& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool HttpPeerRequest::hasHeader(const QString& name) const
{
    for (const auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

HttpServerFixture::HttpServerFixture(QString scriptPath) : m_scriptPath(std::move(scriptPath)) {}

HttpServerFixture::~HttpServerFixture()
{
    stop();
}

bool HttpServerFixture::start(const HttpServerOptions& options)
{
    stop();
    if (!m_dir.isValid() || !QDir().mkpath(rootDir())) {
        m_error = QStringLiteral("cannot create the server folder");
        return false;
    }
    QStringList arguments{m_scriptPath, QStringLiteral("--root"), rootDir(), QStringLiteral("--log"),
                          m_dir.filePath(logName())};
    if (!options.authUser.isEmpty())
        arguments << QStringLiteral("--auth") << options.authUser;
    if (!options.redirectHost.isEmpty())
        arguments << QStringLiteral("--redirect-host") << options.redirectHost;
    if (options.slowMs > 0)
        arguments << QStringLiteral("--slow-ms") << QString::number(options.slowMs);
    if (options.stallAfter >= 0)
        arguments << QStringLiteral("--stall-after") << QString::number(options.stallAfter);
    if (options.endless)
        arguments << QStringLiteral("--endless");

    m_process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HTTP_PEER_PASSWORD"), options.authPassword);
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

void HttpServerFixture::stop()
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

QString HttpServerFixture::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(m_port) + path;
}

QString HttpServerFixture::rootDir() const
{
    return m_dir.filePath(QStringLiteral("root"));
}

bool HttpServerFixture::putFile(const QString& serverPath, const QByteArray& content) const
{
    QFile file(rootDir() + serverPath);
    QDir().mkpath(QFileInfo(file).absolutePath());
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool HttpServerFixture::removeFile(const QString& serverPath) const
{
    return QFile::remove(rootDir() + serverPath);
}

QList<HttpPeerRequest> HttpServerFixture::requests() const
{
    QList<HttpPeerRequest> list;
    QFile log(m_dir.filePath(logName()));
    if (!log.open(QIODevice::ReadOnly))
        return list;
    for (const QByteArray& line : log.readAll().split('\n')) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        if (entry.isEmpty())
            continue;
        HttpPeerRequest request;
        request.method = entry.value(QStringLiteral("method")).toString();
        request.path = entry.value(QStringLiteral("path")).toString();
        for (const QJsonValue& pair : entry.value(QStringLiteral("headers")).toArray()) {
            const QJsonArray nameValue = pair.toArray();
            request.headers.append({nameValue.at(0).toString(), nameValue.at(1).toString()});
        }
        list.append(request);
    }
    return list;
}

QStringList HttpServerFixture::requestPaths() const
{
    QStringList paths;
    for (const HttpPeerRequest& request : requests())
        paths << request.path;
    return paths;
}
