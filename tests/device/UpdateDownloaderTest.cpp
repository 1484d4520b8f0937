/*
 * Checks signature verification and the update downloader against a loopback HTTP server. SetUp
 * publishes each product's images together with a ".sig" signed by a test key, plus a version text
 * for all four products, and seeds the application folder with an old version copy and an old
 * resource file. download() runs a fresh UpdateDownloader with one pending flag per product and
 * records the status keys it reports. Each test then reads the server's request log and the files
 * left in the application and Update folders, to check which files were fetched, where each one
 * landed, and that failures, bad signatures, stalls and cancellations leave the earlier files as
 * they were.
 */
#include "device/updates/SignatureVerifier.h"
#include "device/updates/UpdateDownloader.h"

#include "support/FileBytes.h"
#include "support/HeapInUse.h"
#include "support/QtWarningCatcher.h"
#include "support/SharedServerTest.h"
#include "support/TestSigner.h"
#include "ZipBuilder.h"
#include "QtPrinters.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Server folders with a leading and a trailing slash, so a file name can be appended directly.
const QString Lumiq = QStringLiteral("/actualizacionbotoneran/");
const QString RevIruzaz = QStringLiteral("/actualizacionovk/");
const QString Porvex = QStringLiteral("/actualizacionporvexknx/");
const QString Application = QStringLiteral("/actualizacionQiVOKNX/");

QByteArray sha256Of(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A file that cannot be opened or read yields an empty result, which never equals a real
    // SHA-256 digest.
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

// Every name in a folder, hidden ones (a download's temporary file) included.
QStringList namesIn(const QString& folder)
{
    // Sorted by name, so comparisons with literal lists do not depend on the order the directory
    // returns.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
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
    // A signature is accepted either as raw bytes or as Base64 text with a trailing newline.
    EXPECT_TRUE(verifier.verify(data, good.toBase64() + "\n"));  // Base64 text works too
    EXPECT_FALSE(verifier.verify(data + "x", good));
    EXPECT_FALSE(verifier.verify(data, stranger.sign(data)));
    // A signature cut short to 63 bytes fails, and so does an empty one.
    EXPECT_FALSE(verifier.verify(data, good.left(63)));
    EXPECT_FALSE(verifier.verify(data, {}));

    // With an empty key, keyMissing is true and verify rejects even the publisher's good
    // signature; text that is not Base64, or that decodes to 31 bytes, gives no key.
    EXPECT_TRUE(SignatureVerifier("").keyMissing());
    EXPECT_FALSE(SignatureVerifier("").verify(data, good));
    EXPECT_FALSE(SignatureVerifier("not base64 !").hasKey());
    EXPECT_FALSE(SignatureVerifier(QString::fromLatin1(QByteArray(31, 'k').toBase64())).hasKey());
}

// A loopback update server whose files a test key signs, an application folder and its "Update".
class UpdateDownloaderTest : public SharedHttpServerTest<UpdateDownloaderTest>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SharedServerTest::SetUp());
        // The Update folder is created up front, so it exists even in tests that seed nothing
        // there.
        ASSERT_TRUE(QDir().mkpath(updateFolder()));
        config.server = QStringLiteral("127.0.0.1:%1").arg(server.port());
        config.appDir = app.path();
        config.updateFolder = updateFolder();
        // Every download is verified against this public key of the test signer.
        config.publisherKey = publisher.publicKeyBase64();
        publishSigned(Lumiq + "root_lq.tar.gz", "LQ image");
        // The first product publishes two images, both signed.
        publishSigned(Lumiq + "root_lq_Z39.tar.gz", "Z39 image");
        publish(Lumiq + "version.txt", "lq 2\r\n");
        publishSigned(RevIruzaz + "root.tar.gz", "OVK image");
        publish(RevIruzaz + "version.txt", "ovk 2\r\n");
        publishSigned(Porvex + "root_pvx_knx.tar.gz", "PVX image");
        publish(Porvex + "version.txt", "pvx 2\r\n");
        publish(Application + "version.txt", "app 2\r\n");
        // Only the first product has a version copy, "lq 1", so tests can see whether a run
        // updated it or left it alone.
        keep("Update/version_lq.txt", "lq 1\r\n");
        // An old resource, which installing a resource pack is expected to remove.
        keep("Resources/old.bmp", "old");
    }

    // Nothing the downloads did may have made Qt complain.
    void TearDown() override { EXPECT_TRUE(qtWarnings.warnings().isEmpty()) << qtWarnings.report(); }

    QString updateFolder() const { return app.filePath("Update"); }

    void publish(const QString& path, const QByteArray& content) { ASSERT_TRUE(server.putFile(path, content)); }
    void publishSigned(const QString& path, const QByteArray& content)
    {
        publish(path, content);
        // The signature goes next to the file, under the same path with ".sig" added.
        publish(path + ".sig", publisher.sign(content));
    }
    void keep(const QString& relative, const QByteArray& content)
    {
        // The parent folders are created first, so relative paths with subfolders such as Update/
        // or Resources/ can be written.
        QDir().mkpath(QFileInfo(app.filePath(relative)).absolutePath());
        QFile file(app.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The server again, playing `options`, with the files it had.
    void restartServer(const HttpServerOptions& options)
    {
        ASSERT_TRUE(server.start(options)) << server.errorString().toStdString();
        // config.server is rebuilt from the port the restarted server reports.
        config.server = QStringLiteral("127.0.0.1:%1").arg(server.port());
    }

    UpdateDownloadResult download(std::array<bool, 4> pending, const HttpFetcher::Progress& progress = {})
    {
        // Cleared so that each call's list holds only that run's status keys.
        statuses.clear();
        UpdateDownloader downloader(
            config, [this](const StatusLine& line) { statuses << line.key; }, progress);
        return downloader.run(pending);
    }

    QStringList paths() const { return server.requestPaths(); }

    QtWarningCatcher qtWarnings;
    TestSigner publisher;
    QTemporaryDir app;
    UpdateDownloadConfig config;
    QStringList statuses;
};

TEST_F(UpdateDownloaderTest, OnlyProductOneTouchesOnlyItsFiles)
{
    // With only index 1 pending, exactly three requests are made: the image, its signature and
    // then the version text. The image is kept under its server name, the version copy is saved as
    // version_ulka.txt, and the first product's copy is left untouched.
    const UpdateDownloadResult result = download({false, true, false, false});
    ASSERT_TRUE(result.ok) << result.failure.text().toStdString();
    EXPECT_EQ(paths(), (QStringList{RevIruzaz + "root.tar.gz", RevIruzaz + "root.tar.gz.sig", RevIruzaz + "version.txt"}));
    EXPECT_EQ(fileBytesOrMissing(updateFolder() + "/root.tar.gz"), QByteArray("OVK image"));
    EXPECT_TRUE(SignatureVerifier(publisher.publicKeyBase64()).verifyFile(updateFolder() + "/root.tar.gz", nullptr));
    EXPECT_EQ(fileBytesOrMissing(updateFolder() + "/version_ulka.txt"), QByteArray("ovk 2\r\n"));
    EXPECT_EQ(fileBytesOrMissing(updateFolder() + "/version_lq.txt"), QByteArray("lq 1\r\n"));
    EXPECT_FALSE(result.applicationUpdated);
    EXPECT_EQ(statuses, (QStringList{"Descargando firmware RevIruzaz", "Firmware RevIruzaz descargado"}));
}

TEST_F(UpdateDownloaderTest, AFailureInProductTwoKeepsZeroAndOneAndARetryFetchesAgain)
{
    // The third product's image is removed. Products 0 and 1 still complete and get their version
    // copies updated, while product 2 keeps neither a version copy nor an image, which is stored
    // as root_pvx.tar.gz and not under its server name.
    ASSERT_TRUE(server.removeFile(Porvex + "root_pvx_knx.tar.gz"));
    UpdateDownloadResult result = download({true, true, true, false});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.completed, (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(result.failure.key, QStringLiteral("Error de actualización"));
    EXPECT_TRUE(result.failure.text().contains("root_pvx_knx.tar.gz"));
    EXPECT_EQ(fileBytesOrMissing(updateFolder() + "/version_lq.txt"), QByteArray("lq 2\r\n"));
    EXPECT_EQ(fileBytesOrMissing(updateFolder() + "/version_ulka.txt"), QByteArray("ovk 2\r\n"));
    EXPECT_FALSE(QFileInfo::exists(updateFolder() + "/version_pvx.txt"));
    EXPECT_FALSE(QFileInfo::exists(updateFolder() + "/root_pvx.tar.gz"));

    publishSigned(Porvex + "root_pvx_knx.tar.gz", "PVX image");
    const qsizetype before = paths().size();
    // A retry with the same flags starts again from product 0's image rather than resuming at
    // product 2; completed is not passed back in.
    result = download({true, true, true, false});
    ASSERT_TRUE(result.ok) << result.failure.text().toStdString();
    EXPECT_EQ(paths().mid(before).first(), Lumiq + "root_lq.tar.gz");  // from the first product again
    EXPECT_EQ(fileBytesOrMissing(updateFolder() + "/root_pvx.tar.gz"), QByteArray("PVX image"));
    // The signature is kept beside the stored image.
    EXPECT_TRUE(QFileInfo::exists(updateFolder() + "/root_pvx.tar.gz.sig"));
    EXPECT_EQ(fileBytesOrMissing(updateFolder() + "/version_pvx.txt"), QByteArray("pvx 2\r\n"));
}

TEST_F(UpdateDownloaderTest, ABadSignatureOnTheZ39ImageLeavesTheVersionCopy)
{
    // The second image's signature is replaced by one over other bytes. The failure names that
    // file, the image is not kept, the version copy stays "lq 1", and the version text is never
    // requested, since it is only fetched after both images have verified.
    publish(Lumiq + "root_lq_Z39.tar.gz.sig", publisher.sign("something else"));
    const UpdateDownloadResult result = download({true, false, false, false});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.failure.text().contains("root_lq_Z39.tar.gz"));
    EXPECT_FALSE(QFileInfo::exists(updateFolder() + "/root_lq_Z39.tar.gz"));
    EXPECT_EQ(fileBytesOrMissing(updateFolder() + "/version_lq.txt"), QByteArray("lq 1\r\n"));
    EXPECT_FALSE(paths().contains(Lumiq + "version.txt"));
}

TEST_F(UpdateDownloaderTest, AMissingSignatureIsAFailure)
{
    // A missing signature fails the download, and the image is not left in the Update folder.
    ASSERT_TRUE(server.removeFile(RevIruzaz + "root.tar.gz.sig"));
    EXPECT_FALSE(download({false, true, false, false}).ok);
    EXPECT_FALSE(QFileInfo::exists(updateFolder() + "/root.tar.gz"));
}

TEST_F(UpdateDownloaderTest, AGoodPackInstallsAndTheProgramIsKeptNeverRun)
{
    // A stale installer sits in the application folder; after the run it is gone and it was never
    // requested.
    keep("Instalador.exe", "an old installer");
    publishSigned(Application + "QivoKNX.exe", "#!/bin/sh\necho new\n");
    // The resource pack is a zip with a single entry, Resources/new.bmp.
    publishSigned(Application + "resources.zip", ZipBuilder().file("Resources/new.bmp", "new").bytes());
    publishSigned(Application + "Instalador.exe", "installer");
    const UpdateDownloadResult result = download({false, false, false, true});
    ASSERT_TRUE(result.ok) << result.failure.text().toStdString();
    EXPECT_TRUE(result.applicationUpdated);
    // The new program is saved as replace.exe in the application folder and is not made
    // executable: it is kept, not run.
    EXPECT_EQ(result.savedProgram, app.filePath("replace.exe"));
    EXPECT_EQ(fileBytesOrMissing(app.filePath("replace.exe")), QByteArray("#!/bin/sh\necho new\n"));
    EXPECT_FALSE(QFileInfo(app.filePath("replace.exe")).isExecutable());
    EXPECT_EQ(fileBytesOrMissing(app.filePath("Resources/new.bmp")), QByteArray("new"));
    // Installing the pack replaces the Resources contents, so old.bmp is gone, and the zip itself
    // does not remain; the application's version text is saved as Update/version.txt.
    EXPECT_FALSE(QFileInfo::exists(app.filePath("Resources/old.bmp")));
    EXPECT_FALSE(QFileInfo::exists(app.filePath("resources.zip")));
    EXPECT_EQ(fileBytesOrMissing(updateFolder() + "/version.txt"), QByteArray("app 2\r\n"));
    for (const QString& path : paths())
        EXPECT_FALSE(path.contains("Instalador")) << path.toStdString();
    EXPECT_FALSE(QFileInfo::exists(app.filePath("Instalador.exe")));  // nothing stale left to start
    EXPECT_TRUE(statuses.contains("Instalando aplicación"));
}

TEST_F(UpdateDownloaderTest, ATamperedPackLeavesTheFoldersAsTheyWere)
{
    // The program is published empty, and the pack's signature covers different bytes from the
    // pack itself.
    publish(Application + "QivoKNX.exe", "");
    const QByteArray pack = ZipBuilder().file("Resources/new.bmp", "new").bytes();
    publish(Application + "resources.zip", pack);
    publish(Application + "resources.zip.sig", publisher.sign(pack + "x"));
    const UpdateDownloadResult result = download({false, false, false, true});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.failure.text().contains("resources.zip"));
    // The rejected pack leaves Resources as it was, and no application version copy is written.
    EXPECT_EQ(fileBytesOrMissing(app.filePath("Resources/old.bmp")), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(app.filePath("Resources/new.bmp")));
    EXPECT_FALSE(QFileInfo::exists(updateFolder() + "/version.txt"));
}

TEST_F(UpdateDownloaderTest, AnEmptyProgramSavesNothingAndTheRestGoesOn)
{
    // An empty program is neither saved nor checked (its signature is never requested), and the
    // pack still installs.
    publish(Application + "QivoKNX.exe", "");
    publishSigned(Application + "resources.zip", ZipBuilder().file("Resources/new.bmp", "new").bytes());
    const UpdateDownloadResult result = download({false, false, false, true});
    ASSERT_TRUE(result.ok) << result.failure.text().toStdString();
    EXPECT_FALSE(QFileInfo::exists(app.filePath("replace.exe")));
    EXPECT_TRUE(result.savedProgram.isEmpty());
    EXPECT_FALSE(paths().contains(Application + "QivoKNX.exe.sig"));
    EXPECT_EQ(fileBytesOrMissing(app.filePath("Resources/new.bmp")), QByteArray("new"));
    EXPECT_EQ(fileBytesOrMissing(updateFolder() + "/version.txt"), QByteArray("app 2\r\n"));
}

TEST_F(UpdateDownloaderTest, WithoutAPublisherKeyNothingIsAsked)
{
    // Without a publisher key the run fails, naming the missing setting, before any request is
    // sent.
    config.publisherKey.clear();
    const UpdateDownloadResult result = download({true, true, true, true});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.failure.text().contains("publisherKey"));
    EXPECT_TRUE(paths().isEmpty());
}

// A large image from a server that announces no length goes to the disk as
// it arrives: the heap grows by a small part of it while it comes and is
// checked, and what lands is the image, byte for byte.
TEST_F(UpdateDownloaderTest, ALargeImageWithoutALengthNeverSitsInMemory)
{
    // 64 MiB, four times the heap growth allowed below.
    constexpr qsizetype ImageBytes = qsizetype(64) << 20;
    QByteArray digest;
    {
        // The inner scope frees the image buffer before the heap baseline is taken.
        QByteArray image(ImageBytes, Qt::Uninitialized);
        for (qsizetype i = 0; i < image.size(); ++i)
            image[i] = char((i * 131 + i / 4093) % 251);
        publishSigned(RevIruzaz + "root.tar.gz", image);
        digest = QCryptographicHash::hash(image, QCryptographicHash::Sha256);
    }
    HttpServerOptions options;
    // With no Content-Length, the downloader cannot learn the size ahead of time and must handle
    // the body as it streams.
    options.noLength = true;
    restartServer(options);

    // The heap is sampled at every progress callback and again at the end; the peak must stay
    // under 16 MiB above this baseline.
    const qint64 before = heapInUse();
    qint64 peak = before;
    qint64 lastDone = 0;
    const UpdateDownloadResult result = download({false, true, false, false}, [&](qint64 done, qint64) {
        peak = std::max(peak, heapInUse());
        lastDone = std::max(lastDone, done);
    });
    peak = std::max(peak, heapInUse());
    ASSERT_TRUE(result.ok) << result.failure.text().toStdString();
    EXPECT_EQ(lastDone, ImageBytes);  // the progress saw it come
    EXPECT_LT(peak - before, qint64(16) << 20);
    EXPECT_EQ(sha256Of(updateFolder() + "/root.tar.gz"), digest);
    EXPECT_TRUE(SignatureVerifier(publisher.publicKeyBase64()).verifyFile(updateFolder() + "/root.tar.gz", nullptr));
    // Only the image, its signature and the two version copies remain, with no temporary download
    // file left over.
    EXPECT_EQ(namesIn(updateFolder()),
              (QStringList{"root.tar.gz", "root.tar.gz.sig", "version_lq.txt", "version_ulka.txt"}));
}

// A download that stalls, or that the user cancels, leaves the image that was
// there before and no part of the new one.
TEST_F(UpdateDownloaderTest, AnUnfinishedImageLeavesTheOldOneAndNoPart)
{
    // An old image with a valid signature is already in place; any change to it, or any extra name
    // in the folder, shows up in the checks below.
    keep("Update/root.tar.gz", "old image");
    keep("Update/root.tar.gz.sig", publisher.sign("old image"));
    const QStringList before = namesIn(updateFolder());
    publishSigned(RevIruzaz + "root.tar.gz", QByteArray(64000, 'n'));
    HttpServerOptions stalling;
    // The stalling server stops sending partway through, and with stallTimeoutMs at 300 the
    // downloader gives up; the slow server spreads the transfer out so the cancel can take effect
    // before the image is complete.
    stalling.stallAfter = 1000;
    HttpServerOptions slow;
    slow.slowMs = 5;
    const struct {
        const char* name;
        HttpServerOptions options;
        bool cancel;
        QString shown;
    } cases[] = {
        {"stalled", stalling, false, "Error de actualización: root.tar.gz (El servidor ha dejado de enviar datos)"},
        {"cancelled", slow, true, "Descarga cancelada"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartServer(c.options);
        config.stallTimeoutMs = 300;
        // Each case gets a fresh flag that config points to; the progress callback sets it as soon
        // as any bytes have arrived.
        std::atomic_bool cancel{false};
        config.cancel = &cancel;
        const UpdateDownloadResult result = download({false, true, false, false}, [&](qint64 done, qint64) {
            if (c.cancel && done > 0)
                cancel = true;
        });
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.cancelled, c.cancel);
        // A stall is reported as an update error naming the file, while a cancellation shows only
        // its own message.
        EXPECT_EQ(result.failure.text(), c.shown);
        EXPECT_EQ(fileBytesOrMissing(updateFolder() + "/root.tar.gz"), QByteArray("old image"));
        // The folder holds exactly the names it had before, so no partial or temporary file is
        // left.
        EXPECT_EQ(namesIn(updateFolder()), before);
    }
}

}  // namespace
