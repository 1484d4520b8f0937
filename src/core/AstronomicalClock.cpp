#include "core/AstronomicalClock.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kRadians = std::numbers::pi / 180.0;

double sind(double x) { return std::sin(x * kRadians); }
double cosd(double x) { return std::cos(x * kRadians); }
double atan2d(double y, double x) { return kDegrees * std::atan2(y, x); }
double acosd(double x) { return kDegrees * std::acos(x); }

// An angle reduced to 0 <= x < 360.
double revolution(double x) { return x - 360.0 * std::floor(x / 360.0); }
// An angle reduced to -180 <= x < 180.
double rev180(double x) { return x - 360.0 * std::floor(x / 360.0 + 0.5); }

// Greenwich mean sidereal time at 0h UT, in degrees.
// (The constants fold in the sun's mean longitude, 180 + 356.0470 + 282.9404 degrees.)
double gmst0(double d) { return revolution(818.9874 + 0.985647352 * d); }

struct SunPosition {
    double rightAscension;  // degrees
    double declination;     // degrees
    double distance;        // astronomical units
};

// The sun's apparent position at d days since 2000 January 0.0 UT.
SunPosition sunPosition(double d)
{
    const double meanAnomaly = revolution(356.0470 + 0.9856002585 * d);
    const double perihelion = 282.9404 + 4.70935e-5 * d;
    const double e = 0.016709 - 1.151e-9 * d;
    const double eccentric =
        meanAnomaly + e * kDegrees * sind(meanAnomaly) * (1.0 + e * cosd(meanAnomaly));
    const double x = cosd(eccentric) - e;
    const double y = std::sqrt(1.0 - e * e) * sind(eccentric);
    const double distance = std::sqrt(x * x + y * y);
    double trueLongitude = atan2d(y, x) + perihelion;
    if (trueLongitude >= 360.0)
        trueLongitude -= 360.0;

    // Ecliptic to equatorial coordinates.
    const double obliquity = 23.4393 - 3.563e-7 * d;
    const double ex = distance * cosd(trueLongitude);
    const double ey = distance * sind(trueLongitude);
    const double qy = ey * cosd(obliquity);
    const double qz = ey * sind(obliquity);
    return {atan2d(qy, ex), atan2d(qz, std::sqrt(ex * ex + qy * qy)), distance};
}

}  // namespace

AstronomicalClock::AstronomicalClock(double latitude, double longitude, QTimeZone zone)
    : latitude_(latitude), longitude_(longitude), zone_(std::move(zone))
{
}

SunriseSunset AstronomicalClock::sunriset(int year, int month, int day, double longitude, double latitude,
                                          double altitude, bool upperLimb)
{
    // Days since 2000 January 0.0 in integer arithmetic, then local noon of that day.
    const long days = 367L * year - (7L * (year + (month + 9) / 12)) / 4 + (275L * month) / 9 + day - 730530L;
    const double d = static_cast<double>(days) + 0.5 - longitude / 360.0;

    const double siderealTime = revolution(gmst0(d) + 180.0 + longitude);
    const SunPosition sun = sunPosition(d);
    const double noon = 12.0 - rev180(siderealTime - sun.rightAscension) / 15.0;

    if (upperLimb)
        altitude -= 0.2666 / sun.distance;  // the sun's apparent radius

    const double cosHourAngle =
        (sind(altitude) - sind(latitude) * sind(sun.declination)) / (cosd(latitude) * cosd(sun.declination));
    SunriseSunset result;
    double halfArc;  // hours
    if (cosHourAngle >= 1.0) {
        result.kind = SunriseSunset::AlwaysBelow;
        halfArc = 0.0;
    } else if (cosHourAngle <= -1.0) {
        result.kind = SunriseSunset::AlwaysAbove;
        halfArc = 12.0;
    } else {
        halfArc = acosd(cosHourAngle) / 15.0;
    }
    result.rise = noon - halfArc;
    result.set = noon + halfArc;
    return result;
}

double AstronomicalClock::utcOffsetHours(const QTimeZone& zone, const QDateTime& instant)
{
    if (!zone.isValid())
        return 0.0;
    return zone.offsetFromUtc(instant) / 3600.0;
}

DateTimeValue AstronomicalClock::sunriseTime(const DateTimeValue& date, const DateTimeValue& offset,
                                             bool plus) const
{
    return shiftedSunTime(date, offset, plus, false);
}

DateTimeValue AstronomicalClock::sunsetTime(const DateTimeValue& date, const DateTimeValue& offset,
                                            bool plus) const
{
    return shiftedSunTime(date, offset, plus, true);
}

DateTimeValue AstronomicalClock::shiftedSunTime(const DateTimeValue& date, const DateTimeValue& offset,
                                                bool plus, bool sunset) const
{
    if (!date.isValid())
        return DateTimeValue();
    const QDate day = date.date();
    const SunriseSunset sun =
        sunriset(day.year(), day.month(), day.day(), longitude_, latitude_, kSunAltitude, true);
    const double utcHours = sunset ? sun.set : sun.rise;

    // The zone's offset as it stands at the sun event itself, so a date in summer
    // time shows summer time.
    double zoneHours = 0.0;
    if (std::isfinite(utcHours)) {
        const QDateTime instant = QDateTime(day, QTime(0, 0), QTimeZone::utc())
                                      .addMSecs(static_cast<qint64>(std::llround(utcHours * 3'600'000.0)));
        zoneHours = utcOffsetHours(zone_, instant);
    }

    const QTime shift = offset.isValid() ? offset.time() : QTime(0, 0);
    const double h = shift.hour();
    const double m = shift.minute();
    double minutes = plus ? (zoneHours + utcHours + h) * 60.0 + m : (zoneHours + utcHours - h) * 60.0 - m;
    minutes = std::trunc(minutes);
    // Held within the day; a location that gives no number at all shows midnight.
    if (!std::isfinite(minutes))
        minutes = 0.0;
    const int clamped = static_cast<int>(std::clamp(minutes, 0.0, 1439.0));
    return DateTimeValue(day, QTime(clamped / 60, clamped % 60));
}
