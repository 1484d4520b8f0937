#include "device/FtpResult.h"

#include <utility>

FtpResult::FtpResult(Kind kind, QString message, QString serverReply)
    : m_kind(kind), m_message(std::move(message)), m_serverReply(std::move(serverReply))
{
}

FtpResult FtpResult::success(QString serverReply)
{
    return FtpResult(Kind::Ok, {}, std::move(serverReply));
}

bool FtpResult::endsSession() const
{
    return m_kind == Kind::Connection || m_kind == Kind::Login || m_kind == Kind::Cancelled;
}
