#pragma once

#include <QString>

// The outcome of one FTP operation. Never thrown: every operation of the FTP
// layer returns one, so nothing crosses the event loop as an exception.
// No message ever holds the account's password.
class FtpResult
{
public:
    enum class Kind {
        Ok,
        InvalidInput,  // bad host, account or remote name: nothing was sent
        LocalFile,     // the local file could not be read or written
        Connection,    // no connection, no answer in time, or the connection was lost
        Login,         // the server refused the account
        Refused,       // the server answered the command with an error reply
        Cancelled,     // stopped through the cancel flag
    };

    FtpResult() = default;
    FtpResult(Kind kind, QString message, QString serverReply = {});

    static FtpResult success(QString serverReply = {});

    bool ok() const { return m_kind == Kind::Ok; }
    Kind kind() const { return m_kind; }

    // Readable reason: the server's reply when it gave one, the client's otherwise.
    const QString& message() const { return m_message; }

    // The server's last reply line ("550 Permission denied."), empty when none came.
    const QString& serverReply() const { return m_serverReply; }

    // True when the session cannot go on: later commands would fail the same way.
    bool endsSession() const;

private:
    Kind m_kind = Kind::Ok;
    QString m_message;
    QString m_serverReply;
};
