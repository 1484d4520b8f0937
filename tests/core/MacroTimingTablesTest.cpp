// Counting, creating, deleting and purging in the macro and timing tables.
#include "core/DateTimeValue.h"
#include "core/ProjectState.h"
#include "core/tables/MacroTable.h"
#include "core/tables/TimingTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class Tables : public ::testing::Test {
protected:
    std::unique_ptr<ProjectState> state = std::make_unique<ProjectState>();
    const DateTimeValue now{QDate(2024, 3, 1), QTime(10, 0)};

    void addMacros(int n)
    {
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(addMacro(state->macroTable, QStringLiteral("Macro%1").arg(i)), i);
    }
    int addTiming(int macro) { return createTiming(state->timingTable, macro, now); }
    std::vector<int> timingMacros() const
    {
        std::vector<int> macros;
        for (int i = 0; i < countTimings(state->timingTable); ++i)
            macros.push_back(timingRecord(state->timingTable, i).macro());
        return macros;
    }
    std::vector<QString> macroNames() const
    {
        std::vector<QString> names;
        for (int i = 0; i < countMacros(state->macroTable); ++i)
            names.push_back(macroRecord(state->macroTable, i).name());
        return names;
    }
    bool recordIsFree(int macro) const
    {
        const auto* rec = state->macroTable.data() + macro * 353;
        return std::all_of(rec, rec + 353, [](auto b) { return b == 0xFF; });
    }
};

}  // namespace

TEST_F(Tables, CountingMacros)
{
    EXPECT_EQ(countMacros(state->macroTable), 0);
    addMacros(31);
    EXPECT_EQ(countMacros(state->macroTable), 31);
    EXPECT_EQ(addMacro(state->macroTable, QStringLiteral("one too many")), -1);
    EXPECT_TRUE(recordIsFree(31));
    // A table from a project file may use all 32 records.
    macroRecord(state->macroTable, 31).setState(0);
    EXPECT_EQ(countMacros(state->macroTable), 32);
    // A free record 0 means no macro, whatever follows.
    macroRecord(state->macroTable, 0).fill(0xFF);
    EXPECT_EQ(countMacros(state->macroTable), 0);
}

TEST_F(Tables, CountingTimingsStopsAt63)
{
    for (int i = 0; i < 63; ++i)
        ASSERT_EQ(addTiming(i % 5), i);
    EXPECT_EQ(countTimings(state->timingTable), 63);
    EXPECT_EQ(addTiming(0), -1);
    // Even a table that uses the 64th record counts 63.
    timingRecord(state->timingTable, 63).setId(63);
    EXPECT_EQ(countTimings(state->timingTable), 63);
}

TEST_F(Tables, CreatedTimingRecord)
{
    ASSERT_EQ(addTiming(7), 0);
    const ConstTiming timing = timingRecord(std::as_const(state->timingTable), 0);
    EXPECT_EQ(timing.id(), 0);
    EXPECT_EQ(timing.macro(), 7);
    EXPECT_TRUE(timing.isEnabled());
    EXPECT_EQ(timing.bytes()[7], 0xFF);  // not interpreted, kept 0xFF
    for (int k = 0; k < Timing::kEvents; ++k) {
        EXPECT_EQ(timing.event(k).kind(), -1);
        EXPECT_EQ(timing.event(k).when(), now.toDays());
    }
}

TEST_F(Tables, DeletingTimingsKeepsThePrefix)
{
    for (int macro : {10, 11, 12})
        addTiming(macro);
    deleteTiming(state->timingTable, 0);
    EXPECT_EQ(timingMacros(), (std::vector<int>{11, 12}));
    EXPECT_EQ(timingRecord(state->timingTable, 1).id(), 2);  // the id moves with the record
    const std::uint8_t* tail = state->timingTable.data() + 2 * 4104;
    const std::uint8_t* end = state->timingTable.data() + state->timingTable.size();
    EXPECT_TRUE(std::all_of(tail, end,
                            [](auto b) { return b == 0xFF; }));
    deleteTiming(state->timingTable, 1);
    EXPECT_EQ(timingMacros(), (std::vector<int>{11}));
    deleteTiming(state->timingTable, 64);  // out of range: nothing
    EXPECT_EQ(timingMacros(), (std::vector<int>{11}));
}

TEST_F(Tables, EventsAppendUpTo256)
{
    addTiming(0);
    for (int k = 0; k < 256; ++k)
        ASSERT_TRUE(appendTimingEvent(state->timingTable, 0, k % 8, k));
    const auto before = state->timingTable;
    EXPECT_FALSE(appendTimingEvent(state->timingTable, 0, 0, 1000.0));
    EXPECT_EQ(state->timingTable, before);
    clearTimingEvents(state->timingTable, 0);
    const Timing timing = timingRecord(state->timingTable, 0);
    EXPECT_EQ(timing.usedEventCount(), 0);
    EXPECT_EQ(timing.event(255).when(), 255.0);  // the times stay
}

TEST_F(Tables, MacroUseByTimings)
{
    addTiming(2);
    addTiming(4);
    EXPECT_TRUE(isMacroUsedByTiming(state->timingTable, 4));
    EXPECT_FALSE(isMacroUsedByTiming(state->timingTable, 3));
    addTiming(2);
    EXPECT_EQ(deleteTimingsOfMacro(state->timingTable, 2), 2);
    EXPECT_EQ(timingMacros(), (std::vector<int>{4}));
}

TEST_F(Tables, DeletedMacroPlaceholder)
{
    addMacros(3);
    macroRecord(state->macroTable, 1).step(0).setType(0);
    markMacroDeleted(state->macroTable, 1);
    const ConstMacroEntry entry = macroRecord(std::as_const(state->macroTable), 1);
    EXPECT_EQ(entry.state(), 1);
    EXPECT_EQ(entry.name(), "[Deleted]");
    EXPECT_TRUE(entry.isDeleted());
    EXPECT_EQ(entry.stepCount(), 0);
    EXPECT_EQ(countMacros(state->macroTable), 3);
}

// Deleted records at 3 and 4, timings of macros 2, 5 and 6: afterwards the timings
// name 2, 3 and 4 and the macros that were 5 and 6 are 3 and 4.
TEST_F(Tables, PurgeRenumbersTimingsOnce)
{
    addMacros(7);
    markMacroDeleted(state->macroTable, 3);
    markMacroDeleted(state->macroTable, 4);
    for (int macro : {2, 5, 6})
        addTiming(macro);

    const MacroPurgeResult result = purgeDeletedMacros(state->macroTable, state->timingTable);
    EXPECT_EQ(result.macrosRemoved, 2);
    EXPECT_EQ(result.timingsRemoved, 0);
    EXPECT_EQ(timingMacros(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(macroNames(), (std::vector<QString>{"Macro0", "Macro1", "Macro2", "Macro5", "Macro6"}));
    EXPECT_TRUE(recordIsFree(5));
    EXPECT_TRUE(recordIsFree(31));
    // A second purge finds nothing more to do.
    EXPECT_EQ(purgeDeletedMacros(state->macroTable, state->timingTable).macrosRemoved, 0);
    EXPECT_EQ(timingMacros(), (std::vector<int>{2, 3, 4}));
}

TEST_F(Tables, PurgeMovesEveryLaterRecordDown)
{
    addMacros(31);
    macroRecord(state->macroTable, 31).setState(0);  // all 32 used, as a project file may have them
    macroRecord(state->macroTable, 31).setName(QStringLiteral("Last"));
    markMacroDeleted(state->macroTable, 3);
    purgeDeletedMacros(state->macroTable, state->timingTable);
    EXPECT_EQ(countMacros(state->macroTable), 31);
    EXPECT_EQ(macroRecord(state->macroTable, 3).name(), "Macro4");
    EXPECT_EQ(macroRecord(state->macroTable, 30).name(), "Last");
    EXPECT_TRUE(recordIsFree(31));
}

TEST_F(Tables, PurgeOfLastRecordOnlyFreesIt)
{
    addMacros(31);
    macroRecord(state->macroTable, 31).setState(1);
    macroRecord(state->macroTable, 31).setName(QStringLiteral("[Deleted]"));
    const auto before = state->macroTable;
    purgeDeletedMacros(state->macroTable, state->timingTable);
    EXPECT_TRUE(recordIsFree(31));
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 31 * 353, state->macroTable.begin()));
}

TEST_F(Tables, MarkerAnywhereInTheNameCounts)
{
    addMacros(3);
    macroRecord(state->macroTable, 1).setName(QStringLiteral("old [Deleted] scene"));
    addTiming(2);
    purgeDeletedMacros(state->macroTable, state->timingTable);
    EXPECT_EQ(macroNames(), (std::vector<QString>{"Macro0", "Macro2"}));
    EXPECT_EQ(timingMacros(), (std::vector<int>{1}));
}

// A timing that still runs a purged macro would otherwise run the macro that moves
// into its place; it goes with the macro.
TEST_F(Tables, PurgeRemovesTimingsOfThePurgedMacro)
{
    addMacros(4);
    for (int macro : {1, 2, 3, 2})
        addTiming(macro);
    markMacroDeleted(state->macroTable, 2);  // its timings were kept (the user said no)
    const MacroPurgeResult result = purgeDeletedMacros(state->macroTable, state->timingTable);
    EXPECT_EQ(result.timingsRemoved, 2);
    EXPECT_EQ(timingMacros(), (std::vector<int>{1, 2}));
    EXPECT_EQ(macroNames(), (std::vector<QString>{"Macro0", "Macro1", "Macro3"}));
}
