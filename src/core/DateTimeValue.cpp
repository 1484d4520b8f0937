#include "core/DateTimeValue.h"

#include <cmath>
#include <limits>

namespace {

// Day numbers of 1 January 0001 and 31 December 9999 relative to the epoch.
constexpr double kFirstDay = -693593.0;
constexpr double kLastDay = 2958465.0;

}  // namespace

DateTimeValue::DateTimeValue(QDate date, QTime time) : date_(date), time_(time) {}

DateTimeValue DateTimeValue::fromDays(double days)
{
    if (!std::isfinite(days) || days <= kFirstDay - 1.0 || days >= kLastDay + 1.0)
        return DateTimeValue();
    // The whole part is the day, the magnitude of the rest the time of day. Taking
    // the difference is exact in binary floating point, so only one rounding remains.
    const double whole = std::trunc(days);
    const double fraction = std::fabs(days - whole);
    qint64 ms = std::llround(fraction * static_cast<double>(kMsPerDay));
    qint64 day = static_cast<qint64>(whole);
    if (ms >= kMsPerDay) {  // rounding reached the next midnight
        ms -= kMsPerDay;
        ++day;
    }
    const QDate date = epoch().addDays(day);
    if (date.year() < 1 || date.year() > 9999)
        return DateTimeValue();
    return DateTimeValue(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

DateTimeValue DateTimeValue::now()
{
    const QDateTime current = QDateTime::currentDateTime();
    return DateTimeValue(current.date(), current.time());
}

double DateTimeValue::toDays() const
{
    if (!isValid())
        return std::numeric_limits<double>::quiet_NaN();
    const double day = static_cast<double>(epoch().daysTo(date_));
    const double fraction =
        static_cast<double>(time_.msecsSinceStartOfDay()) / static_cast<double>(kMsPerDay);
    return day < 0 ? day - fraction : day + fraction;
}
