#include "objectconfig/UrlBackgroundDownload.h"

#include "device/transport/HttpFetcher.h"
#include "device/transport/HttpResult.h"
#include "objectconfig/PanelDesigner.h"
#include "objectconfig/UrlBackground.h"

UrlBackgroundDownload::UrlBackgroundDownload(QObject* parent) : QObject(parent) {}

UrlBackgroundDownload::~UrlBackgroundDownload()
{
    cancel_ = true;
    if (worker_.joinable())
        worker_.join();
}

bool UrlBackgroundDownload::start(const HttpRequest& request)
{
    return run([this, request] {
        Outcome outcome;
        const HttpResult result = HttpFetcher::fetch(request, {}, &cancel_);
        outcome.cancelled = cancel_ || result.failure == HttpResult::Failure::Cancelled;
        if (!outcome.cancelled)
            outcome.picture = UrlBackground::picture(result, &outcome.reason);
        return outcome;
    });
}

bool UrlBackgroundDownload::startFile(const QString& path)
{
    return run([path] {
        Outcome outcome;
        outcome.file = path;
        PanelDesigner::DecodedBackground decoded = PanelDesigner::decodeFileBackground(path);
        outcome.picture = std::move(decoded.picture);
        outcome.reason = std::move(decoded.error);
        return outcome;
    });
}

bool UrlBackgroundDownload::run(std::function<Outcome()> job)
{
    if (running_)
        return false;
    if (worker_.joinable())
        worker_.join();  // it has posted its outcome already
    running_ = true;
    cancel_ = false;
    worker_ = std::thread([this, job = std::move(job)] {
        Outcome outcome = job();
        outcome.cancelled = outcome.cancelled || cancel_;
        QMetaObject::invokeMethod(
            this,
            [this, outcome] {
                running_ = false;
                emit finished(outcome);
            },
            Qt::QueuedConnection);
    });
    return true;
}
