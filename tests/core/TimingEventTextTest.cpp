// What a timing shows on a calendar day.
#include "core/AstronomicalClock.h"
#include "core/DateTimeValue.h"
#include "core/ProjectState.h"
#include "core/tables/TimingEventText.h"
#include "core/tables/TimingTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace TimingEventKind;

class TimingText : public ::testing::Test {
protected:
    std::unique_ptr<ProjectState> state = std::make_unique<ProjectState>();
    // Madrid, with the zone pinned so the machine's own zone never matters.
    const AstronomicalClock clock{40.4168, -3.7038, QTimeZone("Europe/Madrid")};
    const QLocale locale = QLocale::c();  // long time format "HH:mm:ss"

    void SetUp() override { ASSERT_EQ(createTiming(state->timingTable, 0, DateTimeValue::now()), 0); }

    void add(std::int32_t kind, QDate date, QTime time = QTime(0, 0))
    {
        ASSERT_TRUE(appendTimingEvent(state->timingTable, 0, kind, DateTimeValue(date, time).toDays()));
    }
    QString textOn(QDate date, bool absolute = false) const
    {
        return timingEventText(timingRecord(state->timingTable, 0), DateTimeValue(date, QTime(9, 0)), absolute,
                               clock, locale);
    }
};

}  // namespace

TEST_F(TimingText, OneDayOfTheYear)
{
    add(Day, QDate(2020, 12, 24), QTime(20, 0));
    EXPECT_EQ(textOn(QDate(2031, 12, 24)), "20:00:00");
    EXPECT_EQ(textOn(QDate(2031, 12, 25)), "");
    EXPECT_EQ(textOn(QDate(2031, 11, 24)), "");
}

TEST_F(TimingText, LastApplicableEventDecides)
{
    add(EveryDay, QDate(2024, 1, 1), QTime(8, 0));
    add(CancelDay, QDate(2024, 3, 5));
    EXPECT_EQ(textOn(QDate(2025, 3, 5)), "");
    EXPECT_EQ(textOn(QDate(2025, 3, 6)), "08:00:00");
    add(Day, QDate(2024, 3, 5), QTime(7, 30, 15));  // times keep their seconds exactly
    EXPECT_EQ(textOn(QDate(2025, 3, 5)), "07:30:15");
}

TEST_F(TimingText, MonthAndWeekdayRules)
{
    // "+ Year" 08:00 then "- Month" August: every day at 08:00 except in August.
    add(EveryDay, QDate(2024, 1, 1), QTime(8, 0));
    add(CancelMonth, QDate(2024, 8, 10));
    EXPECT_EQ(textOn(QDate(2026, 8, 31)), "");
    EXPECT_EQ(textOn(QDate(2026, 9, 1)), "08:00:00");
    // "+ Day of week" on a Monday at 07:30 then "- Day" on 6 January.
    clearTimingEvents(state->timingTable, 0);
    add(DayOfWeek, QDate(2024, 6, 3), QTime(7, 30));  // a Monday
    add(CancelDay, QDate(2024, 1, 6));
    EXPECT_EQ(textOn(QDate(2025, 1, 6)), "");  // a Monday, but 6 January
    EXPECT_EQ(textOn(QDate(2025, 1, 13)), "07:30:00");
    EXPECT_EQ(textOn(QDate(2025, 1, 14)), "");
    // "+ Month" applies in its month only; "- Day of week" removes a weekday.
    clearTimingEvents(state->timingTable, 0);
    add(Month, QDate(2000, 2, 1), QTime(6, 0));
    add(CancelDayOfWeek, QDate(2024, 6, 2));  // a Sunday
    EXPECT_EQ(textOn(QDate(2024, 2, 29)), "06:00:00");
    EXPECT_EQ(textOn(QDate(2026, 2, 1)), "");  // a Sunday
    EXPECT_EQ(textOn(QDate(2026, 3, 2)), "");
}

TEST_F(TimingText, CancelAllUntilALaterSettingEvent)
{
    add(EveryDay, QDate(2024, 1, 1), QTime(8, 0));
    add(CancelAll, QDate(2024, 1, 1));
    EXPECT_EQ(textOn(QDate(2024, 5, 5)), "");
    add(Month, QDate(2024, 5, 1), QTime(9, 15));
    EXPECT_EQ(textOn(QDate(2024, 5, 5)), "09:15:00");
    EXPECT_EQ(textOn(QDate(2024, 6, 5)), "");
}

TEST_F(TimingText, EveryDayEventDatedAtTheEpoch)
{
    ASSERT_TRUE(appendTimingEvent(state->timingTable, 0, EveryDay, 0.25));  // 30 December 1899, 06:00
    EXPECT_EQ(textOn(QDate(2024, 7, 7)), "06:00:00");
}

TEST_F(TimingText, ListEndsAtTheFirstEndingKind)
{
    add(EveryDay, QDate(2024, 1, 1), QTime(8, 0));
    for (std::int32_t end : {8, 9, -5, 14}) {
        const Timing timing = timingRecord(state->timingTable, 0);
        timing.event(1).setKind(end);
        timing.event(2).setKind(CancelAll);
        EXPECT_EQ(textOn(QDate(2024, 2, 2)), "08:00:00") << end;
    }
}

TEST_F(TimingText, FullEventListReadsToTheEnd)
{
    for (int k = 0; k < 255; ++k)
        add(Day, QDate(2024, 1, 1 + k % 28), QTime(1, 0));
    add(EveryDay, QDate(2024, 1, 1), QTime(22, 0));
    EXPECT_EQ(timingRecord(state->timingTable, 0).usedEventCount(), 256);
    EXPECT_EQ(textOn(QDate(2024, 1, 5)), "22:00:00");
    // The same list ended earlier by a free slot reads the same up to there.
    timingRecord(state->timingTable, 0).event(255).setKind(Free);
    EXPECT_EQ(textOn(QDate(2024, 1, 5)), "01:00:00");
}

TEST_F(TimingText, UnreadableEventTimeNeitherFiresNorEndsTheList)
{
    add(EveryDay, QDate(2024, 1, 1), QTime(8, 0));
    ASSERT_TRUE(appendTimingEvent(state->timingTable, 0, CancelDay, std::nan("")));
    EXPECT_EQ(textOn(QDate(2024, 1, 1)), "08:00:00");
}

TEST_F(TimingText, SunEventsAsOffsets)
{
    add(SunrisePlus, QDate(2024, 1, 1), QTime(0, 30));
    EXPECT_EQ(textOn(QDate(2024, 5, 5)), "Amanecer +00:30:00");
    clearTimingEvents(state->timingTable, 0);
    add(SunsetMinus, QDate(2024, 1, 1), QTime(1, 5));
    EXPECT_EQ(textOn(QDate(2024, 5, 5)), "Ocaso -01:05:00");
}

TEST_F(TimingText, SunEventsAsClockTimes)
{
    // Madrid, 21 October 2026: sunrise 08:32 and sunset 19:26 summer time.
    add(SunrisePlus, QDate(2024, 1, 1), QTime(0, 0));
    const QTime sunrise = QTime::fromString(textOn(QDate(2026, 10, 21), true), QStringLiteral("HH:mm:ss"));
    ASSERT_TRUE(sunrise.isValid());
    EXPECT_LE(std::abs(sunrise.secsTo(QTime(8, 32))), 120);
    EXPECT_EQ(sunrise.second(), 0);
    // "+ Sunset" 2:30 on midsummer's day (sunset about 21:48) would pass midnight: 23:59.
    clearTimingEvents(state->timingTable, 0);
    add(SunsetPlus, QDate(2024, 1, 1), QTime(2, 30));
    EXPECT_EQ(textOn(QDate(2024, 6, 21), true), "23:59:00");
}

TEST(LongTimeText, LocaleFormatWithoutZoneName)
{
    const QTime time(7, 30, 15);
    EXPECT_EQ(longTimeText(time, QLocale::c()), "07:30:15");
    EXPECT_EQ(longTimeText(time, QLocale(QLocale::Spanish, QLocale::Spain)), "7:30:15");
    EXPECT_EQ(longTimeText(time, QLocale(QLocale::English, QLocale::UnitedStates)), "7:30:15 AM");
    EXPECT_EQ(longTimeText(time, QLocale(QLocale::Chinese, QLocale::China)), "07:30:15");
}
