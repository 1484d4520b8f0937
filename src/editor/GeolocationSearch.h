#pragma once

#include "device/HttpRequest.h"
#include "device/HttpResult.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct ProjectState;

// The rules of the geolocation window: the search request to the location
// service, the reading of its answer, and the coordinates typed by hand.
class GeolocationSearch {
public:
    static constexpr int kDefaultPort = 8080;
    static constexpr int kConnectTimeoutMs = 5000;
    static constexpr int kTotalTimeoutMs = 10000;
    static constexpr qint64 kMaxAnswerBytes = 4096;

    struct Coordinates {
        double latitude = 0;
        double longitude = 0;
    };

    // The service's address for a place name: the host of the settings (port
    // 8080 unless it names one) and the name as one percent-encoded query value.
    static QString searchUrl(const QString& host, const QString& place);
    // The GET with its headers and limits (5 s to connect, 10 s in all, 4 KiB answer).
    static HttpRequest searchRequest(const QString& host, const QString& place,
                                     int totalTimeoutMs = kTotalTimeoutMs);

    // The answer "lat,lon": two finite decimals, latitude within ±90 and
    // longitude within ±180; nothing for anything else.
    static std::optional<Coordinates> parseAnswer(const QByteArray& body);

    // Stores a search's outcome for `place`. Empty text when the location was
    // stored (the project is then marked modified); otherwise the translated
    // reason, and nothing changed.
    static QString applyResult(ProjectState& state, const QString& place, const HttpResult& result);

    // A coordinate typed by hand: a decimal with "." or "," within ±limit.
    static std::optional<double> parseTyped(const QString& text, double limit);
    // The text a coordinate is shown with (six decimals, ".").
    static QString formatCoordinate(double value);
};
