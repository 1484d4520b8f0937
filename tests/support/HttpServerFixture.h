#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include "support/PeerProcess.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// What the loopback HTTP server plays on request.
struct HttpServerOptions {
    QString authUser;       // non-empty: every request needs Basic credentials (401 otherwise)
    QString authPassword;   // the password of authUser
    QString redirectHost;   // non-empty: requests to another host are sent there (302)
    int slowMs = 0;         // the body goes out in 64-byte pieces this many ms apart
    qint64 stallAfter = -1; // the body stops after this many bytes (the connection stays open)
    bool endless = false;   // every file is answered with a body that never ends
    bool noLength = false;  // files are answered without Content-Length (the body ends with the connection)

    bool operator==(const HttpServerOptions&) const = default;
};

// One request as the server received it.
struct HttpPeerRequest {
    QString method;
    QString path;
    QList<QPair<QString, QString>> headers;  // as received, in order

    // The value of a header (name case-insensitive); empty when it did not come.
    QString header(const QString& name) const;
    bool hasHeader(const QString& name) const;
};

// Runs tests/peers/http_server.py on 127.0.0.1 at a free port, serving files
// from a fresh temporary folder, and reads its request log. Plain class, no
// test framework, so the benchmarks use it as well.
class HttpServerFixture
{
public:
    explicit HttpServerFixture(QString scriptPath);
    ~HttpServerFixture();  // stops the server
    HttpServerFixture(const HttpServerFixture&) = delete;
    HttpServerFixture& operator=(const HttpServerFixture&) = delete;

    // Starts the server; false with errorString() when it did not come up.
    bool start(const HttpServerOptions& options = {});
    void stop();
    // Empties the served folder and the request log, so that the next test of
    // a suite sharing the server meets a fresh one. The server answers over
    // HTTP/1.0 and logs a request before answering it: once a test has its
    // answers, nothing of it arrives later.
    bool clear();
    // Readies the server for the next test of a suite that shares it: started
    // with the default options when it does not run with them, emptied
    // (clear()) when it does.
    bool startPlainOrClear();

    quint16 port() const { return m_port; }
    QString errorString() const { return m_error; }
    // "http://127.0.0.1:<port>" followed by `path` (which starts with "/").
    QString url(const QString& path) const;

    // The folder on disk served as "/".
    QString rootDir() const;
    // Writes a file below the root (a server path such as "/folder/version.txt").
    bool putFile(const QString& serverPath, const QByteArray& content) const;
    // Removes a file below the root.
    bool removeFile(const QString& serverPath) const;

    // Requests received so far, in order.
    QList<HttpPeerRequest> requests() const;
    // Paths of the requests received so far, in order.
    QStringList requestPaths() const;

private:
    QString m_scriptPath;
    QTemporaryDir m_dir;
    PeerProcess m_peer;
    quint16 m_port = 0;
    bool m_plain = false;  // runs with the default options
    QString m_error;
};
