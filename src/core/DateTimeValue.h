#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// The date-time value the timing table stores: a double counting days since
// 30 December 1899, the fraction being the time of day. For dates before that day
// the value is negative and the magnitude of the fraction is the time of day
// (-1.25 is 29 December 1899, 06:00). Both directions are exact to the millisecond:
// decoding rounds to the nearest millisecond, so 07:30:15 stays 07:30:15.
//
// The value is a plain calendar date and wall-clock time with no time zone, so a
// time that a daylight-saving change skips locally is still representable.
class DateTimeValue {
public:
    static constexpr qint64 kMsPerDay = 86'400'000;

    // The invalid value.
    DateTimeValue() = default;
    // The given calendar date at the given time of day (midnight by default).
    explicit DateTimeValue(QDate date, QTime time = QTime(0, 0));

    // Decodes a stored value; invalid for NaN, infinities and dates outside the
    // years 1 to 9999.
    static DateTimeValue fromDays(double days);
    // The current local date and time.
    static DateTimeValue now();
    // 30 December 1899, day 0.
    static QDate epoch() { return QDate(1899, 12, 30); }

    bool isValid() const { return date_.isValid() && time_.isValid(); }
    QDate date() const { return date_; }
    QTime time() const { return time_; }

    // The stored form; NaN for the invalid value.
    double toDays() const;

    bool operator==(const DateTimeValue&) const = default;

private:
    QDate date_;
    QTime time_;
};
