#pragma once

#include <QByteArray>
#include <QString>

// Checks and encodings of what the FTP layer sends: nothing typed by a user or
// taken from a file name may add a command, leave its folder or change the
// server a request goes to.
namespace FtpPaths {

// One remote file or folder name: not empty, not "." or "..", no control
// character and no path separator ("/" or "\").
bool isValidRemoteFileName(const QString& name);

// An absolute remote path from the server's root ("/Domvirel/Instal.dat"):
// starts with "/" and every part between separators is a valid name.
bool isValidRemotePath(const QString& path);

// A host the user may type: an IPv4 or IPv6 address or a plain host name.
bool isValidHost(const QString& host);

// The host as it goes into a URL (IPv6 in brackets).
QString urlHost(const QString& host);

// The URL path of an absolute remote path. FTP URL paths are relative to the
// login folder; the encoded leading "/" ("%2F") makes them start at the root.
QByteArray urlPath(const QString& absolutePath);

// The text with control characters written as \xNN, fit to quote in a message.
QString visible(const QString& text);

}  // namespace FtpPaths
