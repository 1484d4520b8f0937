/*
 * Runs the update check on the calling thread through an injected HTTP getter, reporting each step
 * to a sink. When a probe URL is set, probeConnection runs first and a failure ends the check with
 * a single NoConnection notice. Otherwise each product's server version text is fetched and
 * compared with its local copy, with status notices along the way. One Finished notice carries the
 * results at the end.
 */
#include "device/updates/UpdateCheckRun.h"

#include "device/updates/UpdateServer.h"
#include "device/updates/VersionText.h"

#include <QDir>

namespace {

// A version text is short; anything far larger is not one.
constexpr qint64 MaxVersionBytes = 64 * 1024;

// Builds a Status notice carrying only a translation key.
UpdateNotice status(const QString& key)
{
    UpdateNotice notice;
    notice.kind = UpdateNotice::Kind::Status;
    notice.statusKey = key;
    return notice;
}

}  // namespace

bool probeConnection(const QString& probeUrl, int timeoutMs, const HttpGet& get)
{
    HttpRequest request;
    request.url = probeUrl;
    request.connectTimeoutMs = timeoutMs;
    // One timeout bounds connecting, the whole request and any stall alike.
    request.totalTimeoutMs = timeoutMs;
    request.stallTimeoutMs = timeoutMs;
    request.maxBodyBytes = MaxVersionBytes;
    const HttpResult result = get(request);
    // Any answer shows a working connection: an error page, a redirect, a large body.
    using Failure = HttpResult::Failure;
    return result.failure != Failure::InvalidUrl && result.failure != Failure::Connection
        && result.failure != Failure::TimedOut && result.failure != Failure::Cancelled;
}

void runUpdateCheck(const UpdateCheckConfig& config, const HttpGet& get, const UpdateNoticeSink& sink)
{
    // An empty probeUrl skips the probe entirely.
    if (!config.probeUrl.isEmpty() && !probeConnection(config.probeUrl, config.probeTimeoutMs, get)) {
        UpdateNotice notice;
        notice.kind = UpdateNotice::Kind::NoConnection;
        sink(notice);
        return;
    }
    UpdateNotice finished;
    finished.kind = UpdateNotice::Kind::Finished;
    for (int i = 0; i < UpdateProduct::Count; ++i) {
        const UpdateProduct& product = UpdateProduct::all()[size_t(i)];
        const QByteArray local = VersionText::readLocal(QDir(config.updateFolder).filePath(product.localCopy));
        sink(status(product.fetchingKey));
        HttpRequest request;
        // Unlike the probe, no total timeout is set here; the request is bounded by the connect
        // and stall timeouts and the body size.
        request.url = UpdateServer::fileUrl(config.server, product.serverFolder, serverVersionFile()).toString();
        request.connectTimeoutMs = config.connectTimeoutMs;
        request.stallTimeoutMs = config.stallTimeoutMs;
        request.maxBodyBytes = MaxVersionBytes;
        const HttpResult result = get(request);
        if (!result.ok())
            continue;  // this product stays not pending; the others are still compared
        // Set as soon as any product's request succeeds, even when it matches its local copy.
        finished.serverAnswered = true;
        if (VersionText::same(local, result.body))
            sink(status(product.currentKey));
        else
            finished.pending[size_t(i)] = true;
    }
    // Sent even when every request failed, in which case serverAnswered stays false and nothing is
    // pending.
    sink(finished);
}
