/*
 * Checks the version-text comparison, the check that the update server setting is a bare host, and
 * the whole update check against a loopback HTTP server. The fixture publishes the same version
 * text on the server and in the local Update folder for every product, so each one starts current,
 * and each test changes one side before calling check(). check() runs runUpdateCheck with a real
 * HTTP fetcher and collects every notice in order. statuses() keeps only the status keys, while
 * the last notice carries the pending flag for each product and whether the server answered.
 */
#include "device/transport/HttpFetcher.h"
#include "device/updates/UpdateCheckRun.h"
#include "device/updates/UpdateServer.h"
#include "device/updates/VersionText.h"

#include "support/SharedServerTest.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// localMissing, not the content of local, decides whether the copy file is written at all; same is
// the expected result of VersionText::same.
struct VersionCase {
    const char* name;
    QByteArray local;  // file content; "missing" when null
    bool localMissing;
    QByteArray server;
    bool same;
};

TEST(VersionTextTest, ComparesTheFirst256BytesUpToANul)
{
    const QByteArray long256 = QByteArray(256, 'v');
    // Only the first 256 bytes, up to any NUL, are compared: two 257-byte texts that differ only
    // at index 256 are the same, while differing at index 255 is not. Stopping at a NUL makes
    // "1.0\0abc" equal to "1.0". A missing copy reads like empty text, so it matches an empty
    // server text. Line endings count as bytes, so LF against CR LF differs.
    const VersionCase cases[] = {
        {"equal", "1.4.2\n", false, "1.4.2\n", true},
        {"different", "1.4.2\n", false, "1.4.3\n", false},
        {"missing local, text on the server", {}, true, "1.0", false},
        {"missing local, empty server text", {}, true, "", true},
        {"empty copy, empty server text", "", false, "", true},
        {"CR LF copy of a CR LF text", "1.5\r\n", false, "1.5\r\n", true},
        {"LF copy of a CR LF text", "1.5\n", false, "1.5\r\n", false},
        {"difference after byte 256", long256 + "a", false, long256 + "b", true},
        {"difference at byte 256", long256.left(255) + "a", false, long256.left(255) + "b", false},
        {"inner NUL ends the text", QByteArray("1.0\0abc", 7), false, QByteArray("1.0\0xyz", 7), true},
        {"NUL against end", QByteArray("1.0\0abc", 7), false, "1.0", true},
    };
    QTemporaryDir folder;
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath("copy");
        // Every case reuses one path, so the previous case's file is removed first; otherwise a
        // missing-copy case would read the last copy.
        QFile::remove(path);
        if (!c.localMissing) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.local);
        }
        EXPECT_EQ(VersionText::same(VersionText::readLocal(path), c.server), c.same);
    }
}

TEST(UpdateServerTest, SettingNamesAHostAndPortOnly)
{
    EXPECT_EQ(UpdateServer::fileUrl("127.0.0.1:8080", "actualizacionovk", "version.txt").toString(),
              QStringLiteral("http://127.0.0.1:8080/actualizacionovk/version.txt"));
    EXPECT_EQ(UpdateServer::fileUrl("updates.example", "a", "b").toString(),
              QStringLiteral("http://updates.example/a/b"));
    // A setting with a path, user info, query, fragment, space or scheme, or one that is empty or
    // blank, is refused, and fileUrl then yields an invalid URL.
    for (const char* bad : {"", " ", "host/path", "user@host", "host?x=1", "host#x", "a b", "http://host"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(UpdateServer::isValidSetting(bad));
        EXPECT_FALSE(UpdateServer::fileUrl(bad, "a", "b").isValid());
    }
}

// A loopback update server with the four folders and an "Update" folder with the copies.
class UpdateCheckTest : public SharedHttpServerTest<UpdateCheckTest>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SharedServerTest::SetUp());
        // The probe page is fetched before any version file, to tell whether the server can be
        // reached at all.
        ASSERT_TRUE(server.putFile("/probe.html", "<html></html>"));
        for (int i = 0; i < UpdateProduct::Count; ++i) {
            publish(i, "1.0\r\n");
            keepCopy(i, "1.0\r\n");
        }
        // The setting is host:port without a scheme, the only form fileUrl accepts.
        config.server = QStringLiteral("127.0.0.1:%1").arg(server.port());
        config.probeUrl = server.url("/probe.html");
        config.updateFolder = update.path();
    }

    void publish(int product, const QByteArray& text)
    {
        ASSERT_TRUE(server.putFile('/' + UpdateProduct::all()[size_t(product)].serverFolder + "/version.txt", text));
    }

    void keepCopy(int product, const QByteArray& text)
    {
        QFile file(update.filePath(UpdateProduct::all()[size_t(product)].localCopy));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    std::vector<UpdateNotice> check()
    {
        std::vector<UpdateNotice> notices;
        // The notice callback captures the local vector by reference, so only notices delivered
        // before runUpdateCheck returns are seen.
        runUpdateCheck(config, [](const HttpRequest& r) { return HttpFetcher::fetch(r); },
                       [&](const UpdateNotice& n) { notices.push_back(n); });
        return notices;
    }

    static QStringList statuses(const std::vector<UpdateNotice>& notices)
    {
        QStringList keys;
        for (const UpdateNotice& notice : notices) {
            if (notice.kind == UpdateNotice::Kind::Status)
                keys << notice.statusKey;
        }
        return keys;
    }

    QTemporaryDir update;
    UpdateCheckConfig config;
};

TEST_F(UpdateCheckTest, AllCurrentGivesEveryStatusInOrder)
{
    const auto notices = check();
    // Each of the three firmware products gets a checking status followed by its up-to-date
    // status, and the application gets its own pair. The requests show the probe first, then the
    // four version files in product order.
    EXPECT_EQ(statuses(notices),
              (QStringList{"Comprobando actualizaciones pendientes", "Firmware Lumiq ya actualizado",
                           "Comprobando actualizaciones pendientes", "Firmware RevIruzaz ya actualizado",
                           "Comprobando actualizaciones pendientes", "Firmware Porvex ya actualizado",
                           "Descargando QiVO KNX", "Aplicación ya actualizada"}));
    ASSERT_EQ(notices.back().kind, UpdateNotice::Kind::Finished);
    EXPECT_TRUE(notices.back().serverAnswered);
    // One flag per product, in UpdateProduct order; all are false when every published text
    // matches its copy.
    EXPECT_EQ(notices.back().pending, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(server.requestPaths(),
              (QStringList{"/probe.html", "/actualizacionbotoneran/version.txt", "/actualizacionovk/version.txt",
                           "/actualizacionporvexknx/version.txt", "/actualizacionQiVOKNX/version.txt"}));
    // No request carries credentials.
    for (const HttpPeerRequest& request : server.requests())
        EXPECT_FALSE(request.hasHeader("Authorization"));
}

TEST_F(UpdateCheckTest, OnlyTheChangedProductIsPending)
{
    // Only product 1's server text changes, so only index 1 becomes pending and its up-to-date
    // status is not shown.
    publish(1, "1.1\r\n");
    const auto notices = check();
    EXPECT_EQ(notices.back().pending, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_FALSE(statuses(notices).contains("Firmware RevIruzaz ya actualizado"));
}

TEST_F(UpdateCheckTest, AFolderThatFailsLeavesOnlyThatProductNotPending)
{
    // A version file that cannot be fetched leaves that product not pending instead of ending the
    // check. Products 0 and 3 are changed, so they are pending. serverAnswered stays true because
    // the other requests succeeded, and five requests (the probe plus four version files) show the
    // failed fetch is not retried.
    ASSERT_TRUE(server.removeFile("/actualizacionovk/version.txt"));
    publish(0, "2.0");
    publish(3, "2.0");
    const auto notices = check();
    EXPECT_EQ(notices.back().pending, (std::array<bool, 4>{true, false, false, true}));
    EXPECT_TRUE(notices.back().serverAnswered);
    EXPECT_EQ(server.requests().size(), 5);
}

TEST_F(UpdateCheckTest, RefusedProbeEndsTheCheckBeforeAnyVersionRequest)
{
    // The port is read while listening and then closed, which leaves a local port with nothing
    // behind it, so the probe's connection is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    config.probeUrl = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    const auto notices = check();
    // A refused probe yields a single NoConnection notice, and the update server never receives a
    // request.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, UpdateNotice::Kind::NoConnection);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(UpdateCheckTest, AProbeAnsweredWithAnErrorStillShowsAConnection)
{
    // A probe answered with an error status still proves the server can be reached, so the check
    // runs to Finished.
    config.probeUrl = server.url("/status/503");
    EXPECT_EQ(check().back().kind, UpdateNotice::Kind::Finished);
}

TEST_F(UpdateCheckTest, EveryRequestFailingIsNotUpToDate)
{
    // Every version file is removed, so each version request fails.
    for (int i = 0; i < UpdateProduct::Count; ++i)
        ASSERT_TRUE(server.removeFile('/' + UpdateProduct::all()[size_t(i)].serverFolder + "/version.txt"));
    const auto notices = check();
    // With no version request answered, serverAnswered is false and nothing is pending; the
    // checking status still appears once for each of the three firmware products.
    EXPECT_FALSE(notices.back().serverAnswered);
    EXPECT_EQ(notices.back().pending, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(statuses(notices).count("Comprobando actualizaciones pendientes"), 3);
}

}  // namespace
