/*
 * Runs the HTTP peer through PeerProcess with command-line switches built from the options, and
 * reads back the request log that the peer writes as one JSON object per line into the temporary
 * folder. The password travels in the environment rather than the arguments. m_plain records
 * whether the running server uses the default options, so startPlainOrClear() can reuse it between
 * tests and only restarts it when a test changed the options.
 */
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

// The one log name shared by start() (passed as --log), clear() and requests().
QString logName()
{
    return QStringLiteral("requests.log");
}

}  // namespace

// The first matching header wins; an empty result can also mean an empty value, which hasHeader()
// tells apart.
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
    // A running server is ended first, so calling start() again replaces it.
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
    if (options.noLength)
        arguments << QStringLiteral("--no-length");

    // A port of 0 means the peer failed and m_error holds why.
    m_port = m_peer.start(arguments, QStringLiteral("HTTP_PEER_PASSWORD"), options.authPassword, &m_error);
    // True only when the server came up with default options; a start with slowMs 50 leaves it
    // false, so the next startPlainOrClear() restarts the server.
    m_plain = m_port != 0 && options == HttpServerOptions{};
    return m_port != 0;
}

void HttpServerFixture::stop()
{
    m_peer.stop();
    m_port = 0;
    m_plain = false;
}

bool HttpServerFixture::clear()
{
    QDir root(rootDir());
    // A missing root already counts as empty; otherwise it is removed and made again.
    const bool emptied = !root.exists() || (root.removeRecursively() && QDir().mkpath(rootDir()));
    // The server appends to its log: cut to nothing, the next request lands at its start.
    QFile log(m_dir.filePath(logName()));
    const bool logEmptied = !log.exists() || log.resize(0);
    if (!emptied || !logEmptied)
        m_error = QStringLiteral("cannot empty the server folder");
    return emptied && logEmptied;
}

bool HttpServerFixture::startPlainOrClear()
{
    if (m_plain)
        return clear();
    stop();  // a stopped server writes nothing more
    // Clearing before start() hands the new server an empty folder and an empty log.
    return clear() && start();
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
    // serverPath is appended as it is, so it must begin with "/"; missing parent folders are made
    // first, and if that fails the open fails too.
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
    // Before the first request there may be no log yet, which gives an empty list.
    if (!log.open(QIODevice::ReadOnly))
        return list;
    // A trailing newline leaves an empty last piece; it and any line that does not parse yield an
    // empty object and are skipped.
    for (const QByteArray& line : log.readAll().split('\n')) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        if (entry.isEmpty())
            continue;
        HttpPeerRequest request;
        request.method = entry.value(QStringLiteral("method")).toString();
        request.path = entry.value(QStringLiteral("path")).toString();
        for (const QJsonValue& pair : entry.value(QStringLiteral("headers")).toArray()) {
            const QJsonArray nameValue = pair.toArray();
            // Each header is a [name, value] array; a missing element reads as an empty string.
            request.headers.append({nameValue.at(0).toString(), nameValue.at(1).toString()});
        }
        list.append(request);
    }
    return list;
}

QStringList HttpServerFixture::requestPaths() const
{
    QStringList paths;
    // The log is read and parsed afresh on every call.
    for (const HttpPeerRequest& request : requests())
        paths << request.path;
    return paths;
}
