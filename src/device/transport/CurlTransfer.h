#pragma once

#include <QByteArray>
#include <QString>
#include <curl/curl.h>
#include <functional>

// The libcurl groundwork that the FTP client and the HTTP fetcher share: the
// library started once, one transfer driven to its end in small steps, and
// the library's own words for a failed transfer.
namespace CurlTransfer {

// Longest wait between two looks at the stop condition and the transfer.
constexpr int PollIntervalMs = 10;

// Starts libcurl once per process, whichever thread asks first.
void initialiseOnce();

// How a transfer driven by run() ended.
enum class End {
    Finished,    // libcurl ended it; its code says how
    Stopped,     // the caller's stop condition held before the end
    NotStarted,  // the handle could not join the multi handle
};

struct Outcome {
    End end = End::Finished;
    // The transfer's result; CURLE_ABORTED_BY_CALLBACK when stopped and
    // CURLE_FAILED_INIT when not started.
    CURLcode code = CURLE_OK;
};

// Drives `easy` through `multi` rather than curl_easy_perform, whose fixed
// one-second poll stalls passive data connections now and then. `stop` is
// asked before every step, at least every PollIntervalMs, and ends the
// transfer at once when it answers true. The handle leaves `multi` at the
// end, which keeps a finished connection for the next transfer and closes
// one that was cut short.
Outcome run(CURLM* multi, CURL* easy, const std::function<bool()>& stop);

// The library's text for a failed transfer: what it wrote into the error
// buffer, or the general text of `code` when the buffer stayed empty.
QString errorText(const QByteArray& errorBuffer, CURLcode code);

}  // namespace CurlTransfer
