/*
 * Checks the FtpPaths validators and URL helpers on their own: remote file names, absolute remote
 * paths, host names, bracketing of IPv6 hosts and percent-encoding of URL paths. visible() renders
 * invisible characters in failure messages.
 */
#include "device/transport/FtpPaths.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

TEST(FtpPaths, RemoteFileNamesWithControlsOrSeparatorsAreRefused)
{
    // Spaces, non-ASCII letters and the characters %, # and ? are accepted. Empty names, dot
    // names, both slash kinds, C0 controls, DEL, the C1 next-line character and the Unicode line
    // separator are all refused.
    const struct {
        QString name;
        bool valid;
    } cases[] = {
        {"Instal.dat", true},
        {"salon_conf.png", true},
        {"Plano 1 ñ%#?.jpg", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"a\\b", false},
        {"a\r\nDELE x", false},
        {"a\nb", false},
        {QString("a") + QChar(0) + "b", false},
        {"a\tb", false},
        {QString("a") + QChar(0x7f), false},
        {QString("a") + QChar(0x85), false},    // C1 next line
        {QString("a") + QChar(0x2028), false},  // line separator
    };
    for (const auto& c : cases)
        EXPECT_EQ(FtpPaths::isValidRemoteFileName(c.name), c.valid) << FtpPaths::visible(c.name).toStdString();
}

TEST(FtpPaths, RemotePathsMustBeAbsoluteAndClean)
{
    EXPECT_TRUE(FtpPaths::isValidRemotePath("/Domvirel/Instal.dat"));
    EXPECT_TRUE(FtpPaths::isValidRemotePath("/root.tar.gz"));
    // Refused: relative paths, the bare root, a trailing slash, an empty segment, dot segments,
    // embedded CR/LF, and a leading double slash.
    for (const QString bad : {"Domvirel/Instal.dat", "/", "/Domvirel/", "/Domvirel//x", "/Domvirel/../etc/x",
                              "/Domvirel/./x", "/Domvirel/a\r\nRMD /Domvirel", "//x"})
        EXPECT_FALSE(FtpPaths::isValidRemotePath(bad)) << FtpPaths::visible(bad).toStdString();
}

TEST(FtpPaths, HostsAreAddressesOrPlainNames)
{
    for (const QString good : {"192.168.1.6", "127.0.0.1", "::1", "panel.local", "panel-2"})
        EXPECT_TRUE(FtpPaths::isValidHost(good)) << good.toStdString();
    // Refused: surrounding space, path, user info, port, fragment, a leading hyphen, an empty
    // label, an IPv6 zone and trailing CR/LF.
    for (const QString bad : {"", " 192.168.1.6", "192.168.1.6/x", "user@host", "host:21", "host#a",
                              "-host", "a..b", "fe80::1%eth0", "host\r\n"})
        EXPECT_FALSE(FtpPaths::isValidHost(bad)) << FtpPaths::visible(bad).toStdString();
    // IPv6 hosts get brackets for use in a URL, and IPv4 addresses pass through unchanged.
    EXPECT_EQ(FtpPaths::urlHost("::1"), "[::1]");
    EXPECT_EQ(FtpPaths::urlHost("192.168.1.6"), "192.168.1.6");
}

TEST(FtpPaths, UrlPathStartsAtTheServerRootAndEncodesEveryPart)
{
    // The leading slash becomes %2F, which makes the URL path start at the server root rather than
    // the login folder. Each segment is percent-encoded, and ñ appears as its UTF-8 bytes %C3%B1.
    EXPECT_EQ(FtpPaths::urlPath("/Domvirel/Instal.dat"), QByteArray("%2FDomvirel/Instal.dat"));
    EXPECT_EQ(FtpPaths::urlPath("/Domvirel/Paneles/a b%#?ñ.png"),
              QByteArray("%2FDomvirel/Paneles/a%20b%25%23%3F%C3%B1.png"));
}
