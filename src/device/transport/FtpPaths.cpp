/*
 * Validates and encodes the host names and remote paths that the FTP layer puts into URLs and
 * messages. Names are checked character by character against control characters and separators.
 * Hosts are checked against the address parser and a host-name pattern. urlHost and urlPath turn
 * already checked values into URL pieces.
 */
#include "device/transport/FtpPaths.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace FtpPaths {

namespace {

bool isControl(QChar ch)
{
    // Format characters such as bidirectional marks count as control characters too; the two
    // Unicode separators are listed by hand because they have categories of their own.
    return ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format
        || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator;
}

}  // namespace

bool isValidRemoteFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar ch : name) {
        if (ch == u'/' || ch == u'\\' || isControl(ch))
            return false;
    }
    return true;
}

bool isValidRemotePath(const QString& path)
{
    if (!path.startsWith(u'/'))
        return false;
    // mid(1) drops the leading slash, so an empty part from "/", "//" or a trailing slash fails
    // the name check.
    const QStringList parts = path.mid(1).split(u'/');
    for (const QString& part : parts) {
        if (!isValidRemoteFileName(part))
            return false;
    }
    return true;
}

bool isValidHost(const QString& host)
{
    // No blanks (the address parser would trim them) and no IPv6 zone ids.
    if (host.isEmpty() || host.contains(u'%') || host.simplified().remove(u' ') != host)
        return false;
    if (!QHostAddress(host).isNull())
        return true;
    static const QRegularExpression name(
        QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9-]{0,62})(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,62}))*\\.?$"));
    return host.size() <= 253 && name.match(host).hasMatch();
}

QString urlHost(const QString& host)
{
    const QHostAddress address(host);
    // Example: "fe80::1" becomes "[fe80::1]"; IPv4 addresses and names go in unchanged.
    if (!address.isNull() && address.protocol() == QAbstractSocket::IPv6Protocol)
        return u'[' + host + u']';
    return host;
}

QByteArray urlPath(const QString& absolutePath)
{
    // Example: "/Domvirel/Instal.dat" becomes "%2FDomvirel/Instal.dat"; each part is
    // percent-encoded on its own, so the separators stay literal.
    QByteArray encoded("%2F");
    const QStringList parts = absolutePath.mid(1).split(u'/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            encoded += '/';
        encoded += QUrl::toPercentEncoding(parts[i]);
    }
    return encoded;
}

QString visible(const QString& text)
{
    QString shown;
    for (QChar ch : text) {
        if (isControl(ch))
            shown += QStringLiteral("\\x%1").arg(ch.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += ch;
    }
    return shown;
}

}  // namespace FtpPaths
