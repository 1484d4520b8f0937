#include "device/SignatureVerifier.h"
#include "device/UpdateDownloader.h"

#include "support/HttpServerFixture.h"
#include "support/QtWarningCatcher.h"
#include "support/TestSigner.h"
#include "ZipBuilder.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString PeerScript = QStringLiteral(QIVO_TEST_PEERS_DIR "/http_server.py");
const QString Lumiq = QStringLiteral("/actualizacionbotoneran/");
const QString RevIruzaz = QStringLiteral("/actualizacionovk/");
const QString Porvex = QStringLiteral("/actualizacionporvexknx/");
const QString Application = QStringLiteral("/actualizacionQiVOKNX/");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(SignatureVerifierTest, AcceptsOnlyThePublishersSignature)
{
    TestSigner publisher;
    TestSigner stranger;
    const SignatureVerifier verifier(publisher.publicKeyBase64());
    ASSERT_TRUE(verifier.hasKey());
    const QByteArray data = "firmware image";
    const QByteArray good = publisher.sign(data);
    EXPECT_TRUE(verifier.verify(data, good));
    EXPECT_TRUE(verifier.verify(data, good.toBase64() + "\n"));  // Base64 text works too
    EXPECT_FALSE(verifier.verify(data + "x", good));
    EXPECT_FALSE(verifier.verify(data, stranger.sign(data)));
    EXPECT_FALSE(verifier.verify(data, good.left(63)));
    EXPECT_FALSE(verifier.verify(data, {}));

    EXPECT_TRUE(SignatureVerifier("").keyMissing());
    EXPECT_FALSE(SignatureVerifier("").verify(data, good));
    EXPECT_FALSE(SignatureVerifier("not base64 !").hasKey());
    EXPECT_FALSE(SignatureVerifier(QString::fromLatin1(QByteArray(31, 'k').toBase64())).hasKey());
}

// A loopback update server whose files a test key signs, an application folder and its "Update".
class UpdateDownloaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start()) << server.errorString().toStdString();
        ASSERT_TRUE(QDir().mkpath(updateFolder()));
        config.server = QStringLiteral("127.0.0.1:%1").arg(server.port());
        config.appDir = app.path();
        config.updateFolder = updateFolder();
        config.publisherKey = publisher.publicKeyBase64();
        publishSigned(Lumiq + "root_lq.tar.gz", "LQ image");
        publishSigned(Lumiq + "root_lq_Z39.tar.gz", "Z39 image");
        publish(Lumiq + "version.txt", "lq 2\r\n");
        publishSigned(RevIruzaz + "root.tar.gz", "OVK image");
        publish(RevIruzaz + "version.txt", "ovk 2\r\n");
        publishSigned(Porvex + "root_pvx_knx.tar.gz", "PVX image");
        publish(Porvex + "version.txt", "pvx 2\r\n");
        publish(Application + "version.txt", "app 2\r\n");
        keep("Update/version_lq.txt", "lq 1\r\n");
        keep("Resources/old.bmp", "old");
    }

    // Nothing the downloads did may have made Qt complain.
    void TearDown() override { EXPECT_TRUE(qtWarnings.warnings().isEmpty()) << qtWarnings.report(); }

    QString updateFolder() const { return app.filePath("Update"); }

    void publish(const QString& path, const QByteArray& content) { ASSERT_TRUE(server.putFile(path, content)); }
    void publishSigned(const QString& path, const QByteArray& content)
    {
        publish(path, content);
        publish(path + ".sig", publisher.sign(content));
    }
    void keep(const QString& relative, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(app.filePath(relative)).absolutePath());
        QFile file(app.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    UpdateDownloadResult download(std::array<bool, 4> pending)
    {
        statuses.clear();
        UpdateDownloader downloader(config, [this](const StatusLine& line) { statuses << line.key; });
        return downloader.run(pending);
    }

    QStringList paths() const { return server.requestPaths(); }

    QtWarningCatcher qtWarnings;
    HttpServerFixture server{PeerScript};
    TestSigner publisher;
    QTemporaryDir app;
    UpdateDownloadConfig config;
    QStringList statuses;
};

TEST_F(UpdateDownloaderTest, OnlyProductOneTouchesOnlyItsFiles)
{
    const UpdateDownloadResult result = download({false, true, false, false});
    ASSERT_TRUE(result.ok) << result.failure.text().toStdString();
    EXPECT_EQ(paths(), (QStringList{RevIruzaz + "root.tar.gz", RevIruzaz + "root.tar.gz.sig", RevIruzaz + "version.txt"}));
    EXPECT_EQ(readAll(updateFolder() + "/root.tar.gz"), QByteArray("OVK image"));
    EXPECT_TRUE(SignatureVerifier(publisher.publicKeyBase64()).verifyFile(updateFolder() + "/root.tar.gz", nullptr));
    EXPECT_EQ(readAll(updateFolder() + "/version_ulka.txt"), QByteArray("ovk 2\r\n"));
    EXPECT_EQ(readAll(updateFolder() + "/version_lq.txt"), QByteArray("lq 1\r\n"));
    EXPECT_FALSE(result.applicationUpdated);
    EXPECT_EQ(statuses, (QStringList{"Descargando firmware RevIruzaz", "Firmware RevIruzaz descargado"}));
}

TEST_F(UpdateDownloaderTest, AFailureInProductTwoKeepsZeroAndOneAndARetryFetchesAgain)
{
    ASSERT_TRUE(server.removeFile(Porvex + "root_pvx_knx.tar.gz"));
    UpdateDownloadResult result = download({true, true, true, false});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.completed, (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(result.failure.key, QStringLiteral("Error de actualización"));
    EXPECT_TRUE(result.failure.text().contains("root_pvx_knx.tar.gz"));
    EXPECT_EQ(readAll(updateFolder() + "/version_lq.txt"), QByteArray("lq 2\r\n"));
    EXPECT_EQ(readAll(updateFolder() + "/version_ulka.txt"), QByteArray("ovk 2\r\n"));
    EXPECT_FALSE(QFileInfo::exists(updateFolder() + "/version_pvx.txt"));
    EXPECT_FALSE(QFileInfo::exists(updateFolder() + "/root_pvx.tar.gz"));

    publishSigned(Porvex + "root_pvx_knx.tar.gz", "PVX image");
    const qsizetype before = paths().size();
    result = download({true, true, true, false});
    ASSERT_TRUE(result.ok) << result.failure.text().toStdString();
    EXPECT_EQ(paths().mid(before).first(), Lumiq + "root_lq.tar.gz");  // from the first product again
    EXPECT_EQ(readAll(updateFolder() + "/root_pvx.tar.gz"), QByteArray("PVX image"));
    EXPECT_TRUE(QFileInfo::exists(updateFolder() + "/root_pvx.tar.gz.sig"));
    EXPECT_EQ(readAll(updateFolder() + "/version_pvx.txt"), QByteArray("pvx 2\r\n"));
}

TEST_F(UpdateDownloaderTest, ABadSignatureOnTheZ39ImageLeavesTheVersionCopy)
{
    publish(Lumiq + "root_lq_Z39.tar.gz.sig", publisher.sign("something else"));
    const UpdateDownloadResult result = download({true, false, false, false});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.failure.text().contains("root_lq_Z39.tar.gz"));
    EXPECT_FALSE(QFileInfo::exists(updateFolder() + "/root_lq_Z39.tar.gz"));
    EXPECT_EQ(readAll(updateFolder() + "/version_lq.txt"), QByteArray("lq 1\r\n"));
    EXPECT_FALSE(paths().contains(Lumiq + "version.txt"));
}

TEST_F(UpdateDownloaderTest, AMissingSignatureIsAFailure)
{
    ASSERT_TRUE(server.removeFile(RevIruzaz + "root.tar.gz.sig"));
    EXPECT_FALSE(download({false, true, false, false}).ok);
    EXPECT_FALSE(QFileInfo::exists(updateFolder() + "/root.tar.gz"));
}

TEST_F(UpdateDownloaderTest, AGoodPackInstallsAndTheProgramIsKeptNeverRun)
{
    publishSigned(Application + "QivoKNX.exe", "#!/bin/sh\necho new\n");
    publishSigned(Application + "resources.zip", ZipBuilder().file("Resources/new.bmp", "new").bytes());
    publishSigned(Application + "Instalador.exe", "installer");
    const UpdateDownloadResult result = download({false, false, false, true});
    ASSERT_TRUE(result.ok) << result.failure.text().toStdString();
    EXPECT_TRUE(result.applicationUpdated);
    EXPECT_EQ(result.savedProgram, app.filePath("replace.exe"));
    EXPECT_EQ(readAll(app.filePath("replace.exe")), QByteArray("#!/bin/sh\necho new\n"));
    EXPECT_FALSE(QFileInfo(app.filePath("replace.exe")).isExecutable());
    EXPECT_EQ(readAll(app.filePath("Resources/new.bmp")), QByteArray("new"));
    EXPECT_FALSE(QFileInfo::exists(app.filePath("Resources/old.bmp")));
    EXPECT_FALSE(QFileInfo::exists(app.filePath("resources.zip")));
    EXPECT_EQ(readAll(updateFolder() + "/version.txt"), QByteArray("app 2\r\n"));
    for (const QString& path : paths())
        EXPECT_FALSE(path.contains("Instalador")) << path.toStdString();
    EXPECT_TRUE(statuses.contains("Instalando aplicación"));
}

TEST_F(UpdateDownloaderTest, ATamperedPackLeavesTheFoldersAsTheyWere)
{
    publish(Application + "QivoKNX.exe", "");
    const QByteArray pack = ZipBuilder().file("Resources/new.bmp", "new").bytes();
    publish(Application + "resources.zip", pack);
    publish(Application + "resources.zip.sig", publisher.sign(pack + "x"));
    const UpdateDownloadResult result = download({false, false, false, true});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.failure.text().contains("resources.zip"));
    EXPECT_EQ(readAll(app.filePath("Resources/old.bmp")), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(app.filePath("Resources/new.bmp")));
    EXPECT_FALSE(QFileInfo::exists(updateFolder() + "/version.txt"));
}

TEST_F(UpdateDownloaderTest, AnEmptyProgramSavesNothingAndTheRestGoesOn)
{
    publish(Application + "QivoKNX.exe", "");
    publishSigned(Application + "resources.zip", ZipBuilder().file("Resources/new.bmp", "new").bytes());
    const UpdateDownloadResult result = download({false, false, false, true});
    ASSERT_TRUE(result.ok) << result.failure.text().toStdString();
    EXPECT_FALSE(QFileInfo::exists(app.filePath("replace.exe")));
    EXPECT_TRUE(result.savedProgram.isEmpty());
    EXPECT_FALSE(paths().contains(Application + "QivoKNX.exe.sig"));
    EXPECT_EQ(readAll(app.filePath("Resources/new.bmp")), QByteArray("new"));
    EXPECT_EQ(readAll(updateFolder() + "/version.txt"), QByteArray("app 2\r\n"));
}

TEST_F(UpdateDownloaderTest, WithoutAPublisherKeyNothingIsAsked)
{
    config.publisherKey.clear();
    const UpdateDownloadResult result = download({true, true, true, true});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.failure.text().contains("publisherKey"));
    EXPECT_TRUE(paths().isEmpty());
}

}  // namespace
