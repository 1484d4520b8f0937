#pragma once

#include "core/DateTimeValue.h"

#include <QDateTime>
#include <QTimeZone>

// Sunrise and sunset in UTC hours of one day, and whether the sun crosses the
// horizon at all that day.
struct SunriseSunset {
    enum Kind { Normal = 0, AlwaysAbove = 1, AlwaysBelow = -1 };
    double rise = 0.0;  // hours UTC; may lie outside 0-24
    double set = 0.0;
    Kind kind = Normal;
};

// The sunrise and sunset clock of the project's location. The times it gives are
// local wall-clock times of the injected time zone as it stands on the day asked
// for, daylight saving included, and always a valid time of day.
class AstronomicalClock {
public:
    // The altitude of the upper limb of the sun's disc at sunrise and sunset, degrees.
    static constexpr double kSunAltitude = -35.0 / 60.0;

    // Latitude and longitude in degrees (north and east positive).
    AstronomicalClock(double latitude, double longitude, QTimeZone zone);

    // Paul Schlyter's public-domain sunrise and sunset algorithm: the times of the
    // given day in UTC hours at which the sun's centre (or, with `upperLimb`, its
    // upper edge) stands at `altitude` degrees. On a day when the sun never sets the
    // two times are solar noon -/+ 12 hours; when it never rises both are solar noon.
    static SunriseSunset sunriset(int year, int month, int day, double longitude, double latitude,
                                  double altitude, bool upperLimb);

    // The zone's offset from UTC in hours at the given instant, east positive,
    // daylight saving included; 0 for an invalid zone.
    static double utcOffsetHours(const QTimeZone& zone, const QDateTime& instant);

    // The sunrise of the date's day, moved later (plus) or earlier by the offset's
    // hours and minutes (its seconds are ignored), on the minute, held within 00:00
    // and 23:59 of that day. Invalid only for an invalid date.
    DateTimeValue sunriseTime(const DateTimeValue& date, const DateTimeValue& offset, bool plus) const;
    // The same for the sunset.
    DateTimeValue sunsetTime(const DateTimeValue& date, const DateTimeValue& offset, bool plus) const;

    double latitude() const { return latitude_; }
    double longitude() const { return longitude_; }
    const QTimeZone& zone() const { return zone_; }

private:
    DateTimeValue shiftedSunTime(const DateTimeValue& date, const DateTimeValue& offset, bool plus,
                                 bool sunset) const;

    double latitude_;
    double longitude_;
    QTimeZone zone_;
};
