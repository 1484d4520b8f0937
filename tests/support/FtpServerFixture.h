#pragma once

#include "support/PeerProcess.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// Faults the loopback FTP server plays on request.
struct FtpServerOptions {
    QString password;               // the account's password; empty: a random one
    bool refuseLogin = false;       // every login is refused
    bool echoPassword = false;      // every login is refused with a reply that repeats the password
    bool refuseGreeting = false;    // every connection is greeted with "421 Too many connections." and closed
    QStringList refusedUploads;     // uploads of these file names are refused (550)
    QString cutUpload;              // the session is dropped while this file arrives...
    qint64 cutAfter = 65536;        // ...once this many bytes have come
    qint64 readLimit = 0;           // uploads arrive at most this many bytes a second (0: no limit)
    QString passiveAddress;         // the address passive replies name, when not the server's

    bool operator==(const FtpServerOptions&) const = default;
};

// Runs tests/peers/ftp_server.py on 127.0.0.1 at a free port, serving a fresh
// temporary folder. The account ("root", a random password unless the options
// name one) logs in to "/home/root", not to the server's root, so a client
// that sends paths relative to its login folder is caught. Plain class, no test framework, so
// the benchmarks use it as well.
class FtpServerFixture
{
public:
    explicit FtpServerFixture(QString scriptPath);
    ~FtpServerFixture();  // stops the server
    FtpServerFixture(const FtpServerFixture&) = delete;
    FtpServerFixture& operator=(const FtpServerFixture&) = delete;

    // Starts the server; false with errorString() when it did not come up.
    bool start(const FtpServerOptions& options = {});
    void stop();
    // Waits until every session of the server has closed (with its files), then
    // empties the served folder (keeping the login folder) and the command
    // log, so that the next test of a suite sharing the server meets a fresh one.
    bool clear();
    // Readies the server for the next test of a suite that shares it: started
    // with the default options when it does not run with them, emptied
    // (clear()) when it does.
    bool startPlainOrClear();

    quint16 port() const { return m_port; }
    QString user() const { return QStringLiteral("root"); }
    QString password() const { return m_password; }
    QString errorString() const { return m_error; }

    // The folder on disk that the server shows as "/".
    QString rootDir() const;
    // The file or folder on disk behind an absolute remote path.
    QString localPath(const QString& remotePath) const;
    // Creates a folder below the root (an absolute remote path).
    bool makeRemoteDir(const QString& remotePath) const;
    // Writes a file below the root (an absolute remote path).
    bool putRemoteFile(const QString& remotePath, const QByteArray& content) const;

    // Commands the server received so far, in order ("PASS" without its argument).
    QStringList commands() const;
    // How many received commands start with `verb` ("USER", "STOR", ...).
    int countCommands(const QString& verb) const;

private:
    // How many sessions the server has open, or -1 when it does not say.
    int openSessions() const;
    bool waitForClosedSessions();
    // Empties the served folder (keeping the login folder) and the command log.
    bool emptyServedFolder();

    QString m_scriptPath;
    QTemporaryDir m_dir;
    PeerProcess m_peer;
    quint16 m_port = 0;
    bool m_plain = false;  // runs with the default options
    QString m_password;
    QString m_error;
};
