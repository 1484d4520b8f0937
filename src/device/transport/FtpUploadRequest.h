#pragma once

#include "device/transport/FtpClient.h"
#include "device/transport/UploadItem.h"

#include <QList>
#include <QString>
#include <QStringList>

// Everything an upload to a panel needs: the server, the account, what to
// clear away first and what to send, in order.
struct FtpUploadRequest {
    QString host;
    quint16 port = FtpClient::DefaultPort;
    QString user;
    QString password;  // never logged or shown
    int connectTimeoutMs = FtpClient::DefaultConnectTimeoutMs;

    QStringList staleFiles;   // deleted first; files that are not there are ignored
    QStringList folders;      // created next; folders that exist already are fine
    QList<UploadItem> items;  // uploaded last, in this order
};
