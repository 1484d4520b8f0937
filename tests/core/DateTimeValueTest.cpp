// The stored date-time value: days since 30 December 1899, exact to the millisecond.
#include "core/DateTimeValue.h"
#include "core/tables/TimingCalendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

TEST(DateTimeValue, KnownValues)
{
    struct Case {
        double days;
        QDate date;
        QTime time;
    };
    const Case cases[] = {
        {0.0, QDate(1899, 12, 30), QTime(0, 0)},
        {1.0, QDate(1899, 12, 31), QTime(0, 0)},
        {2.25, QDate(1900, 1, 1), QTime(6, 0)},
        {-1.25, QDate(1899, 12, 29), QTime(6, 0)},  // before the epoch the fraction's magnitude is the time
        {-1.0, QDate(1899, 12, 29), QTime(0, 0)},
        {45658.75, QDate(2025, 1, 1), QTime(18, 0)},
        {-693593.0, QDate(1, 1, 1), QTime(0, 0)},
        {2958465.0, QDate(9999, 12, 31), QTime(0, 0)},
    };
    for (const Case& c : cases) {
        const DateTimeValue value = DateTimeValue::fromDays(c.days);
        ASSERT_TRUE(value.isValid()) << c.days;
        EXPECT_EQ(value.date(), c.date) << c.days;
        EXPECT_EQ(value.time(), c.time) << c.days;
        EXPECT_EQ(DateTimeValue(c.date, c.time).toDays(), c.days);
    }
}

TEST(DateTimeValue, TimesRoundToTheNearestMillisecond)
{
    // 07:30:15 as a fraction of a day is not exact in binary; truncation would give 07:30:14.999.
    const double stored = 45000.0 + (7 * 3600 + 30 * 60 + 15) / 86400.0;
    EXPECT_EQ(DateTimeValue::fromDays(stored).time(), QTime(7, 30, 15));
    EXPECT_EQ(DateTimeValue::fromDays(std::nextafter(stored, 0.0)).time(), QTime(7, 30, 15));
    EXPECT_EQ(DateTimeValue::fromDays(0.5 / 86400000.0 * 0.9).time(), QTime(0, 0));
    // Just short of midnight rounds into the next day.
    const DateTimeValue late = DateTimeValue::fromDays(44999.0 + (86400000.0 - 0.2) / 86400000.0);
    EXPECT_EQ(late.date(), QDate(2023, 3, 15));
    EXPECT_EQ(late.time(), QTime(0, 0));
    // Before the epoch too: 29 December 23:59:59.9998 is 30 December 00:00.
    const DateTimeValue early = DateTimeValue::fromDays(-1.0 - (86400000.0 - 0.2) / 86400000.0);
    EXPECT_EQ(early.date(), QDate(1899, 12, 30));
    EXPECT_EQ(early.time(), QTime(0, 0));
}

TEST(DateTimeValue, EveryMillisecondSurvivesTheRoundTrip)
{
    std::mt19937 random(20240621);
    std::uniform_int_distribution<qint64> day(-693593, 2958465);
    std::uniform_int_distribution<int> ms(0, 86399999);
    for (int i = 0; i < 20000; ++i) {
        const QDate date = DateTimeValue::epoch().addDays(day(random));
        const QTime time = QTime::fromMSecsSinceStartOfDay(i < 10 ? 86399999 - i : ms(random));
        const DateTimeValue value(date, time);
        const DateTimeValue back = DateTimeValue::fromDays(value.toDays());
        ASSERT_EQ(back, value) << date.toString(Qt::ISODate).toStdString() << " "
                               << time.toString(Qt::ISODateWithMs).toStdString();
    }
}

TEST(DateTimeValue, UnreadableValuesAreInvalid)
{
    const double unreadable[] = {
        std::numeric_limits<double>::quiet_NaN(),
        std::bit_cast<double>(~std::uint64_t{0}),  // a free table slot's eight 0xFF bytes
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        -693594.0,  // before 1 January 0001
        2958466.0,  // after 31 December 9999
        1e300,
    };
    for (double days : unreadable)
        EXPECT_FALSE(DateTimeValue::fromDays(days).isValid()) << days;
    EXPECT_TRUE(std::isnan(DateTimeValue().toDays()));
}

// The month calendar: Sunday first, the weeks in rows 1 to 6.
TEST(TimingCalendar, DaysStandInTheirWeekdayColumns)
{
    using TimingCalendar::Cell;
    // March 2025 begins on a Saturday and has 31 days: the 31st is row 6's Monday.
    EXPECT_EQ(TimingCalendar::firstWeekday(2025, 3), 7);
    EXPECT_EQ(TimingCalendar::cellOfDay(2025, 3, 1), (Cell{1, 6}));
    EXPECT_EQ(TimingCalendar::cellOfDay(2025, 3, 2), (Cell{2, 0}));
    EXPECT_EQ(TimingCalendar::cellOfDay(2025, 3, 31), (Cell{6, 1}));
    EXPECT_EQ(TimingCalendar::dayInCell(2025, 3, 6, 1), 31);
    EXPECT_EQ(TimingCalendar::dayInCell(2025, 3, 6, 2), 0);  // after the last day
    EXPECT_EQ(TimingCalendar::dayInCell(2025, 3, 1, 5), 0);  // before the 1st
    EXPECT_EQ(TimingCalendar::dayInCell(2025, 3, 0, 6), 0);  // the header row
    // June 2025 begins on a Sunday.
    EXPECT_EQ(TimingCalendar::firstWeekday(2025, 6), 1);
    EXPECT_EQ(TimingCalendar::cellOfDay(2025, 6, 1), (Cell{1, 0}));
    // February has 29 days in a leap year only.
    EXPECT_EQ(TimingCalendar::dayInCell(2024, 2, 5, 4), 29);
    EXPECT_EQ(TimingCalendar::cellOfDay(2025, 2, 29), Cell{});
    EXPECT_EQ(TimingCalendar::firstWeekday(2025, 13), 0);
    // Every day of every month of a year lands in one cell and reads back.
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= QDate(2024, month, 1).daysInMonth(); ++day) {
            const Cell cell = TimingCalendar::cellOfDay(2024, month, day);
            ASSERT_GE(cell.row, 1);
            ASSERT_LE(cell.row, 6);
            EXPECT_EQ(cell.column, QDate(2024, month, day).dayOfWeek() % 7);
            EXPECT_EQ(TimingCalendar::dayInCell(2024, month, cell.row, cell.column), day);
        }
}
