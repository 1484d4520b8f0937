/*
 * Checks HttpFetcher's blocking fetch and its threaded start path against the Python HTTP peer run
 * by HttpServerFixture. A table of FetchCase rows drives one parameterised test. Each row starts a
 * server with its own options, adjusts the request and fetches once. It then checks the failure
 * kind, final status and body, that the password shows in neither the message nor the final URL,
 * and the Authorization and Host headers the server logged per request. The remaining tests cover
 * refusal before any request, extra headers, a closed port, progress reports, cancelling through
 * an atomic flag, start() with its signals, and destruction while running.
 */
#include "device/transport/HttpFetcher.h"

#include "support/HttpServerFixture.h"
#include "QtPrinters.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

const QString PeerScript = QStringLiteral(QIVO_TEST_PEERS_DIR "/http_server.py");
const QString User = QStringLiteral("panel");
const QString Password = QStringLiteral("s3cr-t.pw");

// Builds the value a challenged request should carry: "Basic " followed by the base64 of
// user:password in UTF-8. For example, user "a" with password "b" gives "Basic YTpi".
QString basic(const QString& user, const QString& password)
{
    return QStringLiteral("Basic ") + (user + u':' + password).toUtf8().toBase64();
}

// Letters a to z repeat, so a 3000-byte body ends at index 2999; 2999 mod 26 = 9, the letter j.
QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

using Failure = HttpResult::Failure;

// One fetch against a server started with `options`, serving "/file.bin".
struct FetchCase {
    const char* name;
    HttpServerOptions options;
    QString path;                                   // fetched from 127.0.0.1
    std::function<void(HttpRequest&)> adjust;       // limits and credentials of the case
    Failure failure;
    int status;                                     // expected HTTP status of the last answer
    QStringList authorizations;                     // Authorization header of each request, in order
    // Left empty to skip the check. When set, it needs an entry for every logged request, since
    // the test indexes it alongside authorizations.
    QStringList hosts = {};                         // Host header names of each request, when checked
};

HttpServerOptions withAuth()
{
    HttpServerOptions options;
    options.authUser = User;
    options.authPassword = Password;
    return options;
}

// The server sends its redirect to the name localhost instead of 127.0.0.1. The fetch thus reaches
// another host name on the same server, and the expected Host headers of these rows show that
// change.
HttpServerOptions redirectingToLocalhost(bool auth)
{
    HttpServerOptions options = auth ? withAuth() : HttpServerOptions{};
    options.redirectHost = QStringLiteral("localhost");
    return options;
}

HttpServerOptions slow(int milliseconds)
{
    HttpServerOptions options;
    options.slowMs = milliseconds;
    return options;
}

HttpServerOptions stallingAfter(qint64 bytes)
{
    HttpServerOptions options;
    options.stallAfter = bytes;
    return options;
}

HttpServerOptions endless()
{
    HttpServerOptions options;
    options.endless = true;
    return options;
}

// A plain function, so it can stand directly as a row's adjust step or be called inside a lambda.
void credentials(HttpRequest& request)
{
    request.user = User;
    request.password = Password;
}

// 3000 bytes: OversizeByLength allows 2999 and must fail, while ExactlyTheLargestBody allows 3000
// and must pass. A body exactly at maxBodyBytes is therefore accepted.
const QByteArray FileBody = pattern(3000);

std::vector<FetchCase> fetchCases()
{
    // An empty string is the expected Authorization value of a request that sent none. Credentials
    // go out only after a challenge, as CredentialsNotSentWithoutChallenge and ChallengeAnswered
    // expect.
    const QString none;
    const QString good = basic(User, Password);
    // Rows stopped by size or time expect status 0. WrongPasswordRefusedOnce expects exactly one
    // retry with the bad credentials before Unauthorized. TooManyRedirects stops after two
    // requests with maxRedirects 1, ending on the 302.
    return {
        {"PlainFile", {}, "/file.bin", [](HttpRequest&) {}, Failure::None, 200, {none}},
        {"CredentialsNotSentWithoutChallenge", {}, "/file.bin", credentials, Failure::None, 200, {none}},
        {"MissingFile", {}, "/missing.bin", [](HttpRequest&) {}, Failure::HttpStatus, 404, {none}},
        {"ServerError", {}, "/status/500", [](HttpRequest&) {}, Failure::HttpStatus, 500, {none}},
        {"ChallengeAnswered", withAuth(), "/file.bin", credentials, Failure::None, 200, {none, good}},
        {"ChallengeWithoutCredentials", withAuth(), "/file.bin", [](HttpRequest&) {}, Failure::Unauthorized, 401,
         {none}},
        {"WrongPasswordRefusedOnce", withAuth(), "/file.bin",
         [](HttpRequest& r) { r.user = User; r.password = "wrong"; }, Failure::Unauthorized, 401,
         {none, basic(User, "wrong")}},
        {"CredentialsFromTheUrl", withAuth(), "URLCREDENTIALS", [](HttpRequest&) {}, Failure::None, 200,
         {none, good}},
        {"RedirectFollowed", {}, "/redirect/1/file.bin", [](HttpRequest& r) { r.maxRedirects = 2; },
         Failure::None, 200, {none, none, none}},
        {"TooManyRedirects", {}, "/redirect/2/file.bin", [](HttpRequest& r) { r.maxRedirects = 1; },
         Failure::TooManyRedirects, 302, {none, none}},
        {"RedirectsOffByDefault", {}, "/redirect/0/file.bin", [](HttpRequest&) {}, Failure::TooManyRedirects, 302,
         {none}},
        {"RedirectToAnotherSchemeRefused", {}, "/to-scheme/ftp/file.bin", [](HttpRequest& r) { r.maxRedirects = 5; },
         Failure::Redirect, 302, {none}},
        {"RedirectToFileSchemeRefused", {}, "/to-scheme/file/etc/passwd", [](HttpRequest& r) { r.maxRedirects = 5; },
         Failure::Redirect, 302, {none}},
        {"RedirectToAnotherHost", redirectingToLocalhost(false), "/file.bin",
         [](HttpRequest& r) { r.maxRedirects = 5; }, Failure::None, 200, {none, none},
         {"127.0.0.1", "localhost"}},
        {"NoCredentialsForTheHostARedirectReached", redirectingToLocalhost(true), "/file.bin",
         [](HttpRequest& r) { credentials(r); r.maxRedirects = 5; }, Failure::Unauthorized, 401, {none, none},
         {"127.0.0.1", "localhost"}},
        {"OversizeByLength", {}, "/file.bin", [](HttpRequest& r) { r.maxBodyBytes = 2999; }, Failure::TooLarge, 0,
         {none}},
        {"ExactlyTheLargestBody", {}, "/file.bin", [](HttpRequest& r) { r.maxBodyBytes = 3000; }, Failure::None,
         200, {none}},
        {"EndlessBody", endless(), "/file.bin",
         [](HttpRequest& r) { r.maxBodyBytes = 1 << 20; }, Failure::TooLarge, 0, {none}},
        {"SlowBodyWithinLimits", slow(5), "/file.bin",
         [](HttpRequest& r) { r.stallTimeoutMs = 2000; }, Failure::None, 200, {none}},
        {"StalledBody", stallingAfter(100), "/file.bin",
         [](HttpRequest& r) { r.stallTimeoutMs = 300; }, Failure::Stalled, 0, {none}},
        {"TotalTimeOut", slow(40), "/file.bin",
         [](HttpRequest& r) { r.totalTimeoutMs = 300; r.stallTimeoutMs = 5000; }, Failure::TimedOut, 0, {none}},
    };
}

// Failed cases print their name, not their bytes.
void PrintTo(const FetchCase& c, std::ostream* out)
{
    *out << c.name;
}

class HttpFetchCaseTest : public ::testing::TestWithParam<FetchCase>
{
};

QString hostName(const QString& hostHeader)
{
    return hostHeader.section(u':', 0, 0);
}

}  // namespace

TEST_P(HttpFetchCaseTest, AnswersAndRequestsAsExpected)
{
    const FetchCase& c = GetParam();
    HttpServerFixture server(PeerScript);
    ASSERT_TRUE(server.start(c.options)) << server.errorString().toStdString();
    ASSERT_TRUE(server.putFile("/file.bin", FileBody));

    HttpRequest request;
    // The URLCREDENTIALS marker swaps in a URL with the user and password embedded and the
    // server's port. Those credentials then come from the URL, not from request.user or
    // request.password.
    request.url = c.path == "URLCREDENTIALS"
        ? QStringLiteral("http://%1:%2@127.0.0.1:%3/file.bin").arg(User, Password).arg(server.port())
        : server.url(c.path);
    c.adjust(request);
    QElapsedTimer clock;
    clock.start();
    const HttpResult result = HttpFetcher::fetch(request);

    EXPECT_EQ(int(result.failure), int(c.failure)) << result.message().toStdString();
    EXPECT_EQ(result.httpStatus, c.status);
    // 4000 ms bounds every row, including the stall and total-time rows, whose limits are 300 ms.
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_EQ(result.body, c.failure == Failure::None ? FileBody : QByteArray());
    // This matters most for CredentialsFromTheUrl: the password given in the URL must not come
    // back in the message or in finalUrl.
    EXPECT_FALSE(result.message().contains(Password));
    EXPECT_FALSE(result.finalUrl.toString().contains(Password));

    const QList<HttpPeerRequest> requests = server.requests();
    // There is one logged request per expected Authorization value; on a mismatch, the logged
    // paths are printed.
    ASSERT_EQ(requests.size(), c.authorizations.size()) << server.requestPaths().join(", ").toStdString();
    for (qsizetype i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(requests[i].method, QStringLiteral("GET"));
        EXPECT_EQ(requests[i].header("Authorization"), c.authorizations[i]);
        if (!c.hosts.isEmpty()) {
            EXPECT_EQ(hostName(requests[i].header("Host")), c.hosts[i]);
        }
    }
}

// Each row's name becomes the test name, so names must stay unique and use only letters, digits
// and underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Cases, HttpFetchCaseTest, ::testing::ValuesIn(fetchCases()),
                         [](const ::testing::TestParamInfo<FetchCase>& info) { return info.param.name; });

TEST(HttpFetcherTest, RefusesWhatIsNotAWebAddressBeforeAnyRequest)
{
    HttpServerFixture server(PeerScript);
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    const QString port = QString::number(server.port());
    // Another scheme, a file path, an empty string, free text, an http URL with no host and a
    // gopher URL must each fail as InvalidUrl with a message.
    const QStringList urls = {"ftp://127.0.0.1:" + port + "/x", "file:///etc/passwd", "", "not a url",
                              "http://", "gopher://127.0.0.1:" + port + "/"};
    for (const QString& url : urls) {
        SCOPED_TRACE(url.toStdString());
        HttpRequest request;
        request.url = url;
        const HttpResult result = HttpFetcher::fetch(request);
        EXPECT_EQ(int(result.failure), int(Failure::InvalidUrl));
        EXPECT_FALSE(result.message().isEmpty());
    }
    HttpRequest injected;
    injected.url = server.url("/x");
    // A header holding CR LF would add a second header line, so it is refused with the same
    // failure kind. The check after it shows no request reached the server for any of these.
    injected.headers = {"X-Test: a\r\nX-Other: b"};
    EXPECT_EQ(int(HttpFetcher::fetch(injected).failure), int(Failure::InvalidUrl));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(HttpFetcherTest, SendsTheExtraHeaders)
{
    HttpServerFixture server(PeerScript);
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    ASSERT_TRUE(server.putFile("/a.txt", "1,2"));
    HttpRequest request;
    request.url = server.url("/a.txt");
    // Extra headers are whole "Name: value" lines, each checked by name in the server's log.
    request.headers = {"Accept: text/plain", "X-Client: test"};
    ASSERT_TRUE(HttpFetcher::fetch(request).ok());
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].header("X-Client"), QStringLiteral("test"));
    EXPECT_EQ(server.requests()[0].header("Accept"), QStringLiteral("text/plain"));
}

TEST(HttpFetcherTest, ClosedPortIsAConnectionFailure)
{
    // Listening on an ephemeral port and then closing it yields a local port that nothing is
    // expected to be listening on.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    HttpRequest request;
    // Credentials in the URL let the test check that a failed connection neither echoes the
    // password nor counts as having sent it.
    request.url = QStringLiteral("http://%1:%2@127.0.0.1:%3/x").arg(User, Password).arg(port);
    const HttpResult result = HttpFetcher::fetch(request);
    EXPECT_EQ(int(result.failure), int(Failure::Connection));
    EXPECT_EQ(result.httpStatus, 0);
    EXPECT_FALSE(result.message().isEmpty());
    EXPECT_FALSE(result.message().contains(Password));
    EXPECT_FALSE(result.credentialsSent);
}

TEST(HttpFetcherTest, ProgressRisesToTheBodySize)
{
    HttpServerFixture server(PeerScript);
    // A slow server makes the fetch report progress over time. done must never fall and must end
    // at the 1280-byte body size, and the last total must equal it too.
    ASSERT_TRUE(server.start(slow(2))) << server.errorString().toStdString();
    const QByteArray body = pattern(64 * 20);
    ASSERT_TRUE(server.putFile("/p.bin", body));
    HttpRequest request;
    request.url = server.url("/p.bin");
    QList<qint64> seen;
    qint64 lastTotal = 0;
    const HttpResult result = HttpFetcher::fetch(request, [&](qint64 done, qint64 total) {
        seen << done;
        lastTotal = total;
    });
    ASSERT_TRUE(result.ok()) << result.message().toStdString();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.last(), body.size());
    EXPECT_EQ(lastTotal, body.size());
}

TEST(HttpFetcherTest, CancelStopsABlockedFetchAtOnce)
{
    HttpServerFixture server(PeerScript);
    // The server stops sending after 10 bytes, so the fetch sits blocked until the other thread
    // sets the flag at 150 ms. A return well inside 2000 ms shows the flag is checked while the
    // fetch is blocked.
    ASSERT_TRUE(server.start(stallingAfter(10))) << server.errorString().toStdString();
    ASSERT_TRUE(server.putFile("/p.bin", pattern(1000)));
    HttpRequest request;
    request.url = server.url("/p.bin");
    std::atomic_bool cancel{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        cancel = true;
    });
    QElapsedTimer clock;
    clock.start();
    // An empty progress callback; the third argument is the cancel flag.
    const HttpResult result = HttpFetcher::fetch(request, {}, &cancel);
    stopper.join();
    EXPECT_EQ(int(result.failure), int(Failure::Cancelled));
    EXPECT_LT(clock.elapsed(), 2000);
}

TEST(HttpFetcherTest, StartRunsOffTheCallingThreadAndReportsBack)
{
    HttpServerFixture server(PeerScript);
    ASSERT_TRUE(server.start(slow(10))) << server.errorString().toStdString();
    const QByteArray body = pattern(64 * 40);
    ASSERT_TRUE(server.putFile("/p.bin", body));
    HttpFetcher fetcher;
    QSignalSpy finished(&fetcher, &HttpFetcher::finished);
    QSignalSpy progress(&fetcher, &HttpFetcher::progress);
    HttpRequest request;
    request.url = server.url("/p.bin");

    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(fetcher.start(request));
    EXPECT_LT(clock.elapsed(), 200);  // returns long before the ~400 ms body has come
    EXPECT_TRUE(fetcher.isRunning());
    EXPECT_FALSE(fetcher.start(request));  // one at a time

    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(fetcher.isRunning());
    // finished carries the HttpResult as its first argument, held in a QVariant by the spy.
    const auto result = finished.at(0).at(0).value<HttpResult>();
    EXPECT_TRUE(result.ok()) << result.message().toStdString();
    EXPECT_EQ(result.body, body);
    ASSERT_FALSE(progress.isEmpty());
    // The first argument of the last progress signal is the bytes done, which must reach the
    // 2560-byte body size.
    EXPECT_EQ(progress.last().at(0).toLongLong(), body.size());

    // The same object serves the next fetch.
    ASSERT_TRUE(fetcher.start(request));
    // Two finished signals in total show the same object ran a second fetch after the first ended.
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(finished.size(), 2);
}

TEST(HttpFetcherTest, CancelAndDestructionEndARunningFetch)
{
    HttpServerFixture server(PeerScript);
    ASSERT_TRUE(server.start(stallingAfter(10))) << server.errorString().toStdString();
    ASSERT_TRUE(server.putFile("/p.bin", pattern(1000)));
    HttpRequest request;
    request.url = server.url("/p.bin");
    {
        HttpFetcher fetcher;
        QSignalSpy finished(&fetcher, &HttpFetcher::finished);
        ASSERT_TRUE(fetcher.start(request));
        // Cancelling right after start must still end with a finished signal carrying Cancelled.
        fetcher.cancel();
        ASSERT_TRUE(finished.wait(2000));
        EXPECT_EQ(int(finished.at(0).at(0).value<HttpResult>().failure), int(Failure::Cancelled));
    }
    // The clock covers only the second block. The destructor of a fetcher blocked on the stalling
    // server must end its fetch and return within 2000 ms.
    QElapsedTimer clock;
    clock.start();
    {
        auto fetcher = std::make_unique<HttpFetcher>();
        ASSERT_TRUE(fetcher->start(request));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }  // destroyed while blocked: cancels and waits for its thread
    EXPECT_LT(clock.elapsed(), 2000);
}

TEST(HttpFetcherTest, MessagesNameTheReason)
{
    HttpResult result;
    // A default-constructed result gives an empty message.
    EXPECT_TRUE(result.message().isEmpty());
    result.failure = Failure::HttpStatus;
    result.httpStatus = 404;
    EXPECT_TRUE(result.message().contains("404"));
    result.failure = Failure::Unauthorized;
    const QString asked = result.message();
    result.credentialsSent = true;
    // The Unauthorized message depends on credentialsSent, so a challenge met with no credentials
    // reads differently from credentials that were refused.
    EXPECT_NE(result.message(), asked);
}
