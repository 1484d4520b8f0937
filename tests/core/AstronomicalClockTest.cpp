// Sunrise and sunset at the project's location, in a time zone the test pins.
//
// Reference times: the NOAA solar calculator's method (upper limb with refraction,
// 0.833 degrees below the horizon), checked against published tables where quoted:
// sunrise-sunset.net for Madrid in October 2026 (both sides of the change from summer
// time), the South Australian government's USNO-based times for Adelaide on
// 21 June 2010, and whattime.city's monthly table for Sydney.
#include "core/AstronomicalClock.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct Place {
    const char* name;
    double latitude;
    double longitude;
    const char* zone;
};

const Place kMadrid{"Madrid", 40.4168, -3.7038, "Europe/Madrid"};
const Place kLondon{"London", 51.5074, -0.1278, "Europe/London"};
const Place kNewYork{"New York", 40.7128, -74.0060, "America/New_York"};
const Place kSydney{"Sydney", -33.8688, 151.2093, "Australia/Sydney"};
const Place kAdelaide{"Adelaide", -34.9333, 138.6, "Australia/Adelaide"};  // UTC+9:30, +10:30 in summer
const Place kDelhi{"Delhi", 28.6139, 77.2090, "Asia/Kolkata"};            // UTC+5:30
const Place kTromso{"Tromso", 69.6492, 18.9553, "Europe/Oslo"};
const Place kMcMurdo{"McMurdo", -77.8463, 166.6863, "Antarctica/McMurdo"};

AstronomicalClock clockAt(const Place& place)
{
    const QTimeZone zone(place.zone);
    EXPECT_TRUE(zone.isValid()) << place.zone << " missing: install tzdata";
    return AstronomicalClock(place.latitude, place.longitude, zone);
}

int minutesOf(const DateTimeValue& value)
{
    return value.time().hour() * 60 + value.time().minute();
}

const DateTimeValue kNoOffset(DateTimeValue::epoch(), QTime(0, 0));

}  // namespace

TEST(AstronomicalClock, MatchesTheAlmanacWithinTwoMinutes)
{
    struct Case {
        Place place;
        QDate date;
        QTime sunrise;  // local clock time
        QTime sunset;
    };
    const Case cases[] = {
        {kMadrid, QDate(2026, 10, 21), QTime(8, 32), QTime(19, 26)},
        {kMadrid, QDate(2026, 10, 24), QTime(8, 35), QTime(19, 22)},  // last day of summer time
        {kMadrid, QDate(2026, 10, 25), QTime(7, 36), QTime(18, 21)},  // first day of winter time
        {kMadrid, QDate(2026, 1, 1), QTime(8, 38), QTime(17, 58)},
        {kLondon, QDate(2024, 6, 21), QTime(4, 43), QTime(21, 21)},
        {kLondon, QDate(2024, 12, 21), QTime(8, 4), QTime(15, 53)},
        {kNewYork, QDate(2024, 6, 21), QTime(5, 25), QTime(20, 31)},
        {kSydney, QDate(2026, 1, 1), QTime(5, 48), QTime(20, 9)},
        {kSydney, QDate(2026, 6, 1), QTime(6, 51), QTime(16, 54)},
        {kAdelaide, QDate(2010, 6, 21), QTime(7, 23), QTime(17, 11)},
        {kAdelaide, QDate(2024, 12, 21), QTime(5, 58), QTime(20, 29)},
        {kDelhi, QDate(2024, 6, 21), QTime(5, 24), QTime(19, 22)},
    };
    for (const Case& c : cases) {
        const AstronomicalClock clock = clockAt(c.place);
        const DateTimeValue day(c.date, QTime(15, 45));  // the time of day of the date is ignored
        const DateTimeValue rise = clock.sunriseTime(day, kNoOffset, true);
        const DateTimeValue set = clock.sunsetTime(day, kNoOffset, true);
        EXPECT_EQ(rise.date(), c.date);
        EXPECT_EQ(set.date(), c.date);
        EXPECT_EQ(rise.time().second(), 0);
        const int wantRise = c.sunrise.hour() * 60 + c.sunrise.minute();
        const int wantSet = c.sunset.hour() * 60 + c.sunset.minute();
        EXPECT_LE(std::abs(minutesOf(rise) - wantRise), 2)
            << c.place.name << " " << c.date.toString(Qt::ISODate).toStdString() << " sunrise "
            << rise.time().toString().toStdString();
        EXPECT_LE(std::abs(minutesOf(set) - wantSet), 2)
            << c.place.name << " " << c.date.toString(Qt::ISODate).toStdString() << " sunset "
            << set.time().toString().toStdString();
    }
}

TEST(AstronomicalClock, OffsetsMoveTheTimeAndSecondsAreIgnored)
{
    const AstronomicalClock clock = clockAt(kMadrid);
    const DateTimeValue day(QDate(2026, 10, 21));
    const int sunrise = minutesOf(clock.sunriseTime(day, kNoOffset, true));
    const DateTimeValue offset(QDate(2020, 5, 5), QTime(1, 20, 59));
    EXPECT_EQ(minutesOf(clock.sunriseTime(day, offset, true)), sunrise + 80);
    // Truncation toward zero may land one minute apart from the plain time shifted.
    EXPECT_NEAR(minutesOf(clock.sunriseTime(day, offset, false)), sunrise - 80, 1);
}

TEST(AstronomicalClock, ResultsAreHeldWithinTheDay)
{
    const AstronomicalClock clock = clockAt(kMadrid);
    const DateTimeValue midsummer(QDate(2024, 6, 21));
    // Sunset about 21:48: plus four hours would pass midnight.
    const DateTimeValue late = clock.sunsetTime(midsummer, DateTimeValue(QDate(1899, 12, 30), QTime(4, 0)), true);
    EXPECT_EQ(late.date(), QDate(2024, 6, 21));
    EXPECT_EQ(late.time(), QTime(23, 59));
    // Sunrise about 06:45: minus seven hours would fall before midnight.
    const DateTimeValue early = clock.sunriseTime(midsummer, DateTimeValue(QDate(1899, 12, 30), QTime(7, 0)), false);
    EXPECT_EQ(early.date(), QDate(2024, 6, 21));
    EXPECT_EQ(early.time(), QTime(0, 0));
    // And the other way round: sunset minus a day's worth, sunrise plus a day's worth.
    EXPECT_EQ(clock.sunsetTime(midsummer, DateTimeValue(QDate(1899, 12, 30), QTime(23, 59)), false).time(), QTime(0, 0));
    EXPECT_EQ(clock.sunriseTime(midsummer, DateTimeValue(QDate(1899, 12, 30), QTime(23, 59)), true).time(), QTime(23, 59));
}

// Where the sun does not set, sunrise and sunset are solar noon -/+ 12 hours held within
// the day; where it does not rise, both are solar noon (NOAA: Tromso 11:42 CET on
// 21 December 2024 and 12:46 CEST on 21 June; McMurdo 12:55 NZST on 21 June and 13:51
// NZDT on 21 December).
TEST(AstronomicalClock, PolarDayAndNight)
{
    struct Case {
        Place place;
        QDate date;
        QTime sunrise;
        QTime sunset;
    };
    const Case cases[] = {
        {kTromso, QDate(2024, 12, 21), QTime(11, 42), QTime(11, 42)},
        {kTromso, QDate(2024, 6, 21), QTime(0, 46), QTime(23, 59)},
        {kMcMurdo, QDate(2024, 6, 21), QTime(12, 55), QTime(12, 55)},
        {kMcMurdo, QDate(2024, 12, 21), QTime(1, 51), QTime(23, 59)},
    };
    for (const Case& c : cases) {
        const AstronomicalClock clock = clockAt(c.place);
        const DateTimeValue rise = clock.sunriseTime(DateTimeValue(c.date), kNoOffset, true);
        const DateTimeValue set = clock.sunsetTime(DateTimeValue(c.date), kNoOffset, true);
        ASSERT_TRUE(rise.isValid() && set.isValid());
        EXPECT_LE(std::abs(minutesOf(rise) - (c.sunrise.hour() * 60 + c.sunrise.minute())), 2)
            << c.place.name << " " << rise.time().toString().toStdString();
        EXPECT_LE(std::abs(minutesOf(set) - (c.sunset.hour() * 60 + c.sunset.minute())), 2)
            << c.place.name << " " << set.time().toString().toStdString();
    }
    const SunriseSunset night = AstronomicalClock::sunriset(2024, 12, 21, kTromso.longitude, kTromso.latitude,
                                                            AstronomicalClock::kSunAltitude, true);
    EXPECT_EQ(night.kind, SunriseSunset::AlwaysBelow);
    EXPECT_EQ(night.rise, night.set);
    const SunriseSunset day = AstronomicalClock::sunriset(2024, 6, 21, kTromso.longitude, kTromso.latitude,
                                                          AstronomicalClock::kSunAltitude, true);
    EXPECT_EQ(day.kind, SunriseSunset::AlwaysAbove);
    EXPECT_DOUBLE_EQ(day.set - day.rise, 24.0);
}

TEST(AstronomicalClock, ZoneOffsetFollowsTheDate)
{
    const QTimeZone madrid("Europe/Madrid");
    const QTimeZone kolkata("Asia/Kolkata");
    const QTimeZone sydney("Australia/Sydney");
    const auto at = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(12, 0), QTimeZone::utc()); };
    EXPECT_EQ(AstronomicalClock::utcOffsetHours(madrid, at(2024, 1, 15)), 1.0);
    EXPECT_EQ(AstronomicalClock::utcOffsetHours(madrid, at(2024, 7, 15)), 2.0);
    EXPECT_EQ(AstronomicalClock::utcOffsetHours(kolkata, at(2024, 7, 15)), 5.5);
    EXPECT_EQ(AstronomicalClock::utcOffsetHours(sydney, at(2024, 1, 15)), 11.0);
    EXPECT_EQ(AstronomicalClock::utcOffsetHours(sydney, at(2024, 7, 15)), 10.0);
    EXPECT_EQ(AstronomicalClock::utcOffsetHours(QTimeZone(), at(2024, 7, 15)), 0.0);
}

TEST(AstronomicalClock, UnusableInputGivesAValidTimeOrNothing)
{
    const AstronomicalClock clock(std::nan(""), 0.0, QTimeZone::utc());
    const DateTimeValue result = clock.sunriseTime(DateTimeValue(QDate(2024, 6, 21)), kNoOffset, true);
    EXPECT_TRUE(result.isValid());
    EXPECT_FALSE(clockAt(kMadrid).sunsetTime(DateTimeValue(), kNoOffset, true).isValid());
}
