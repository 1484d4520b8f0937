/*
 * Tests FtpClient against a loopback FTP server that stands in for the panel, supplied by
 * SharedPanelServerTest. serverReady aims the shared client at that server's port and account
 * before each test body runs. The tests then call the client directly and judge the outcome from
 * the server's side: its files through server.localPath and its logged commands through
 * countCommands and commands. Tests that need odd server behaviour (a refused upload, a cut
 * transfer, a bad passive address, a refused greeting) restart it through startServer with
 * FtpServerOptions.
 */
#include "device/transport/FtpClient.h"

#include "support/FileBytes.h"
#include "support/RandomBytes.h"
#include "support/SharedPanelServerTest.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A loopback server that plays the panel, and a client pointed at it.
class FtpClientTest : public SharedPanelServerTest<FtpClientTest>
{
protected:
    void serverReady() override
    {
        // The wrapper stops the setup if the base fixture failed, so the client is never aimed at
        // a server that did not start.
        ASSERT_NO_FATAL_FAILURE(SharedPanelServerTest::serverReady());
        client.setHost("127.0.0.1", server.port());
        client.setAccount(server.user(), server.password());
    }

    // Writes the bytes into the test's temporary folder and returns the path. Reusing a name
    // overwrites that file, which the loops below rely on when they write "x" or "f" again.
    QString localFile(const QString& name, const QByteArray& content)
    {
        return writeFileBytes(local.filePath(name), content);
    }

    // One client per test, so connection state carries over between the calls inside a test.
    FtpClient client;
    QTemporaryDir local;
};

}  // namespace

// The login folder is /home/root, so a path taken as relative to it would land under
// /home/root/Domvirel. Both names must end up at the root path instead.
TEST_F(FtpClientTest, UploadGoesToTheAbsolutePathNotBelowTheLoginFolder)
{
    ASSERT_TRUE(client.connectToServer().ok());
    const QByteArray content = randomBytes(300000);
    // The second name holds a space, a non-ASCII letter and the URL-special characters %, # and ?,
    // so it checks that every part of the path is encoded.
    const QString names[] = {"Instal.dat", "Plano 1 ñ%#?.jpg"};
    for (const QString& name : names) {
        const FtpResult result = client.upload(localFile("x", content), "/Domvirel/" + name);
        ASSERT_TRUE(result.ok()) << result.message().toStdString();
        EXPECT_EQ(fileBytes(server.localPath("/Domvirel/" + name)), content) << name.toStdString();
        // The check under the login folder catches a client that sent the path relative to where
        // the login left it.
        EXPECT_FALSE(QFileInfo::exists(server.localPath("/home/root/Domvirel/" + name)));
    }
    // Storing again replaces the file rather than appending to it.
    ASSERT_TRUE(client.upload(localFile("small", "abc"), "/Domvirel/Instal.dat").ok());
    // 300000 bytes followed by "abc" would leave a longer file if the store appended or did not
    // truncate. Only an exact "abc" passes.
    EXPECT_EQ(fileBytes(server.localPath("/Domvirel/Instal.dat")), QByteArray("abc"));
}

// The server's passive reply names an address that leads nowhere. The upload can only succeed if
// the client opens the data connection to the host of the control connection and ignores the
// address in the reply.
TEST_F(FtpClientTest, DataConnectionGoesToTheControlConnectionsHost)
{
    // A reply naming an address that leads nowhere (TEST-NET-1).
    FtpServerOptions options;
    options.passiveAddress = "192.0.2.1";
    startServer(options);
    // Bounds the wait if the client does try the address from the reply, so that case fails as an
    // error instead of hanging the test.
    client.setConnectTimeoutMs(2000);
    const FtpResult result = client.upload(localFile("f", "data"), "/Domvirel/f");
    ASSERT_TRUE(result.ok()) << result.message().toStdString();
    EXPECT_EQ(fileBytes(server.localPath("/Domvirel/f")), QByteArray("data"));
}

// Each operation after the one explicit connect must reuse that session, which shows as a single
// USER.
TEST_F(FtpClientTest, OneLoginServesEveryOperation)
{
    ASSERT_TRUE(server.putRemoteFile("/Domvirel/Gates.dat", "x"));
    ASSERT_TRUE(client.connectToServer().ok());
    EXPECT_TRUE(client.isConnected());
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(client.upload(localFile("f", "data"), QString("/Domvirel/f%1").arg(i)).ok());
    // The batch includes a path that does not exist. It still succeeds, because batch deletion
    // skips missing files.
    ASSERT_TRUE(client.removeFiles({"/Domvirel/Gates.dat", "/Domvirel/none"}).ok());
    ASSERT_TRUE(client.makeDir("/Domvirel/Paneles").ok());
    EXPECT_EQ(server.countCommands("USER"), 1);
    EXPECT_GE(server.countCommands("TYPE I"), 1);  // binary transfers
    EXPECT_EQ(server.countCommands("TYPE A"), 0);
    // Three PASV for three uploads: deletion and folder creation open no data connection.
    EXPECT_EQ(server.countCommands("PASV"), 3);    // passive mode
}

// Batch removal skips missing files, while a single removeFile reports the server's refusal.
TEST_F(FtpClientTest, DeletingIgnoresMissingFilesOnlyWhenAskedTo)
{
    ASSERT_TRUE(server.putRemoteFile("/Domvirel/Plano0.jpg", "x"));
    ASSERT_TRUE(server.putRemoteFile("/Domvirel/script_03.data", "y"));
    ASSERT_TRUE(server.putRemoteFile("/home/root/Domvirel/script_03.data", "z"));

    const FtpResult batch = client.removeFiles({"/Domvirel/Gates.dat", "/Domvirel/Plano0.jpg",
                                                "/Domvirel/imgroom1.jpg", "/Domvirel/script_03.data"});
    ASSERT_TRUE(batch.ok()) << batch.message().toStdString();
    EXPECT_FALSE(QFileInfo::exists(server.localPath("/Domvirel/Plano0.jpg")));
    EXPECT_FALSE(QFileInfo::exists(server.localPath("/Domvirel/script_03.data")));
    // The copy under the login folder survives, so DELE named the absolute path and not one
    // relative to /home/root.
    EXPECT_TRUE(QFileInfo::exists(server.localPath("/home/root/Domvirel/script_03.data")));

    const FtpResult single = client.removeFile("/Domvirel/Gates.dat");
    EXPECT_EQ(single.kind(), FtpResult::Kind::Refused);
    EXPECT_TRUE(single.serverReply().startsWith("550")) << single.serverReply().toStdString();
    // A 550 refusal leaves the session open for later operations.
    EXPECT_TRUE(client.isConnected());
}

// Asking for an existing folder again counts as success.
TEST_F(FtpClientTest, MakeDirAcceptsAnExistingFolder)
{
    ASSERT_TRUE(client.makeDir("/Domvirel/Paneles").ok());
    EXPECT_TRUE(QFileInfo(server.localPath("/Domvirel/Paneles")).isDir());
    const FtpResult again = client.makeDir("/Domvirel/Paneles");
    EXPECT_TRUE(again.ok()) << again.message().toStdString();
    // Uploads still name absolute paths after the folder check entered it.
    ASSERT_TRUE(client.upload(localFile("p", "png"), "/Domvirel/Paneles/salon_conf.png").ok());
    EXPECT_TRUE(QFileInfo::exists(server.localPath("/Domvirel/Paneles/salon_conf.png")));

    // The parent folder does not exist, so the server refuses, and the result still carries a
    // readable message.
    const FtpResult orphan = client.makeDir("/Missing/Paneles");
    EXPECT_EQ(orphan.kind(), FtpResult::Kind::Refused);
    EXPECT_FALSE(orphan.message().isEmpty());
}

// Reads a file outside the login folder, then its time stamp, then two missing paths.
TEST_F(FtpClientTest, DownloadAndModificationTimeReadOutsideTheLoginFolder)
{
    const QByteArray profile = "export QWS_DISPLAY=Transformed:Rot90\n";
    ASSERT_TRUE(server.putRemoteFile("/etc/profile", profile));
    const QString copy = local.filePath("profile");
    ASSERT_TRUE(client.download("/etc/profile", copy).ok());
    EXPECT_EQ(fileBytes(copy), profile);

    QDateTime time;
    const FtpResult stamped = client.modificationTime("/etc/profile", &time);
    ASSERT_TRUE(stamped.ok()) << stamped.message().toStdString();
    const QDateTime onDisk = QFileInfo(server.localPath("/etc/profile")).lastModified().toUTC();
    // Compared in whole seconds and in UTC, because the server's time stamp carries no sub-second
    // part.
    EXPECT_EQ(time.toSecsSinceEpoch(), onDisk.toSecsSinceEpoch());

    EXPECT_EQ(client.modificationTime("/Domvirel/Z39", &time).kind(), FtpResult::Kind::Refused);
    // A failed fetch leaves no partial copy behind.
    const QString absent = local.filePath("absent");
    // The server has no such file. The download is refused and must not leave an empty local copy.
    EXPECT_EQ(client.download("/proc/version", absent).kind(), FtpResult::Kind::Refused);
    EXPECT_FALSE(QFileInfo::exists(absent));
}

// Uses 2 MiB so the transfer reports progress many times. The callback receives bytes done and the
// file size.
TEST_F(FtpClientTest, ProgressRunsUpToTheFileSize)
{
    const QByteArray content = randomBytes(2 * 1024 * 1024);
    qint64 last = -1;
    bool monotonic = true;
    qint64 total = 0;
    const FtpResult result = client.upload(localFile("big", content), "/Domvirel/big.bin",
                                           [&](qint64 done, qint64 size) {
                                               // Any report with fewer bytes than the one before
                                               // clears the flag for good.
                                               monotonic = monotonic && done >= last;
                                               last = done;
                                               total = size;
                                           });
    ASSERT_TRUE(result.ok()) << result.message().toStdString();
    EXPECT_TRUE(monotonic);
    // The last report must equal the whole size, so the final bytes are reported too.
    EXPECT_EQ(last, content.size());
    EXPECT_EQ(total, content.size());
}

// The flag is raised from inside the first progress report that has sent bytes. With 8 MiB to
// send, it stops the transfer long before the end.
TEST_F(FtpClientTest, CancelStopsAnUploadInTheMiddle)
{
    std::atomic_bool cancel{false};
    client.setCancelFlag(&cancel);
    const QByteArray content = randomBytes(8 * 1024 * 1024);
    const FtpResult result = client.upload(localFile("big", content), "/Domvirel/big.bin",
                                           [&](qint64 done, qint64) {
                                               if (done > 0)
                                                   cancel = true;
                                           });
    EXPECT_EQ(result.kind(), FtpResult::Kind::Cancelled);
    // The server keeps only what arrived before the stop, which is strictly less than the full
    // content.
    EXPECT_LT(QFileInfo(server.localPath("/Domvirel/big.bin")).size(), content.size());
    // A set flag refuses every later operation before it starts.
    EXPECT_EQ(client.removeFile("/Domvirel/big.bin").kind(), FtpResult::Kind::Cancelled);
}

// Prefixing "not-" guarantees the password differs from the account's real one.
TEST_F(FtpClientTest, RefusedLoginIsReportedWithoutThePassword)
{
    const QString wrong = "not-" + server.password();
    client.setAccount(server.user(), wrong);
    const FtpResult result = client.connectToServer();
    EXPECT_EQ(result.kind(), FtpResult::Kind::Login);
    // The message begins with the server's own 530 reply and must not repeat the wrong password.
    EXPECT_TRUE(result.message().startsWith("530")) << result.message().toStdString();
    EXPECT_FALSE(result.message().contains(wrong));
    EXPECT_FALSE(client.isConnected());
    // No STOR was ever sent, because the failed login ends the attempt.
    EXPECT_EQ(server.countCommands("STOR"), 0);
}

// A port that refuses connections and a port that accepts them but never greets must both come
// back as Connection errors.
TEST_F(FtpClientTest, ServerDownAndSilentServerFailAsConnectionErrors)
{
    // The probe takes a free port and closes it when its scope ends, leaving a port with no
    // listener.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    client.setHost("127.0.0.1", closedPort);
    const FtpResult down = client.connectToServer();
    EXPECT_EQ(down.kind(), FtpResult::Kind::Connection);
    EXPECT_FALSE(down.message().isEmpty());

    // Accepts connections (the kernel's backlog) but never greets.
    QTcpServer silent;
    // This server listens but never accepts or writes. The kernel still completes the handshake,
    // so the connect succeeds and only the greeting wait can fail.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    client.setHost("127.0.0.1", silent.serverPort());
    // Short time-outs keep the test fast. The reply time-out is the one that ends the silent case.
    client.setConnectTimeoutMs(300);
    client.setReplyTimeoutMs(1000);
    const FtpResult mute = client.connectToServer();
    EXPECT_EQ(mute.kind(), FtpResult::Kind::Connection);
    EXPECT_FALSE(mute.message().isEmpty());
}

// A 550 on a single file keeps the session, while a connection dropped mid-transfer ends it. The
// next call then logs in again by itself.
TEST_F(FtpClientTest, RefusedAndCutUploadsAreTellingApart)
{
    FtpServerOptions options;
    options.refusedUploads = {"Gates.dat"};
    options.cutUpload = "cut.bin";
    // The server drops the transfer after 100000 bytes of a 4 MiB file, well before the end.
    options.cutAfter = 100000;
    startServer(options);
    const QString small = localFile("s", "data");
    const FtpResult refused = client.upload(small, "/Domvirel/Gates.dat");
    EXPECT_EQ(refused.kind(), FtpResult::Kind::Refused);
    EXPECT_EQ(refused.message(), "550 Permission denied.");
    EXPECT_FALSE(refused.endsSession());

    const FtpResult cut = client.upload(localFile("big", randomBytes(4 * 1024 * 1024)), "/Domvirel/cut.bin");
    EXPECT_EQ(cut.kind(), FtpResult::Kind::Connection) << cut.message().toStdString();
    EXPECT_TRUE(cut.endsSession());
    EXPECT_FALSE(client.isConnected());

    // The next operation opens a new connection by itself.
    ASSERT_TRUE(client.upload(small, "/Domvirel/after.dat").ok());
    // Two USER commands: the first session, and the one reopened after the cut.
    EXPECT_EQ(server.countCommands("USER"), 2);
}

// Relative paths, dot segments, embedded CR/LF, a host with a path and a user name with CR/LF are
// all refused before any byte reaches the server.
TEST_F(FtpClientTest, BadInputSendsNothing)
{
    const QString file = localFile("s", "data");
    // The last entry would end the command line and start a second command if it were sent as is.
    for (const QString bad : {"Domvirel/x", "/Domvirel/../x", "/Domvirel/a\r\nDELE /Domvirel/b"}) {
        EXPECT_EQ(client.upload(file, bad).kind(), FtpResult::Kind::InvalidInput);
        EXPECT_EQ(client.removeFile(bad).kind(), FtpResult::Kind::InvalidInput);
        EXPECT_EQ(client.makeDir(bad).kind(), FtpResult::Kind::InvalidInput);
    }
    // A missing local file is its own kind, distinct from bad remote input.
    EXPECT_EQ(client.upload(local.filePath("missing"), "/Domvirel/x").kind(), FtpResult::Kind::LocalFile);

    client.setHost("127.0.0.1/evil", server.port());
    EXPECT_EQ(client.connectToServer().kind(), FtpResult::Kind::InvalidInput);
    client.setHost("127.0.0.1", server.port());
    client.setAccount("root\r\nDELE /Domvirel/x", server.password());
    EXPECT_EQ(client.connectToServer().kind(), FtpResult::Kind::InvalidInput);
    // An empty command log proves none of the calls above reached the server.
    EXPECT_TRUE(server.commands().isEmpty());
}

// The password reaches the server as the login, never a message: the library's
// own texts (which repeat the address and the port) stay whole, and a server
// that echoes the password shows it masked as a word, for passwords that are
// also parts of addresses and port numbers.
TEST_F(FtpClientTest, PasswordIsNeverShownNorMasksAnythingElse)
{
    // Same closed-port probe as above, used for the connection-error texts.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    // A second server whose 530 reply repeats the password it received.
    FtpServerFixture echoing{QStringLiteral(QIVO_TEST_PEERS_DIR "/ftp_server.py")};
    FtpServerOptions echo;
    echo.echoPassword = true;
    ASSERT_TRUE(echoing.start(echo)) << echoing.errorString().toStdString();

    // The long password contains the closed port's number. The short ones, "1", "21" and "127",
    // occur inside the address and port numbers. Masking such text inside the network library's
    // messages would damage those messages.
    const QString longPassword = QStringLiteral("tr4nsfer-Pan3l-%1-0127").arg(closedPort);
    for (const QString& password : {QStringLiteral("1"), QStringLiteral("21"), QStringLiteral("127"), longPassword}) {
        SCOPED_TRACE(password.toStdString());
        client.setAccount(server.user(), password);

        client.setHost("127.0.0.1", closedPort);
        const FtpResult down = client.connectToServer();
        EXPECT_EQ(down.kind(), FtpResult::Kind::Connection);
        // The library's text must still show the address and the port whole, with no mask
        // anywhere.
        EXPECT_TRUE(down.message().contains(QStringLiteral("127.0.0.1"))) << down.message().toStdString();
        EXPECT_TRUE(down.message().contains(QString::number(closedPort))) << down.message().toStdString();
        EXPECT_FALSE(down.message().contains(QStringLiteral("****"))) << down.message().toStdString();

        client.setHost("127.0.0.1", server.port());  // the account's password is another one
        const FtpResult refused = client.connectToServer();
        EXPECT_EQ(refused.kind(), FtpResult::Kind::Login);
        EXPECT_TRUE(refused.message().startsWith(QStringLiteral("530 "))) << refused.message().toStdString();
        // A 530 reply that does not contain the password is passed on unmasked.
        EXPECT_FALSE(refused.message().contains(QStringLiteral("****"))) << refused.message().toStdString();

        client.setHost("127.0.0.1", echoing.port());
        const FtpResult echoed = client.connectToServer();
        EXPECT_EQ(echoed.kind(), FtpResult::Kind::Login);
        // Here the password appears in the reply and is replaced by the four stars as a whole
        // word. The stored server reply is masked the same way.
        EXPECT_EQ(echoed.message(), QStringLiteral("530 Password **** is wrong.")) << echoed.message().toStdString();
        EXPECT_EQ(echoed.serverReply(), echoed.message());
    }
}

// A server that turns the connection away at its greeting is reported with its
// own words, not as a time-out.
TEST_F(FtpClientTest, RefusedGreetingShowsTheServersReply)
{
    // The server answers the connection with 421 and closes it. Its reply text must reach the
    // message instead of a time-out.
    FtpServerOptions options;
    options.refuseGreeting = true;
    startServer(options);
    const FtpResult result = client.connectToServer();
    EXPECT_EQ(result.kind(), FtpResult::Kind::Connection);
    EXPECT_TRUE(result.message().startsWith(QStringLiteral("421 Too many connections."))) << result.message().toStdString();
    EXPECT_FALSE(client.isConnected());
}
