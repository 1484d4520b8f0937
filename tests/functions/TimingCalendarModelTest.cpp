/*
 * Tests the timing calendar, a month grid whose row 0 holds the weekday headers and whose rows 1
 * to 6 hold the days, with columns running from Sunday (0) to Saturday (6). The model is built
 * from a function that returns today's date, and its year is the one shown. It opens on December
 * here and moves one month at a time with previousMonth and nextMonth. chooseCell picks a day and
 * cell renders a cell's text, ink and flags. The fixture drives the same model through
 * TimingsController, whose cell adds the selected timing's entry for each day.
 */
#include "functions/TimingCalendarModel.h"

#include "core/DateTimeValue.h"
#include "core/ProjectState.h"
#include "core/tables/MacroTable.h"
#include "core/tables/TimingEventText.h"
#include "core/tables/TimingTable.h"
#include "functions/TimingsController.h"

#include <gtest/gtest.h>

namespace {

// Moves the calendar to `month` with its arrows.
void showMonth(TimingCalendarModel& calendar, int month)
{
    // Each arrow moves the month by one toward the target, so at most one of the two loops runs.
    while (calendar.month() > month)
        calendar.previousMonth();
    while (calendar.month() < month)
        calendar.nextMonth();
}

TEST(TimingCalendar, ThirtyOneDaysFromASaturdayFillTheSixthRow)
{
    TimingCalendarModel calendar([] { return QDate(2026, 3, 10); });
    EXPECT_EQ(calendar.month(), 12);
    // August 2026 starts on a Saturday, so the 1st sits in row 1, column 6 and column 5 before it
    // is empty (0). Rows 2 to 5 then hold the 2nd to the 29th, which leaves the 30th and 31st in
    // row 6, columns 0 and 1.
    showMonth(calendar, 8);  // August 2026 begins on a Saturday
    EXPECT_EQ(calendar.dayInCell(1, 6), 1);
    EXPECT_EQ(calendar.dayInCell(1, 5), 0);
    EXPECT_EQ(calendar.dayInCell(6, 0), 30);
    EXPECT_EQ(calendar.dayInCell(6, 1), 31);
    EXPECT_EQ(calendar.dayInCell(6, 2), 0);
    // The header row holds no day, so dayInCell gives 0 there as well.
    EXPECT_EQ(calendar.dayInCell(0, 3), 0);

    // A clock at latitude 0, longitude 0 in UTC, with no timing passed, so the cells carry only
    // their day text and colours.
    const AstronomicalClock clock(0, 0, QTimeZone::utc());
    const TimingCalendarModel::Cell header = calendar.cell(0, 0, nullptr, false, clock);
    EXPECT_TRUE(header.header);
    EXPECT_EQ(header.day, QStringLiteral("Dom"));
    // Sunday's header is drawn in red, and Saturday's days in blue, as the 1st in column 6 shows
    // next.
    EXPECT_EQ(header.ink, TimingCalendarModel::Ink::Red);
    EXPECT_EQ(calendar.cell(6, 1, nullptr, false, clock).day, QStringLiteral("31"));
    EXPECT_EQ(calendar.cell(1, 6, nullptr, false, clock).ink, TimingCalendarModel::Ink::Blue);
    EXPECT_TRUE(calendar.cell(6, 2, nullptr, false, clock).day.isEmpty());
    EXPECT_EQ(calendar.monthTitle(), QStringLiteral("Agosto"));
}

TEST(TimingCalendar, FebruaryOfALeapYear)
{
    // The year of the injected today picks the February shown: 2028 is a leap year with 29 days,
    // and 2027 has 28.
    for (const auto& [year, days] : {std::pair{2028, 29}, std::pair{2027, 28}}) {
        TimingCalendarModel calendar([year = year] { return QDate(year, 6, 1); });
        showMonth(calendar, 2);
        int last = 0;
        // The largest day number anywhere in rows 1 to 6 is the month's length.
        for (int row = 1; row < 7; ++row)
            for (int column = 0; column < 7; ++column)
                last = std::max(last, calendar.dayInCell(row, column));
        EXPECT_EQ(last, days) << year;
    }
}

// The arrows do not wrap: nextMonth on December stays on December, and previousMonth on January
// stays on January.
TEST(TimingCalendar, ArrowsStopAtTheEndsOfTheYear)
{
    TimingCalendarModel calendar([] { return QDate(2026, 3, 10); });
    calendar.nextMonth();
    EXPECT_EQ(calendar.month(), 12);
    showMonth(calendar, 1);
    calendar.previousMonth();
    EXPECT_EQ(calendar.month(), 1);
}

TEST(TimingCalendar, ChosenDayIsHighlightedOnlyInItsMonth)
{
    TimingCalendarModel calendar([] { return QDate(2026, 3, 10); });
    const AstronomicalClock clock(0, 0, QTimeZone::utc());
    // With no day chosen, chosenDay is empty and eventDate falls back to 30 December 1899.
    EXPECT_FALSE(calendar.chosenDay());
    EXPECT_EQ(calendar.eventDate(), QDate(1899, 12, 30));
    EXPECT_FALSE(calendar.chooseCell(0, 2));  // the header
    EXPECT_FALSE(calendar.chooseCell(6, 6));  // after the 31st of December 2026
    EXPECT_FALSE(calendar.chosenDay());
    // December 2026 starts on a Tuesday, so the 1st is row 1, column 2, and the 31st is a Thursday
    // in row 5, which leaves row 6 empty.
    ASSERT_TRUE(calendar.chooseCell(1, 2));   // Tuesday the 1st of December
    EXPECT_EQ(calendar.chosenDay(), QDate(2026, 12, 1));
    EXPECT_TRUE(calendar.cell(1, 2, nullptr, false, clock).highlighted);
    EXPECT_FALSE(calendar.chooseCell(6, 6));  // an empty cell keeps the choice
    EXPECT_EQ(calendar.chosenDay(), QDate(2026, 12, 1));
    // The choice stays on the 1st of December, but in November no cell is highlighted, because the
    // highlight only marks the chosen day in its own month.
    calendar.previousMonth();
    for (int row = 1; row < 7; ++row)
        for (int column = 0; column < 7; ++column)
            EXPECT_FALSE(calendar.cell(row, column, nullptr, false, clock).highlighted);
}

// One macro and one timing that runs it are created and selected, so the controller's cells show
// that timing's entries.
class CalendarOfATiming : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(addMacro(state.macroTable, QStringLiteral("Luces")), 0);
        ASSERT_EQ(createTiming(state.timingTable, 0, DateTimeValue::now()), 0);
        timings.select(0);
    }

    ProjectState state;
    QDate today{2026, 6, 17};  // a Wednesday
    // timings is declared after state and today because its initializer uses both. The lambda
    // reads today on each call, so reassigning it later in a test changes which cell the
    // controller treats as today.
    TimingsController timings{state, [this] { return today; }, QTimeZone(QByteArrayLiteral("Europe/Madrid"))};
    QLocale locale{QLocale::English, QLocale::UnitedKingdom};
};

TEST_F(CalendarOfATiming, EveryDayButSundays)
{
    // June 2026 starts on a Monday, so Sunday the 7th opens row 2 at column 0.
    showMonth(timings.calendar(), 6);
    ASSERT_TRUE(timings.calendar().chooseCell(2, 0));  // Sunday the 7th of June
    // Label 0 adds a yearly event at 08:00 on every day, and label 5 then removes the chosen day's
    // weekday, Sunday.
    ASSERT_TRUE(timings.runCommand(0, QTime(8, 0)).changed);   // + Year 08:00
    ASSERT_TRUE(timings.runCommand(5, QTime(10, 0)).changed);  // - Day of week (Sunday)

    const QString eight = longTimeText(QTime(8, 0), locale);
    // Every drawn day except the Sundays in column 0 shows 08:00 as long time text in bold, and
    // only the 17th is enlarged.
    for (int row = 1; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            const TimingCalendarModel::Cell cell = timings.cell(row, column, locale);
            if (cell.day.isEmpty())
                continue;
            SCOPED_TRACE(cell.day.toStdString());
            if (column == 0) {
                EXPECT_TRUE(cell.entry.isEmpty());
                EXPECT_FALSE(cell.bold);
            } else {
                EXPECT_EQ(cell.entry, eight);
                EXPECT_TRUE(cell.bold);
            }
            // Today is enlarged, having an entry.
            EXPECT_EQ(cell.enlarged, cell.day == QLatin1String("17"));
        }
    }
    // Today without an entry is drawn plain.
    today = QDate(2026, 6, 21);  // a Sunday
    // Sunday the 21st of June is row 4, column 0. Being today without an entry, it is neither
    // enlarged nor bold.
    const TimingCalendarModel::Cell sunday = timings.cell(4, 0, locale);
    EXPECT_EQ(sunday.day, QStringLiteral("21"));
    EXPECT_FALSE(sunday.enlarged);
    EXPECT_FALSE(sunday.bold);
}

// Sunset after 22:00 plus a two-hour offset would pass midnight, so the absolute time shown is
// held at 23:59.
TEST_F(CalendarOfATiming, SunsetPlusTwoHoursIsHeldAt2359)
{
    // Far enough north that the summer sunset comes after 22:00 local time.
    state.latitude = 61.0;
    state.longitude = -2.0;
    ASSERT_TRUE(timings.runCommand(10, QTime(2, 0)).changed);  // + Sunset, offset 02:00
    showMonth(timings.calendar(), 6);
    const DateTimeValue day(QDate(2026, 6, 21));
    const DateTimeValue sunset = timings.clock().sunsetTime(day, DateTimeValue(DateTimeValue::epoch()), true);
    // Asserting the late sunset first makes sure the 23:59 hold is really what the next check
    // exercises.
    ASSERT_GE(sunset.time(), QTime(22, 0));

    timings.setShowAbsoluteTime(true);
    EXPECT_EQ(timings.cell(4, 0, locale).entry, longTimeText(QTime(23, 59), locale));
    timings.setShowAbsoluteTime(false);
    // With absolute time off, the entry reads the event's name followed by its offset, not a clock
    // time.
    EXPECT_EQ(timings.cell(4, 0, locale).entry, QStringLiteral("Ocaso +") + longTimeText(QTime(2, 0), locale));
}

// With the selection cleared, the days are still drawn, row 3, column 3 being Wednesday the 17th,
// but no timing's entries are shown.
TEST_F(CalendarOfATiming, NoSelectionShowsNoEntries)
{
    ASSERT_TRUE(timings.runCommand(0, QTime(8, 0)).changed);
    timings.select(-1);
    showMonth(timings.calendar(), 6);
    EXPECT_TRUE(timings.cell(3, 3, locale).entry.isEmpty());
    EXPECT_EQ(timings.cell(3, 3, locale).day, QStringLiteral("17"));
}

}  // namespace
