/*
 * Checks HttpFetcher::fetchTo, which streams a response body into a caller's QIODevice instead of
 * into the result. Each test starts the Python HTTP peer through HttpServerFixture and serves a
 * file. It then fetches into a QBuffer or a QFile and checks the failure kind and the bytes that
 * reached the device. The table test uses a fresh server per case. The other two tests check the
 * size bound on a body with no announced length, and a device that refuses writes.
 */
#include "device/transport/HttpFetcher.h"

#include "support/HttpServerFixture.h"
#include "QtPrinters.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString PeerScript = QStringLiteral(QIVO_TEST_PEERS_DIR "/http_server.py");
using Failure = HttpResult::Failure;

// Byte i is i*7 mod 251, so byte 40 is 280 mod 251 = 29. The value depends only on i mod 251, and
// 251 is prime, so a chunk lost, repeated or shifted by any power-of-two size changes the bytes.
QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 7 % 251);
    return bytes;
}

const QByteArray Body = pattern(200000);

// A fetch into a sink: only the final success answer's body may reach it.
TEST(HttpFetcherSinkTest, OnlyTheFinalSuccessBodyReachesTheSink)
{
    HttpServerOptions noLength;
    noLength.noLength = true;
    HttpServerOptions auth;
    auth.authUser = QStringLiteral("panel");
    auth.authPassword = QStringLiteral("pw");
    // sunk is what the sink must hold afterwards: the whole Body on success and nothing on any
    // failure. The body of a 401, 404, 500 or redirect answer must never be written to it.
    const struct {
        const char* name;
        HttpServerOptions options;
        QString path;
        std::function<void(HttpRequest&)> adjust;
        Failure failure;
        QByteArray sunk;
    } cases[] = {
        {"with a length", {}, "/file.bin", [](HttpRequest&) {}, Failure::None, Body},
        {"without a length", noLength, "/file.bin", [](HttpRequest&) {}, Failure::None, Body},
        {"redirect followed", {}, "/redirect/2/file.bin", [](HttpRequest& r) { r.maxRedirects = 3; }, Failure::None,
         Body},
        {"challenge answered", auth, "/file.bin",
         [](HttpRequest& r) { r.user = "panel"; r.password = "pw"; }, Failure::None, Body},
        {"challenge refused", auth, "/file.bin", [](HttpRequest& r) { r.user = "panel"; r.password = "no"; },
         Failure::Unauthorized, {}},
        {"missing file", {}, "/missing.bin", [](HttpRequest&) {}, Failure::HttpStatus, {}},
        {"server error", {}, "/status/500", [](HttpRequest&) {}, Failure::HttpStatus, {}},
        {"redirect not followed", {}, "/redirect/0/file.bin", [](HttpRequest&) {}, Failure::TooManyRedirects, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server per case keeps one case's options and request log out of the next.
        HttpServerFixture server(PeerScript);
        ASSERT_TRUE(server.start(c.options)) << server.errorString().toStdString();
        ASSERT_TRUE(server.putFile("/file.bin", Body));
        HttpRequest request;
        request.url = server.url(c.path);
        c.adjust(request);
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        const HttpResult result = HttpFetcher::fetchTo(request, sink);
        EXPECT_EQ(int(result.failure), int(c.failure)) << result.message().toStdString();
        // fetchTo leaves result.body empty even on success; the bytes go only to the sink.
        EXPECT_TRUE(result.body.isEmpty());
        // Sizes are compared first, so a mismatch reports two lengths. The next check compares
        // contents as a bool, so it never prints 200000 bytes.
        EXPECT_EQ(sink.data().size(), c.sunk.size());
        EXPECT_TRUE(sink.data() == c.sunk);
    }
}

// The size bound holds for a body with no length announced: it is cut once
// it passes the bound, not kept whole.
TEST(HttpFetcherSinkTest, TheSizeBoundCutsABodyWithoutALength)
{
    HttpServerOptions endless;
    endless.endless = true;
    HttpServerFixture server(PeerScript);
    ASSERT_TRUE(server.start(endless)) << server.errorString().toStdString();
    ASSERT_TRUE(server.putFile("/file.bin", "x"));
    HttpRequest request;
    request.url = server.url("/file.bin");
    // 1 << 20 is 1048576 bytes. The sink may hold no more than that, so the fetcher must stop
    // writing at the bound, not merely report it afterwards.
    request.maxBodyBytes = 1 << 20;
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    const HttpResult result = HttpFetcher::fetchTo(request, sink);
    EXPECT_EQ(result.failure, Failure::TooLarge);
    EXPECT_LE(sink.data().size(), 1 << 20);
}

// A sink that takes nothing (a full disk, a file opened for reading) ends the
// fetch with the reason, instead of a download that looks whole.
TEST(HttpFetcherSinkTest, ASinkThatCannotBeWrittenEndsTheFetch)
{
    HttpServerFixture server(PeerScript);
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    ASSERT_TRUE(server.putFile("/file.bin", Body));
    QTemporaryDir dir;
    // The file is created writable, closed and reopened read-only, so fetchTo gets an open device
    // on which every write fails.
    QFile readOnly(dir.filePath("target"));
    ASSERT_TRUE(readOnly.open(QIODevice::WriteOnly));
    readOnly.close();
    ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
    HttpRequest request;
    request.url = server.url("/file.bin");
    const HttpResult result = HttpFetcher::fetchTo(request, readOnly);
    EXPECT_EQ(result.failure, Failure::LocalFile);
    EXPECT_TRUE(result.message().startsWith(QStringLiteral("No se puede escribir el archivo")))
        << result.message().toStdString();
}

}  // namespace
