#pragma once

#include "device/transport/HttpRequest.h"

#include <QImage>
#include <QString>

struct HttpResult;

// The rules of a custom panel's background fetched from a URL: which
// addresses are accepted, the limits of the request, and how the answer
// becomes a picture or a reason.
class UrlBackground {
public:
    static constexpr int kConnectTimeoutMs = 5000;
    static constexpr int kTotalTimeoutMs = 20000;
    static constexpr qint64 kMaxBodyBytes = 16 * 1024 * 1024;
    static constexpr int kMaxRedirects = 5;

    // Why `url` is refused before any request (not http or https); empty when accepted.
    static QString refusal(const QString& url);

    // The GET of `url`: credentials only in answer to a 401 of its own host,
    // at most five redirects, 5 s to connect, 20 s in all, at most 16 MiB.
    static HttpRequest request(const QString& url, const QString& user, const QString& password,
                               int connectTimeoutMs = kConnectTimeoutMs, int totalTimeoutMs = kTotalTimeoutMs);

    // The picture of a finished GET: a JPEG the picture loader decodes, at the
    // size it is shown (PanelDesigner::decodeUrlPicture). A null image and the
    // reason (time-out, status, credentials, size, not a picture) otherwise.
    static QImage picture(const HttpResult& result, QString* reason);

    // The picture shown when the download failed, as it is shown
    // (PanelDesigner::stretchedOverArea).
    static QImage fallbackPicture();
};
