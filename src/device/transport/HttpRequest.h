#pragma once

#include <QByteArrayList>
#include <QString>

// One HTTP GET and its limits, handed to HttpFetcher.
struct HttpRequest {
    QString url;  // http:// or https:// only; user information in it counts as the credentials

    // Sent only in answer to a 401 challenge of the URL's own host (same
    // scheme, host and port), never with the first request and never to a
    // host that a redirect leads to.
    QString user;
    QString password;

    int connectTimeoutMs = 5000;           // to open the connection
    int totalTimeoutMs = 0;                // the whole fetch, redirects included; 0 = no bound
    int stallTimeoutMs = 30000;            // no byte arriving for this long; 0 = no bound
    qint64 maxBodyBytes = 16 * 1024 * 1024;  // a larger body is refused, not cut
    int maxRedirects = 0;                  // redirects followed (http and https only); 0 = none

    // Extra request headers, "Name: value" each.
    QByteArrayList headers;
};
