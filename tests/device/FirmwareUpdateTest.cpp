/*
 * Exercises the firmware update logic: kernel text, and if needed the shell profile, decide the
 * panel kind; that kind picks a queue of files; each file name maps to a panel path. Pure
 * functions are checked on tables of cases. FirmwarePanelTest then runs detectDevice and
 * uploadFirmware against a loopback FTP server and counts the commands it receives. They cover
 * whether the profile is fetched, how often the marker is asked for, whether any login or upload
 * happens, and how errors are worded. The upload must check the image signature and the presence
 * of every queued file before it logs in.
 */
#include "device/updates/FirmwareUpdate.h"

#include "core/ProjectState.h"
#include "support/FtpServerFixture.h"
#include "support/ScopedLanguage.h"
#include "support/SharedServerTest.h"
#include "support/TestSigner.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace FirmwareUpdate;

// The kernel text that marks a door phone. An empty signature never matches.
const QString Signature = QStringLiteral("3.4.39 (root@yatu-build)");

// A line containing "2.6.35" means Porvex, and a line containing the signature means DoorPhone.
// The first line holding either decides, and Porvex wins when both are on one line. CR LF lines
// are handled, and no match, including empty text, gives NeedsProfile.
TEST(FirmwareUpdateTest, KernelClassification)
{
    const struct {
        const char* name;
        QByteArray text;
        KernelClass expected;
    } cases[] = {
        {"Porvex kernel", "Linux version 2.6.35.3 (build@host) #1\n", KernelClass::Porvex},
        {"door-phone kernel", "Linux version 3.4.39 (root@yatu-build) (gcc)\n", KernelClass::DoorPhone},
        {"other kernel", "Linux version 3.0.35 (x@y)\n", KernelClass::NeedsProfile},
        {"empty", "", KernelClass::NeedsProfile},
        {"first matching line decides", "3.4.39 (root@yatu-build)\n2.6.35\n", KernelClass::DoorPhone},
        {"Porvex wins on one line", "2.6.35 3.4.39 (root@yatu-build)\n", KernelClass::Porvex},
        {"CR LF lines", "a\r\nLinux 2.6.35\r\n", KernelClass::Porvex},
        {"several other lines, one answer", "a\nb\nc\n", KernelClass::NeedsProfile},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyKernel(c.text, Signature), c.expected) << c.name;
    // Even text holding the signature falls to NeedsProfile when the signature is empty.
    EXPECT_EQ(classifyKernel("3.4.39 (root@yatu-build)\n", QString()), KernelClass::NeedsProfile);
}

// An empty profile, or one whose every line is a transformed display, is decided without asking
// for the marker. Otherwise the marker is asked for once. With the marker the result is LumiqZ39.
// Without it, a plain profile gives RevIruzaz and a mixed profile gives Lumiq.
TEST(FirmwareUpdateTest, ProfileScanAsksForTheMarkerAtMostOnce)
{
    const struct {
        const char* name;
        QByteArray profile;
        bool marker;
        Kind expected;
        int asked;
    } cases[] = {
        {"empty profile", "", true, RevIruzaz, 0},
        {"plain profile without marker", "export PATH=/bin\nexport A=1\n", false, RevIruzaz, 1},
        {"plain profile with marker", "export PATH=/bin\n", true, LumiqZ39, 1},
        {"every line transformed", "export QWS_DISPLAY=Transformed:Rot90\nQWS_DISPLAY=Transformed\n", true, Lumiq, 0},
        {"mixed with marker", "QWS_DISPLAY=Transformed\nexport PATH=/bin\nexport B=2\n", true, LumiqZ39, 1},
        {"mixed without marker", "QWS_DISPLAY=Transformed\nexport PATH=/bin\nexport B=2\n", false, Lumiq, 1},
        {"CR LF transformed", "QWS_DISPLAY=Transformed\r\n", true, Lumiq, 0},
    };
    for (const auto& c : cases) {
        int asked = 0;
        // The callback counts how often the marker is asked for and gives the case's answer.
        const Kind kind = scanProfile(c.profile, [&] {
            ++asked;
            return c.marker;
        });
        EXPECT_EQ(kind, c.expected) << c.name;
        EXPECT_EQ(asked, c.asked) << c.name;
    }
}

// Only the file name counts. Every root image name lands as "/root.tar.gz", the three small files
// go under "/Domvirel" whatever folder they come from, and any other name maps to an empty path.
TEST(FirmwareUpdateTest, RemotePathsGoByTheFileNameAlone)
{
    const struct {
        const char* local;
        const char* remote;
    } cases[] = {
        {"/app/Update/root_lq.tar.gz", "/root.tar.gz"},
        {"/app/Update/root.tar.gz", "/root.tar.gz"},
        {"/app/Update/root_pvx.tar.gz", "/root.tar.gz"},
        {"/app/Update/root_lq_Z39.tar.gz", "/root.tar.gz"},
        {"/app/Update/actualizarDomvirel.sh", "/Domvirel/actualizarDomvirel.sh"},
        {"/app/Update/version_update", "/Domvirel/version_update"},
        {"/app/Update/actualizado", "/Domvirel/actualizado"},
        {"/root/Update/actualizado", "/Domvirel/actualizado"},
        {"/home/root/Update/version_update", "/Domvirel/version_update"},
        {"/root/Update/notes.txt", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(remotePathFor(c.local), QString::fromLatin1(c.remote)) << c.local;
}

// The order is image, update script, version_update, actualizado. DoorPhone and an unknown kind
// such as 17 get only the last two.
TEST(FirmwareUpdateTest, QueuePerKind)
{
    const QString f = QStringLiteral("/u");
    const QStringList tail{"/u/version_update", "/u/actualizado"};
    EXPECT_EQ(firmwareQueue(RevIruzaz, f), QStringList({"/u/root.tar.gz", "/u/actualizarDomvirel.sh"}) + tail);
    EXPECT_EQ(firmwareQueue(Lumiq, f), QStringList({"/u/root_lq.tar.gz", "/u/actualizarDomvirel.sh"}) + tail);
    EXPECT_EQ(firmwareQueue(Porvex, f), QStringList({"/u/root_pvx.tar.gz", "/u/actualizarDomvirel.sh"}) + tail);
    EXPECT_EQ(firmwareQueue(LumiqZ39, f), QStringList({"/u/root_lq_Z39.tar.gz", "/u/actualizarDomvirel.sh"}) + tail);
    EXPECT_EQ(firmwareQueue(DoorPhone, f), tail);
    EXPECT_EQ(firmwareQueue(17, f), tail);
}

// A loopback FTP server playing the panel, and the application's "Update" folder.
class FirmwarePanelTest : public SharedFtpServerTest<FirmwarePanelTest>
{
protected:
    // The update folder is stocked with the script and an empty "actualizado". Tests add images
    // and signatures as needed.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SharedServerTest::SetUp());
        connectClient();
        ASSERT_TRUE(QDir().mkpath(update.path()));
        keep("actualizarDomvirel.sh", "#!/bin/sh\n");
        keep("actualizado", "");
    }

    // Only stores host and account; nothing connects until connectToServer. It is repeated after
    // the server restarts with new options.
    void connectClient()
    {
        client.setHost("127.0.0.1", server.port());
        client.setAccount(server.user(), server.password());
    }

    // The QFile closes on leaving scope, so the bytes are on disk before the test goes on.
    void keep(const QString& name, const QByteArray& content)
    {
        QFile file(update.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // "<missing>" cannot equal any expected content, the empty one included.
    QByteArray remote(const QString& path)
    {
        QFile file(server.localPath(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    FtpClient client;
    QTemporaryDir update;
    TestSigner publisher;
    ProjectState state;
};

// Each case gets a server of its own. Porvex and door phone are settled by the kernel alone, so
// they fetch no profile and ask nothing. Marker questions are counted as MDTM commands.
TEST_F(FirmwarePanelTest, DetectsEachKind)
{
    const struct {
        const char* name;
        QByteArray kernel;
        QByteArray profile;
        bool z39;
        Kind kind;
        int profileFetches;
        int markerQuestions;
    } cases[] = {
        {"Porvex", "Linux version 2.6.35\n", "QWS_DISPLAY=Transformed\n", false, Porvex, 0, 0},
        {"door-phone", "Linux version 3.4.39 (root@yatu-build)\n", "", false, DoorPhone, 0, 0},
        {"RevIruzaz", "Linux version 3.0.35\nsecond line\n", "export PATH=/bin\n", false, RevIruzaz, 1, 1},
        {"Lumiq", "Linux version 3.0.35\n", "QWS_DISPLAY=Transformed\n", true, Lumiq, 1, 0},
        {"Lumiq Z39", "Linux version 3.0.35\n", "QWS_DISPLAY=Transformed\nexport A\nexport B\n", true, LumiqZ39, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FtpServerFixture device(QStringLiteral(QIVO_TEST_PEERS_DIR "/ftp_server.py"));
        ASSERT_TRUE(device.start()) << device.errorString().toStdString();
        ASSERT_TRUE(device.putRemoteFile("/proc/version", c.kernel));
        ASSERT_TRUE(device.putRemoteFile("/etc/profile", c.profile));
        // The Z39 marker is a file inside "/Domvirel"; without it the folder still exists.
        ASSERT_TRUE(c.z39 ? device.putRemoteFile("/Domvirel/Z39", "x") : device.makeRemoteDir("/Domvirel"));
        FtpClient panelClient;
        panelClient.setHost("127.0.0.1", device.port());
        panelClient.setAccount(device.user(), device.password());
        ASSERT_TRUE(panelClient.connectToServer().ok());
        const Detection detection = detectDevice(panelClient, "127.0.0.1", Signature);
        ASSERT_TRUE(detection.ok) << detection.message.toStdString();
        EXPECT_EQ(detection.kind, c.kind);
        EXPECT_EQ(device.countCommands("MDTM"), c.markerQuestions);
        int profileFetches = 0;
        for (const QString& command : device.commands())
            profileFetches += command == "RETR /etc/profile" ? 1 : 0;
        EXPECT_EQ(profileFetches, c.profileFetches);
    }
}

// A panel that has no /proc/version: the program's sentence in the current
// language first, naming the panel and the file, then the server's reply.
TEST_F(FirmwarePanelTest, MissingKernelFileSaysSoThenGivesTheServersReply)
{
    const struct {
        ScopedLanguage::Language language;
        const char* sentence;
    } cases[] = {
        {ScopedLanguage::Spanish, "No se ha podido detectar el tipo de dispositivo del panel \"127.0.0.1\": no se "
                                  "ha podido leer el archivo \"/proc/version\". (550 "},
        {ScopedLanguage::English, "Could not detect the device type of the panel \"127.0.0.1\": the file "
                                  "\"/proc/version\" could not be read. (550 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        // The language holds for this scope only.
        ScopedLanguage language(c.language);
        ASSERT_TRUE(client.connectToServer().ok());
        const Detection detection = detectDevice(client, "127.0.0.1", Signature);
        EXPECT_FALSE(detection.ok);
        // The sentence comes first, then the server's reply in parentheses, which starts with
        // "550".
        EXPECT_TRUE(detection.message.startsWith(QString::fromUtf8(c.sentence))) << detection.message.toStdString();
        EXPECT_TRUE(detection.message.endsWith(u')')) << detection.message.toStdString();
        EXPECT_TRUE(detection.message.contains(QLatin1String("/proc/version"))) << detection.message.toStdString();
        // Disconnected so the next language connects afresh.
        client.disconnect();
    }
}

TEST_F(FirmwarePanelTest, ASignedImageLandsAsRootTarGzWithTheThreeFiles)
{
    // The 300000-byte image is signed with the test key, so the signature check passes.
    const QByteArray image = QByteArray(300000, 'L');
    keep("root_lq.tar.gz", image);
    keep("root_lq.tar.gz.sig", publisher.sign(image));
    ASSERT_TRUE(server.makeRemoteDir("/Domvirel"));
    ASSERT_TRUE(client.connectToServer().ok());
    qint64 lastDone = 0;
    const UploadResult result =
        uploadFirmware(client, "127.0.0.1", state, Lumiq, update.path(), publisher.publicKeyBase64(),
                       [&](qint64 done, qint64) { lastDone = std::max(lastDone, done); });
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(remote("/root.tar.gz"), image);
    EXPECT_EQ(remote("/Domvirel/actualizarDomvirel.sh"), QByteArray("#!/bin/sh\n"));
    // version_update was never placed in the update folder, yet it arrives with the bytes of the
    // transfer's version file.
    EXPECT_EQ(remote("/Domvirel/version_update"), QByteArray("v1.3.3\r\n"));
    EXPECT_EQ(remote("/Domvirel/actualizado"), QByteArray());
    // The upload ends disconnected.
    EXPECT_FALSE(client.isConnected());
    EXPECT_GT(lastDone, 0);
}

// Three refusals: a signature over other bytes, no signature file, and an empty public key. The
// USER count of 0 shows none of them tried to log in.
TEST_F(FirmwarePanelTest, AnUnsignedImageIsRefusedBeforeConnecting)
{
    keep("root.tar.gz", "image");
    keep("root.tar.gz.sig", publisher.sign("another image"));
    const UploadResult bad =
        uploadFirmware(client, "127.0.0.1", state, RevIruzaz, update.path(), publisher.publicKeyBase64());
    EXPECT_FALSE(bad.ok);
    EXPECT_TRUE(bad.message.contains("root.tar.gz"));
    QFile::remove(update.filePath("root.tar.gz.sig"));
    EXPECT_FALSE(
        uploadFirmware(client, "127.0.0.1", state, RevIruzaz, update.path(), publisher.publicKeyBase64()).ok);
    EXPECT_FALSE(uploadFirmware(client, "127.0.0.1", state, RevIruzaz, update.path(), QString()).ok);
    EXPECT_EQ(server.countCommands("USER"), 0);
}

TEST_F(FirmwarePanelTest, EveryQueuedFileMustExistBeforeAnyUpload)
{
    keep("root_pvx.tar.gz", "image");
    keep("root_pvx.tar.gz.sig", publisher.sign("image"));
    // Only "actualizado" is missing. The upload is still refused by name, and nothing is stored.
    QFile::remove(update.filePath("actualizado"));
    const UploadResult result =
        uploadFirmware(client, "127.0.0.1", state, Porvex, update.path(), publisher.publicKeyBase64());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains("actualizado"));
    EXPECT_EQ(server.countCommands("STOR"), 0);
}

// A door phone needs no image and accepts an empty key. Exactly two STORs are made, and the update
// script in the folder is not sent.
TEST_F(FirmwarePanelTest, ADoorPhoneGetsTheTwoSmallFilesOnly)
{
    ASSERT_TRUE(server.makeRemoteDir("/Domvirel"));
    const UploadResult result =
        uploadFirmware(client, "127.0.0.1", state, DoorPhone, update.path(), QString());
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(server.countCommands("STOR"), 2);
    EXPECT_EQ(remote("/Domvirel/version_update"), QByteArray("v1.3.3\r\n"));
}

TEST_F(FirmwarePanelTest, ARefusedLoginGivesOneMessageWithoutThePassword)
{
    FtpServerOptions options;
    options.refuseLogin = true;
    // The server restarts with logins refused, so the client's host settings are set again.
    ASSERT_TRUE(server.start(options));
    connectClient();
    keep("root.tar.gz", "image");
    keep("root.tar.gz.sig", publisher.sign("image"));
    const UploadResult result =
        uploadFirmware(client, "127.0.0.1", state, RevIruzaz, update.path(), publisher.publicKeyBase64());
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_FALSE(result.message.contains(server.password()));
    // One USER and no STOR: the login is tried once and the upload stops there.
    EXPECT_EQ(server.countCommands("USER"), 1);
    EXPECT_EQ(server.countCommands("STOR"), 0);
}

}  // namespace
