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

    bool ok() const { return kind_ == Kind::Ok; }
    Kind kind() const { return kind_; }

    // Readable reason: the server's reply when it gave one, the client's otherwise.
    const QString& message() const { return message_; }

    // The server's last reply line ("550 Permission denied."), empty when none came.
    const QString& serverReply() const { return serverReply_; }

    // True when the session cannot go on: later commands would fail the same way.
    bool endsSession() const;

private:
    Kind kind_ = Kind::Ok;
    QString message_;
    QString serverReply_;
};
