#pragma once

#include "core/RuleOutcome.h"
#include "device/transport/HttpRequest.h"
#include "device/transport/HttpResult.h"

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

    // The answer "lat,lon": each side is read up to the first character that
    // does not fit a decimal (exponent included), so "40.4,-3.7<br>" reads;
    // latitude within ±90, longitude within ±180. Nothing when there is no
    // comma or a side does not start with a number in its range.
    static std::optional<Coordinates> parseAnswer(const QByteArray& body);

    // Stores a search's outcome for `place` (the project is then marked
    // modified); refused with the translated reason, nothing changed.
    static RuleOutcome applyResult(ProjectState& state, const QString& place, const HttpResult& result);
    // Why a search's outcome stores nothing, composed in the current language;
    // empty when it gives coordinates. A window that keeps the outcome shows
    // the reason again in another language through this.
    static QString refusalReason(const HttpResult& result);

    // A coordinate typed by hand: a decimal with "." or "," within ±limit.
    static std::optional<double> parseTyped(const QString& text, double limit);

    enum class Coordinate { Latitude, Longitude };
    // A coordinate's text after each change the user made: a text that reads
    // is stored (the project is marked modified when the value changes). A
    // refused text stores nothing of its own: the coordinate goes back to
    // `beforeTyping`, what it held when the typing began, so that an accepted
    // prefix ("9" on the way to "95") does not stay. False when refused.
    static bool applyTyped(ProjectState& state, Coordinate which, const QString& text, double beforeTyping);
    // The text a coordinate is shown with (six decimals, ".").
    static QString formatCoordinate(double value);
};
