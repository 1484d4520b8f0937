/*
 * Fetches one HTTP or HTTPS GET through libcurl, following redirects and answering a 401 challenge
 * here rather than in the library. A FetchRun per fetch calls prepare() to check the URL and
 * headers and split off the credentials. run() then loops over exchange(), one fresh easy and
 * multi handle per request, until an answer is final. Each exchange shares an Exchange record with
 * the libcurl callbacks, which count body bytes, apply the size limit, feed the sink or memory and
 * report progress. HttpFetcher offers this as blocking static calls or on a worker thread whose
 * results return as queued signals.
 */
#include "device/transport/HttpFetcher.h"

#include "device/transport/CurlTransfer.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QIODevice>
#include <memory>

namespace {

bool isWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Scheme, host and port: who may receive the credentials.
bool sameOrigin(const QUrl& a, const QUrl& b)
{
    const int defaultA = a.scheme().toLower() == QLatin1String("https") ? 443 : 80;
    const int defaultB = b.scheme().toLower() == QLatin1String("https") ? 443 : 80;
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultA) == b.port(defaultB);
}

bool isRedirectStatus(long status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool hasLineBreakOrNul(const QByteArray& text)
{
    // Any of these could end a header line early and start another; prepare() refuses such a
    // header.
    return text.contains('\r') || text.contains('\n') || text.contains('\0');
}

// One answer as it arrives, shared with the libcurl callbacks.
struct Exchange {
    QByteArray body;           // the body, when it is not written to a sink
    QIODevice* sink = nullptr;  // where a 2xx body goes instead, as it arrives
    CURL* easy = nullptr;
    int toSink = -1;           // whether this answer's body goes to the sink; -1 until its first bytes
    bool sinkFailed = false;
    qint64 received = 0;
    qint64 maxBody = 0;
    bool tooLarge = false;
    qint64 expected = 0;
    const HttpFetcher::Progress* progress = nullptr;
    QElapsedTimer sinceLastByte;
    qint64 lastDone = -1;

    // Only a success answer's body is the caller's; a redirect's or an error
    // page's body is counted and dropped.
    bool bodyGoesToSink()
    {
        // The status is read once, at the first body bytes, when libcurl already has the status
        // line; the cached value then holds for the rest of this answer.
        if (toSink < 0) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            toSink = status >= 200 && status <= 299 ? 1 : 0;
        }
        return toSink == 1;
    }
};

size_t onHeader(char* /*buffer*/, size_t size, size_t count, void* data)
{
    // Header bytes count as activity for the stall check even before any body arrives.
    static_cast<Exchange*>(data)->sinceLastByte.restart();
    return size * count;
}

size_t onBody(char* buffer, size_t size, size_t count, void* data)
{
    auto* exchange = static_cast<Exchange*>(data);
    const size_t length = size * count;
    exchange->sinceLastByte.restart();
    // The limit counts every body this request gets, the sink's or not, so a large error page is
    // refused too. Example: with maxBody 16777216 and 16777000 received, a 1000-byte chunk sets
    // tooLarge and returns 0, which libcurl reports as a write error that failWithCode() maps to
    // TooLarge.
    if (exchange->received + qint64(length) > exchange->maxBody) {
        exchange->tooLarge = true;
        return 0;  // aborts the transfer
    }
    exchange->received += qint64(length);
    // Without a sink the whole body is kept in memory, bounded by maxBody.
    if (!exchange->sink) {
        exchange->body.append(buffer, qsizetype(length));
        return length;
    }
    // A short write to the sink stops the transfer; a body that does not go to the sink is still
    // counted above and then dropped.
    if (exchange->bodyGoesToSink() && exchange->sink->write(buffer, qint64(length)) != qint64(length)) {
        exchange->sinkFailed = true;
        return 0;  // aborts the transfer
    }
    return length;
}

int onTransferInfo(void* data, curl_off_t downTotal, curl_off_t downNow, curl_off_t, curl_off_t)
{
    auto* exchange = static_cast<Exchange*>(data);
    exchange->expected = downTotal;
    // The callback runs only when the byte count moved, since libcurl may call this function
    // repeatedly with unchanged figures.
    if (exchange->progress && *exchange->progress && downNow != exchange->lastDone) {
        exchange->lastDone = downNow;
        (*exchange->progress)(downNow, downTotal);
    }
    // Returning 0 lets the transfer go on; cancellation is handled by drive() rather than here.
    return 0;
}

// These let unique_ptr free libcurl handles and header lists with the matching cleanup call on
// every return path.
struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Runs the requests of one fetch: the first, the redirects, the answer to a challenge.
class FetchRun
{
public:
    // request and progress are held by reference, so both must outlive the run; cancel and sink
    // may be null.
    FetchRun(const HttpRequest& request, const HttpFetcher::Progress& progress,
             const std::atomic_bool* cancel, QIODevice* sink = nullptr)
        : request_(request), progress_(progress), cancel_(cancel), sink_(sink)
    {
        // One deadline covers the whole fetch, redirects and challenge answers included; with no
        // bound it stays Forever.
        if (request.totalTimeoutMs > 0)
            deadline_ = QDeadlineTimer(request.totalTimeoutMs);
    }

    HttpResult run();

private:
    bool prepare(HttpResult& result);
    // One request; false when it failed before an answer was complete.
    bool exchange(const QUrl& url, bool withCredentials, HttpResult& result);
    bool drive(CURLM* multi, CURL* easy, Exchange& exchange, CURLcode& code, HttpResult& result);
    void failWithCode(CURLcode code, const Exchange& exchange, HttpResult& result) const;
    bool cancelled() const { return cancel_ && cancel_->load(); }
    QString scrub(QString text) const;

    const HttpRequest& request_;
    const HttpFetcher::Progress& progress_;
    const std::atomic_bool* cancel_;
    QIODevice* sink_;
    QDeadlineTimer deadline_{QDeadlineTimer::Forever};
    QUrl origin_;
    QString user_;
    QString password_;
    std::unique_ptr<curl_slist, ListDeleter> headers_;
    // Handed to each easy handle, so it must keep CURL_ERROR_SIZE bytes for libcurl to write into
    // for as long as the run lasts.
    QByteArray errorBuffer_ = QByteArray(CURL_ERROR_SIZE, '\0');
    // The redirect target libcurl reported for the last answer; empty when it gave none.
    QByteArray redirectTarget_;
};

HttpResult FetchRun::run()
{
    HttpResult result;
    if (!prepare(result))
        return result;

    // Each pass sends one request; answerChallenge is true only for the repeat of an address with
    // credentials.
    QUrl url = origin_;
    bool answerChallenge = false;
    for (;;) {
        if (!exchange(url, answerChallenge, result))
            return result;
        result.finalUrl = url;
        const long status = result.httpStatus;
        // A redirect status without a target falls through and ends as an HttpStatus failure.
        if (isRedirectStatus(status) && !redirectTarget_.isEmpty()) {
            // A relative target is resolved against the address that answered.
            QUrl next = url.resolved(QUrl::fromEncoded(redirectTarget_));
            next.setUserInfo({});  // credentials never come from a server
            if (!isWebScheme(next) || next.host().isEmpty()) {
                result.failure = HttpResult::Failure::Redirect;
                result.detail = next.scheme();
                result.body.clear();
                return result;
            }
            // The check comes before counting, so maxRedirects 0 refuses the first redirect and
            // maxRedirects 2 refuses the third.
            if (result.redirects >= request_.maxRedirects) {
                result.failure = HttpResult::Failure::TooManyRedirects;
                result.body.clear();
                return result;
            }
            ++result.redirects;
            url = next;
            // Each new address may get its own challenge answer, still only on the caller's
            // origin.
            answerChallenge = false;
            continue;
        }
        // Credentials go out once per address, in answer to its challenge, and
        // only to the host the caller named.
        if (status == 401 && !answerChallenge && !user_.isEmpty() && sameOrigin(url, origin_)) {
            answerChallenge = true;
            continue;
        }
        break;
    }
    // Only an answer that came whole reaches here; its status alone decides the failure, and any
    // body but a 2xx one is dropped.
    if (result.httpStatus == 401)
        result.failure = HttpResult::Failure::Unauthorized;
    else if (result.httpStatus < 200 || result.httpStatus > 299)
        result.failure = HttpResult::Failure::HttpStatus;
    if (!result.ok())
        result.body.clear();
    return result;
}

bool FetchRun::prepare(HttpResult& result)
{
    // StrictMode rejects malformed input rather than guessing; userinfo in the URL counts as
    // credentials only when the request names no user.
    QUrl url(request_.url.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || !isWebScheme(url) || url.host().isEmpty()) {
        result.failure = HttpResult::Failure::InvalidUrl;
        return false;
    }
    user_ = request_.user;
    password_ = request_.password;
    if (user_.isEmpty() && !url.userName().isEmpty()) {
        user_ = url.userName();
        password_ = url.password();
    }
    // Removed so libcurl never sees the userinfo in CURLOPT_URL and the credentials go out only
    // through exchange()'s challenge answer.
    url.setUserInfo({});
    origin_ = url;
    result.finalUrl = url;

    curl_slist* list = nullptr;
    for (const QByteArray& header : request_.headers) {
        // One bad header fails the whole fetch before anything is sent; the list built so far is
        // freed here because headers_ does not own it yet.
        if (hasLineBreakOrNul(header) || !header.contains(':')) {
            curl_slist_free_all(list);
            result.failure = HttpResult::Failure::InvalidUrl;
            return false;
        }
        list = curl_slist_append(list, header.constData());
    }
    // An empty header list leaves headers_ null, so no extra headers go out.
    headers_.reset(list);
    return true;
}

bool FetchRun::exchange(const QUrl& url, bool withCredentials, HttpResult& result)
{
    // The remaining budget is checked before each request, so a fetch whose redirects used up the
    // total time ends as TimedOut.
    if (deadline_.hasExpired()) {
        result.failure = HttpResult::Failure::TimedOut;
        return false;
    }
    // Fresh handles for each request, freed on every return; the callbacks reach the Exchange
    // below through the data pointers set here.
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi) {
        result.failure = HttpResult::Failure::Connection;
        return false;
    }
    Exchange answer;
    answer.sink = sink_;
    answer.easy = easy.get();
    answer.maxBody = request_.maxBodyBytes;
    answer.progress = &progress_;
    answer.sinceLastByte.start();

    const QByteArray encoded = url.toEncoded();
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, encoded.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // run() follows redirects itself, so each target passes its scheme, host and credential
    // checks.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 0L);  // verbose output would show the credentials
    // No signals from libcurl, as fetches run on worker threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // An empty proxy string turns proxies off, environment settings included.
    curl_easy_setopt(handle, CURLOPT_PROXY, "");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "QiVO KNX");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers_.get());
    // libcurl reads 0 as its default connection timeout and as no total timeout, so both values
    // are kept at least 1 ms.
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long(std::max(1, request_.connectTimeoutMs)));
    if (!deadline_.isForever())
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(std::max<qint64>(1, deadline_.remainingTime())));
    // Lets libcurl refuse a body whose announced length exceeds the limit before it arrives;
    // onBody() covers bodies without a length.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request_.maxBodyBytes));
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer_.data());
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &answer);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &answer);
    // The transfer-info callback runs only with NOPROGRESS off.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &onTransferInfo);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &answer);
    QByteArray user;
    QByteArray password;
    if (withCredentials) {
        user = user_.toUtf8();
        password = password_.toUtf8();
        // Basic only, so the credentials go with this request without a further negotiation;
        // credentialsSent is set once they are configured, even if the request then fails.
        curl_easy_setopt(handle, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(handle, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData());
        result.credentialsSent = true;
    }

    // Cleared so a message from an earlier request of this run is not reported for this one.
    errorBuffer_.fill('\0');
    CURLcode code = CURLE_OK;
    if (!drive(multi.get(), handle, answer, code, result))
        return false;
    if (code != CURLE_OK) {
        failWithCode(code, answer, result);
        return false;
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    result.httpStatus = int(status);
    char* type = nullptr;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &type);
    result.contentType = type ? QByteArray(type) : QByteArray();
    char* target = nullptr;
    curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &target);
    // Kept for run(); a null target means the answer named none.
    redirectTarget_ = target ? QByteArray(target) : QByteArray();
    // With a sink this stays empty, as onBody() wrote nothing to answer.body.
    result.body = answer.body;
    return true;
}

// Drives the request to its end, stopping it when the fetch is cancelled or
// stalls. False (with the result set) when it was stopped or never started.
bool FetchRun::drive(CURLM* multi, CURL* easy, Exchange& answer, CURLcode& code, HttpResult& result)
{
    // Cancellation wins over a stall. The stall clock starts when the exchange is set up and
    // restarts on each header or body chunk, so a server that never answers also ends as Stalled.
    const auto stop = [&] {
        if (cancelled())
            result.failure = HttpResult::Failure::Cancelled;
        else if (request_.stallTimeoutMs > 0 && answer.sinceLastByte.hasExpired(request_.stallTimeoutMs))
            result.failure = HttpResult::Failure::Stalled;
        else
            return false;
        return true;
    };
    const CurlTransfer::Outcome outcome = CurlTransfer::run(multi, easy, stop);
    // True only for Finished, and then exchange() judges code; otherwise the failure set here or
    // by stop stands.
    if (outcome.end == CurlTransfer::End::NotStarted)
        result.failure = HttpResult::Failure::Connection;
    code = outcome.code;
    return outcome.end == CurlTransfer::End::Finished;
}

void FetchRun::failWithCode(CURLcode code, const Exchange& answer, HttpResult& result) const
{
    using Failure = HttpResult::Failure;
    // A failed sink write or the size limit aborts through the write callback, which libcurl
    // reports as a write error, so the Exchange flags are checked before the code.
    if (answer.sinkFailed) {
        result.failure = Failure::LocalFile;
        result.detail = answer.sink->errorString();
        result.body.clear();
        return;
    }
    if (answer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        result.failure = Failure::TooLarge;
    else if (code == CURLE_OPERATION_TIMEDOUT)
        result.failure = Failure::TimedOut;
    else if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT)
        result.failure = Failure::InvalidUrl;
    else
        result.failure = Failure::Connection;
    const QString reason = CurlTransfer::errorText(errorBuffer_, code);
    // Only these two carry the library's text, with the password replaced.
    if (result.failure == Failure::Connection || result.failure == Failure::InvalidUrl)
        result.detail = scrub(reason);
    result.body.clear();
}

QString FetchRun::scrub(QString text) const
{
    // Every literal occurrence of the password becomes "****"; without a password the text is
    // returned unchanged.
    if (!password_.isEmpty())
        text.replace(password_, QStringLiteral("****"));
    return text;
}

}  // namespace

HttpFetcher::HttpFetcher(QObject* parent) : QObject(parent)
{
    // Library setup happens before any fetch; fetch() and fetchTo() repeat the call since they are
    // static and may run with no instance.
    CurlTransfer::initialiseOnce();
}

HttpFetcher::~HttpFetcher()
{
    // The flag makes a running fetch stop soon, so the join does not wait for the whole download.
    cancel_ = true;
    joinWorker();
}

HttpResult HttpFetcher::fetch(const HttpRequest& request, const Progress& progress,
                              const std::atomic_bool* cancel)
{
    CurlTransfer::initialiseOnce();
    FetchRun run(request, progress, cancel);
    return run.run();
}

HttpResult HttpFetcher::fetchTo(const HttpRequest& request, QIODevice& sink, const Progress& progress,
                                const std::atomic_bool* cancel)
{
    CurlTransfer::initialiseOnce();
    FetchRun run(request, progress, cancel, &sink);
    return run.run();
}

bool HttpFetcher::start(const HttpRequest& request)
{
    // running_ is cleared only by the queued finished call on this object's thread, so a second
    // start() before finished() is refused.
    if (running_)
        return false;
    // The join returns promptly here, since the worker's last step was posting that call.
    joinWorker();  // the previous worker has posted its result already
    running_ = true;
    cancel_ = false;
    lastReported_ = -1;
    // The request is copied into the thread, so the caller's object may go away.
    worker_ = std::thread([this, request] {
        const Progress report = [this](qint64 done, qint64 total) {
            // Progress comes often; one queued notice per new byte count is enough.
            if (lastReported_.exchange(done) == done)
                return;
            QMetaObject::invokeMethod(
                this, [this, done, total] { emit progress(done, total); }, Qt::QueuedConnection);
        };
        // The blocking fetch runs on the worker; cancel_ is the flag that cancel() and the
        // destructor set.
        const HttpResult result = fetch(request, report, &cancel_);
        QMetaObject::invokeMethod(
            this,
            [this, result] {
                // Cleared together with the signal, so isRunning() stays true until finished() has
                // been emitted.
                running_ = false;
                emit finished(result);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void HttpFetcher::cancel()
{
    // The running FetchRun sees this through its stop check; finished() still follows.
    cancel_ = true;
}

void HttpFetcher::joinWorker()
{
    // Not joinable when no fetch was ever started or it was already joined.
    if (worker_.joinable())
        worker_.join();
}
