#pragma once

#include "device/transport/FtpResult.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

// FTP client of the panel connections (project upload, firmware update).
//
// Passive mode with the data connection made to the control connection's
// host (the address in the passive reply is not used), binary transfers, no
// proxy, no keep-alive, 5000 ms to connect. Every remote path is absolute
// from the server's root, never relative to the login folder. The connection
// stays open between operations and is reused; when the server dropped it, the
// next operation opens a new one and logs in again.
//
// Blocking: run it on a worker thread. One object is used by one thread at a
// time; only the cancel flag may be set from another thread. The password
// appears in no message and no log: it reaches libcurl as an option, and a
// server reply that repeats it shows it masked.
class FtpClient
{
public:
    // Bytes done and bytes expected (0 when unknown) of the running transfer.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    static constexpr quint16 DefaultPort = 21;
    static constexpr int DefaultConnectTimeoutMs = 5000;
    static constexpr int DefaultReplyTimeoutMs = 30000;

    FtpClient();
    ~FtpClient();  // closes the connection
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    // Server and account of the following operations.
    void setHost(const QString& host, quint16 port = DefaultPort);
    void setAccount(const QString& user, const QString& password);

    // Time allowed to open the connection, read the greeting and log in.
    void setConnectTimeoutMs(int milliseconds);
    // Time allowed for any later reply, and for a transfer to stall.
    void setReplyTimeoutMs(int milliseconds);

    // A flag another thread sets to stop the running and every later operation.
    void setCancelFlag(const std::atomic_bool* flag);

    // Closes any open connection, then connects and logs in.
    FtpResult connectToServer();
    // Whether the last connection is logged in and was not found broken since.
    bool isConnected() const { return connected_; }
    // Ends the session (QUIT) and closes the connection.
    void disconnect();

    // Deletes one remote file; a missing file is an error reply like any other.
    FtpResult removeFile(const QString& remotePath);
    // Deletes each file, ignoring every file the server refuses (missing ones
    // above all); fails only when the connection does.
    FtpResult removeFiles(const QStringList& remotePaths);
    // Creates a remote folder; a folder that exists already is fine.
    FtpResult makeDir(const QString& remotePath);
    // Stores the local file under the remote path, replacing what is there.
    FtpResult upload(const QString& localPath, const QString& remotePath,
                     const Progress& progress = {});
    // Fetches the remote file into the local path; the local file is replaced
    // only when the whole file arrived.
    FtpResult download(const QString& remotePath, const QString& localPath,
                       const Progress& progress = {});
    // The modification time (MDTM, UTC) of a remote file into `time`.
    FtpResult modificationTime(const QString& remotePath, QDateTime* time);

    // State of one operation, shared with the libcurl callbacks (source file only).
    struct Request;

private:
    struct EasyDeleter {
        void operator()(void* easy) const;
    };
    struct MultiDeleter {
        void operator()(void* multi) const;
    };

    FtpResult checkSettings() const;
    FtpResult checkRemotePath(const QString& remotePath) const;
    FtpResult runCommands(const QStringList& commands);
    FtpResult perform(Request& request);
    int transfer(Request& request);
    void applyOptions(Request& request, const QByteArray& url);
    FtpResult resultOf(int code, const Request& request);
    // The server's reply with the password masked where the server echoed it as a whole word.
    QString scrub(const QString& reply) const;

    // The multi handle keeps the open connection between operations.
    std::unique_ptr<void, MultiDeleter> multi_;
    std::unique_ptr<void, EasyDeleter> easy_;
    QString host_;
    quint16 port_ = DefaultPort;
    QString user_;
    QString password_;
    int connectTimeoutMs_ = DefaultConnectTimeoutMs;
    int replyTimeoutMs_ = DefaultReplyTimeoutMs;
    const std::atomic_bool* cancel_ = nullptr;
    bool connected_ = false;
    QString lastReply_;
    QByteArray errorBuffer_;
};
