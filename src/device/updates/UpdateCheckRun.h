#pragma once

#include "device/transport/HttpRequest.h"
#include "device/transport/HttpResult.h"
#include "device/updates/UpdateProduct.h"

#include <QString>
#include <array>
#include <functional>

// What the update check hands to the user-interface thread, in order.
struct UpdateNotice {
    enum class Kind {
        Status,        // a status line: statusKey
        NoConnection,  // the probe failed; nothing was compared
        Finished,      // pending and serverAnswered hold the results
    };

    Kind kind = Kind::Status;
    QString statusKey;                                // Spanish; translated when shown
    std::array<bool, UpdateProduct::Count> pending{}; // per product: the server's text differs
    bool serverAnswered = false;                      // at least one version text arrived
};

// Where and how the check looks.
struct UpdateCheckConfig {
    QString server;        // host[:port] of the update server
    QString probeUrl;      // fetched first to see whether the network is there; empty = no probe
    QString updateFolder;  // the application's "Update" folder, holding the version copies
    int probeTimeoutMs = 5000;
    int connectTimeoutMs = 5000;
    int stallTimeoutMs = 30000;
};

// One GET; HttpFetcher::fetch with the caller's cancel flag in the program.
using HttpGet = std::function<HttpResult(const HttpRequest&)>;
using UpdateNoticeSink = std::function<void(const UpdateNotice&)>;

// The update check, blocking (a worker runs it): the probe, then each
// product's version text compared with its local copy. A product whose request
// fails counts as not pending. Ends with NoConnection or Finished.
void runUpdateCheck(const UpdateCheckConfig& config, const HttpGet& get, const UpdateNoticeSink& sink);

// The probe on its own: true when an answer of any kind came from the address.
bool probeConnection(const QString& probeUrl, int timeoutMs, const HttpGet& get);
