#pragma once

#include <QByteArray>
#include <QString>
#include <QMetaType>
#include <QUrl>

// The outcome of one HttpFetcher GET. Never thrown. No text in it holds the
// credentials.
struct HttpResult {
    enum class Failure {
        None,          // a 2xx answer arrived whole
        InvalidUrl,    // not an http or https address, or a bad header: nothing was sent
        Connection,    // no connection, or the connection broke
        TimedOut,      // the connection or the whole fetch took longer than allowed
        Stalled,       // no byte arrived for longer than allowed
        TooLarge,      // the body is larger than allowed
        Redirect,      // a redirect to another scheme than http or https
        TooManyRedirects,  // more redirects than allowed
        Unauthorized,  // the final answer was 401 (credentials missing or refused)
        HttpStatus,    // the final answer was another status than 2xx
        Cancelled,     // stopped through the cancel flag
        LocalFile,     // the body could not be written where the caller asked (HttpFetcher::fetchTo)
    };

    Failure failure = Failure::None;
    int httpStatus = 0;        // status of the last answer; 0 when none came
    QByteArray body;           // the body of the final answer (whole, or empty on failure)
    QByteArray contentType;    // its Content-Type header
    QUrl finalUrl;             // the address the final answer came from, without user information
    int redirects = 0;         // redirects followed
    bool credentialsSent = false;  // the credentials went out with some request
    QString detail;            // the network library's reason, when it gave one

    bool ok() const { return failure == Failure::None; }

    // Readable reason in the current language; empty when ok().
    QString message() const;
};

Q_DECLARE_METATYPE(HttpResult)
