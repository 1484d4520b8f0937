/*
 * Builds the outcomes of FTP operations and tells which ones end the session.
 */
#include "device/transport/FtpResult.h"

#include <utility>

FtpResult::FtpResult(Kind kind, QString message, QString serverReply)
    : kind_(kind), message_(std::move(message)), serverReply_(std::move(serverReply))
{
}

FtpResult FtpResult::success(QString serverReply)
{
    return FtpResult(Kind::Ok, {}, std::move(serverReply));
}

// A Refused reply leaves the session usable; only connection, login and cancel outcomes end it.
bool FtpResult::endsSession() const
{
    return kind_ == Kind::Connection || kind_ == Kind::Login || kind_ == Kind::Cancelled;
}
