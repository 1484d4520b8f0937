/*
 * Tests TimingsController, the window logic over ProjectState's timing table. A timing is added by
 * requestAdd and then chooseScene, and can be deleted or enabled. Events are added by numbered
 * command labels, and entries and rootText list the table. The tests also follow how the selection
 * tracks its timing when the table changes beneath it. Each test starts with three macros, Noche,
 * Mañana and Riego, at indices 0 to 2, and with today fixed at the 14th of May 2026.
 */
#include "functions/TimingsController.h"

#include "core/DateTimeValue.h"
#include "core/ProjectState.h"
#include "core/tables/MacroTable.h"
#include "core/tables/TimingTable.h"
#include "functions/MacroEditorController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

const QDate kToday(2026, 5, 14);

class Timings : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"Noche", "Mañana", "Riego"})
            ASSERT_GE(addMacro(state.macroTable, QString::fromUtf8(name)), 0);
    }

    // Reads through the const table, so looking at a record never writes it.
    ConstTiming record(int i) const { return timingRecord(std::as_const(state.timingTable), i); }

    // Adds a timing of `macro` through the window's commands and takes the modified flag back.
    void addTiming(int macro)
    {
        ASSERT_TRUE(timings.requestAdd().message.isEmpty());
        ASSERT_TRUE(timings.chooseScene(macro).changed);
        state.clearModified();
    }

    ProjectState state;
    TimingsController timings{state, [] { return kToday; }, QTimeZone(QByteArrayLiteral("Europe/Madrid"))};
};

// A new timing takes id 0, runs the chosen macro 1, starts enabled with no events and is not
// selected.
TEST_F(Timings, NewTimingRunsTheChosenMacroAndIsNotSelected)
{
    EXPECT_EQ(timings.rootText(), QStringLiteral("Temporizaciones(0)"));
    EXPECT_TRUE(timings.requestAdd().message.isEmpty());
    EXPECT_TRUE(timings.chooseScene(1).changed);
    EXPECT_TRUE(state.isModified());
    EXPECT_EQ(record(0).id(), 0);
    EXPECT_EQ(record(0).macro(), 1);
    EXPECT_TRUE(record(0).isEnabled());
    EXPECT_EQ(record(0).usedEventCount(), 0);
    EXPECT_EQ(timings.rootText(), QStringLiteral("Temporizaciones(1)"));
    ASSERT_EQ(timings.entries().size(), 1u);
    EXPECT_EQ(timings.entries()[0].name, QString::fromUtf8("Mañana"));
    EXPECT_TRUE(timings.entries()[0].enabled);
    EXPECT_EQ(timings.selected(), -1);
}

// A deleted macro still appears among the three scenes but is not choosable. Choosing it is
// refused with a message, adds no timing and leaves the project unmodified.
TEST_F(Timings, DeletedMacroCannotBeChosen)
{
    markMacroDeleted(state.macroTable, 1);
    const std::vector<TimingsController::Scene> scenes = timings.scenes();
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_FALSE(scenes[1].choosable);
    EXPECT_TRUE(scenes[2].choosable);
    const RuleOutcome outcome = timings.chooseScene(1);
    EXPECT_FALSE(outcome.changed);
    EXPECT_FALSE(outcome.message.isEmpty());
    EXPECT_EQ(countTimings(state.timingTable), 0);
    EXPECT_FALSE(state.isModified());
}

// 63 timings fill the table. requestAdd then answers with a message and chooseScene changes
// nothing, down to the bytes.
TEST_F(Timings, The64thTimingIsRefused)
{
    for (int i = 0; i < 63; ++i)
        ASSERT_EQ(createTiming(state.timingTable, 0, DateTimeValue::now()), i);
    const ProjectState::TimingTableBytes before = state.timingTable;
    EXPECT_FALSE(timings.requestAdd().message.isEmpty());
    EXPECT_FALSE(timings.chooseScene(0).changed);
    EXPECT_EQ(state.timingTable, before);
    EXPECT_FALSE(state.isModified());
    EXPECT_EQ(timings.entries().size(), 63u);

    // A file may hold a used 64th record: it is neither listed nor selectable.
    timingRecord(state.timingTable, 63).setId(63);
    EXPECT_EQ(timings.entries().size(), 63u);
    timings.select(63);
    EXPECT_EQ(timings.selected(), -1);
}

TEST_F(Timings, DeletingMarksTheProjectAndTheCountFollows)
{
    addTiming(0);
    addTiming(1);
    addTiming(2);
    timings.select(1);
    // Deleting the middle of three timings shifts the last one down, so record 1 now runs macro 2
    // and record 2 is free. The selection is cleared.
    EXPECT_TRUE(timings.deleteTiming(1).changed);
    EXPECT_TRUE(state.isModified());
    EXPECT_EQ(timings.rootText(), QStringLiteral("Temporizaciones(2)"));
    EXPECT_EQ(record(1).macro(), 2);
    EXPECT_TRUE(record(2).isFree());
    EXPECT_EQ(timings.selected(), -1);
    state.clearModified();
    // Index 2 is free after the shift, so deleting it is no change and leaves the flag clear.
    EXPECT_FALSE(timings.deleteTiming(2).changed);  // not a used timing
    EXPECT_FALSE(state.isModified());
}

TEST_F(Timings, EnabledFlag)
{
    addTiming(0);
    timings.select(0);
    // Disabling writes an enabled byte of 0, and setting the same value again reports no change.
    EXPECT_TRUE(timings.setEnabled(false).changed);
    EXPECT_EQ(record(0).enabledByte(), 0);
    EXPECT_TRUE(state.isModified());
    EXPECT_FALSE(timings.entries()[0].enabled);
    state.clearModified();
    EXPECT_FALSE(timings.setEnabled(false).changed);
    EXPECT_FALSE(state.isModified());
}

TEST_F(Timings, EventCommandsAddTheirKinds)
{
    addTiming(0);
    timings.select(0);
    state.locationName = QStringLiteral("Sevilla");
    // The calendar opens on December, so nextMonth stays there and one previousMonth reaches
    // November.
    timings.calendar().nextMonth();  // stays December
    timings.calendar().previousMonth();
    ASSERT_EQ(timings.calendar().month(), 11);
    // November 2026: the 1st is a Sunday, so row 1, column 3 is Wednesday the 4th.
    ASSERT_TRUE(timings.calendar().chooseCell(1, 3));
    ASSERT_EQ(timings.calendar().chosenDay(), QDate(2026, 11, 4));

    struct Case {
        int label;
        int kind;
    };
    // Each command label paired with the event kind it stores. Labels 0 and 7 are left out and
    // tested below.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 13}, {5, 12}, {6, 11}, {8, 4}, {9, 5}, {10, 6}, {11, 7}};
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        state.clearModified();
        // Every event lands on the chosen day at 07:45. The 30 seconds of the time given are not
        // kept.
        EXPECT_TRUE(timings.runCommand(c.label, QTime(7, 45, 30)).changed);
        EXPECT_TRUE(state.isModified());
        EXPECT_EQ(record(0).event(k).kind(), c.kind);
        EXPECT_EQ(DateTimeValue::fromDays(record(0).event(k).when()), DateTimeValue(QDate(2026, 11, 4), QTime(7, 45)));
        ++k;
    }
    EXPECT_EQ(record(0).usedEventCount(), 10);

    // "+ Year" empties the list and starts it again; "- Year" empties it.
    EXPECT_TRUE(timings.runCommand(0, QTime(8, 0)).changed);
    EXPECT_EQ(record(0).usedEventCount(), 1);
    EXPECT_EQ(record(0).event(0).kind(), 0);
    EXPECT_TRUE(timings.runCommand(7, QTime(8, 0)).changed);
    EXPECT_EQ(record(0).usedEventCount(), 0);
    state.clearModified();
    EXPECT_FALSE(timings.runCommand(7, QTime(8, 0)).changed);  // nothing left to clear
    EXPECT_FALSE(state.isModified());
}

TEST_F(Timings, RefusedEventCommandsChangeNothing)
{
    addTiming(0);
    const ProjectState::TimingTableBytes before = state.timingTable;
    // Nothing selected: nothing happens.
    EXPECT_FALSE(timings.runCommand(0, QTime(8, 0)).changed);

    timings.select(0);
    // The sun needs a place; the day commands a chosen day.
    for (int label : {8, 9, 10, 11, 1, 2, 3, 4, 5, 6}) {
        const RuleOutcome outcome = timings.runCommand(label, QTime(8, 0));
        EXPECT_FALSE(outcome.changed) << label;
        EXPECT_FALSE(outcome.message.isEmpty()) << label;
    }
    EXPECT_EQ(state.timingTable, before);
    EXPECT_FALSE(state.isModified());

    // Only a latitude is a place; "+ Year" needs no day.
    state.latitude = 37.4;
    EXPECT_TRUE(timings.runCommand(8, QTime(1, 0)).changed);
    EXPECT_TRUE(timings.runCommand(0, QTime(8, 0)).changed);
    EXPECT_EQ(DateTimeValue::fromDays(record(0).event(0).when()).date(), DateTimeValue::epoch());
}

TEST_F(Timings, FullEventListIsReportedAndANewEventGoesWhereTheListEnds)
{
    // The records are written here as a file would hold them, so the timing is
    // selected after each such write: a record rewritten behind the window's back
    // is no longer the one it selected.
    addTiming(0);
    // 256 appended events fill the list.
    for (int k = 0; k < 256; ++k)
        ASSERT_TRUE(appendTimingEvent(state.timingTable, 0, 0, 0.5));
    const ProjectState::TimingTableBytes full = state.timingTable;
    timings.select(0);
    // Label 0 clears before it adds, so even a full list accepts it.
    const RuleOutcome outcome = timings.runCommand(0, QTime(9, 0));  // "+ Year" clears first: accepted
    EXPECT_TRUE(outcome.changed);

    // The full table is restored and the timing selected again. A place is set so that only the
    // full list can refuse label 8.
    state.timingTable = full;
    timings.select(0);
    state.locationName = QStringLiteral("Sevilla");
    state.clearModified();
    const RuleOutcome refused = timings.runCommand(8, QTime(9, 0));
    EXPECT_FALSE(refused.changed);
    EXPECT_FALSE(refused.message.isEmpty());
    EXPECT_EQ(state.timingTable, full);
    EXPECT_FALSE(state.isModified());

    // A list ended by kind 9 (read from a file) gets the new event there.
    clearTimingEvents(state.timingTable, 0);
    timingRecord(state.timingTable, 0).event(0).setKind(0);
    timingRecord(state.timingTable, 0).event(1).setKind(9);
    timings.select(0);
    EXPECT_TRUE(timings.runCommand(8, QTime(1, 0)).changed);
    EXPECT_EQ(record(0).event(1).kind(), 4);
    EXPECT_EQ(record(0).usedEventCount(), 2);
}

TEST_F(Timings, ReloadFollowsTheSelectedTimingAndEntriesNameTheirMacros)
{
    addTiming(0);
    addTiming(2);
    // Reloading with nothing changed keeps the selection at 1.
    timings.select(1);
    timings.reload();
    EXPECT_EQ(timings.selected(), 1);

    // The macro editor deletes macro 0 with its timing: the selected one moves down.
    MacroEditorController editor(state);
    editor.select(0);
    // Deleting macro 0 in the macro editor also removes its timing, so after reload the selected
    // Riego timing is at index 0.
    ASSERT_TRUE(editor.deleteSelected().changed);
    timings.reload();
    EXPECT_EQ(timings.selected(), 0);
    ASSERT_EQ(timings.entries().size(), 1u);
    EXPECT_EQ(timings.entries()[0].name, QStringLiteral("Riego"));

    // The purge after a dump renumbers: the entry still names the macro it runs.
    timings.select(0);
    // The purge renumbers Riego from 2 to 1, which rewrites the selected record, so reload drops
    // the selection. The entry still names Riego by its new number.
    purgeDeletedMacros(state.macroTable, state.timingTable);
    timings.reload();
    EXPECT_EQ(timings.selected(), -1);
    EXPECT_EQ(record(0).macro(), 1);
    EXPECT_EQ(timings.entries()[0].name, QStringLiteral("Riego"));

    // A new project empties the table.
    timings.select(0);
    // Emptying the table clears the selection at once, without a reload, so setEnabled then has
    // nothing to act on.
    state.clearTimingTable();
    EXPECT_EQ(timings.selected(), -1);
    EXPECT_FALSE(timings.setEnabled(false).changed);
    EXPECT_TRUE(record(0).isFree());
}

// After the table changes under the window, the selection is the timing chosen,
// wherever it moved, or none; never the record that took its place.
TEST_F(Timings, SelectionIsTheSameTimingOrNoneAfterTheTableChanges)
{
    // Each builder returns a change to apply to a project later, capturing its arguments by value.
    const auto deleteMacro = [](int macro) {
        return [macro](ProjectState& project) {
            MacroEditorController editor(project);
            editor.select(macro);
            ASSERT_TRUE(editor.deleteSelected().changed);
        };
    };
    const auto removeRecord = [](int index) {
        return [index](ProjectState& project) { ::deleteTiming(project.timingTable, index); };
    };
    // Copies a record's raw bytes over another, making two identical timings.
    const auto copyRecord = [](int from, int to) {
        return [from, to](ProjectState& project) {
            const ConstTiming source = timingRecord(std::as_const(project.timingTable), from);
            std::copy_n(source.bytes(), Timing::kSize, timingRecord(project.timingTable, to).bytes());
        };
    };
    using Change = std::function<void(ProjectState&)>;
    const Change purge = [](ProjectState& p) { purgeDeletedMacros(p.macroTable, p.timingTable); };
    const Change disableSecond = [](ProjectState& p) { setTimingEnabled(p.timingTable, 1, false); };
    const Change emptyTable = [](ProjectState& p) { p.clearTimingTable(); };
    // A snapshot of one record's bytes, used to check that the selection still points at the same
    // timing.
    const auto bytesOf = [](const ProjectState& p, int record) {
        return QByteArray(reinterpret_cast<const char*>(timingRecord(p.timingTable, record).bytes()),
                          Timing::kSize);
    };
    struct Case {
        const char* what;
        std::vector<int> macros;  // the timings, by the macro each runs
        Change prepare;           // before the selection
        int select;
        std::vector<Change> changes;
        int expected;  // where the selected timing is now, -1 none
    };
    // Each case lists the timings by macro, an optional change before selecting, the index
    // selected, the changes, and where the selection ends (-1 for none). For example, in the
    // "macro deleted around" case, macros 0, 2, 0, 1 lose both timings of macro 0. The selected
    // timing at index 3 then ends at index 1.
    const Case cases[] = {
        {"nothing changed", {0, 2, 2}, {}, 1, {}, 1},
        {"macro deleted before the selected timing", {0, 2, 2}, {}, 1, {deleteMacro(0)}, 0},
        {"macro deleted after the selected timing", {2, 0, 2}, {}, 0, {deleteMacro(0)}, 0},
        {"macro deleted around the selected timing", {0, 2, 0, 1}, {}, 3, {deleteMacro(0)}, 1},
        {"macro of the selected timing deleted", {0, 2, 2}, {}, 1, {deleteMacro(2)}, -1},
        {"two macros deleted one after the other", {0, 1, 2}, {}, 2, {deleteMacro(0), deleteMacro(1)}, 0},
        {"timing removed before the selected one", {1, 1, 2}, {}, 2, {removeRecord(0)}, 1},
        {"selected timing removed", {1, 1, 2}, {}, 1, {removeRecord(1)}, -1},
        {"equal timings of one macro, both kept", {0, 2, 2}, copyRecord(1, 2), 2, {deleteMacro(0)}, 1},
        {"equal timings of one macro, one removed", {2, 2}, copyRecord(0, 1), 1, {removeRecord(0)}, -1},
        {"purge renumbers the selected timing's macro", {0, 2}, {}, 1, {deleteMacro(0), purge}, -1},
        {"selected timing rewritten elsewhere", {0, 2}, {}, 1, {disableSecond}, -1},
        {"table emptied", {0, 2}, {}, 1, {emptyTable}, -1},
    };
    for (const Case& c : cases) {
        // Each case runs twice: reloading after every change, and reloading only once at the end.
        for (const bool reloadEachTime : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.what << (reloadEachTime ? ", reloaded after each" : ""));
            ProjectState project;
            for (const char* name : {"Noche", "Mañana", "Riego"})
                ASSERT_GE(addMacro(project.macroTable, QString::fromUtf8(name)), 0);
            for (const int macro : c.macros)
                ASSERT_GE(createTiming(project.timingTable, macro, DateTimeValue::now()), 0);
            if (c.prepare)
                c.prepare(project);
            // Each run builds its own project and controller, so the cases do not share table
            // state.
            TimingsController controller(project, [] { return kToday; });
            controller.select(c.select);
            // Taken right after selecting, before any change, as the bytes the selection must
            // still find.
            const QByteArray chosen = bytesOf(project, c.select);
            for (const Change& change : c.changes) {
                change(project);
                if (reloadEachTime)
                    controller.reload();
            }
            // When changes were made but not reloaded, selected() reports none until the next
            // reload.
            if (!c.changes.empty() && !reloadEachTime) {  // not yet looked at: nothing to edit
                EXPECT_EQ(controller.selected(), -1);
            }
            controller.reload();
            // After the final reload the selection is at the expected index and holds the very
            // bytes that were chosen.
            ASSERT_EQ(controller.selected(), c.expected);
            if (c.expected >= 0) {
                EXPECT_EQ(bytesOf(project, c.expected), chosen);
            }
        }
    }
}

// Luces, then Riego in the morning and in the evening; the morning one is selected
// when Luces is deleted: "Habilitada" acts on the morning one, reloaded or not.
TEST_F(Timings, EnabledFlagReachesTheSelectedTimingAfterAnEarlierMacroIsDeleted)
{
    // Both tables are cleared each round, so the macros and timings restart at index 0.
    for (const bool reloaded : {true, false}) {
        SCOPED_TRACE(reloaded ? "reloaded" : "not reloaded");
        state.clearTimingTable();
        state.clearMacroTable();
        for (const char* name : {"Luces", "Riego"})
            ASSERT_GE(addMacro(state.macroTable, QString::fromUtf8(name)), 0);
        addTiming(0);
        addTiming(1);
        addTiming(1);
        // Selects the morning Riego timing, which becomes index 0 once Luces and its timing are
        // deleted.
        timings.select(1);
        MacroEditorController editor(state);
        editor.select(0);
        ASSERT_TRUE(editor.deleteSelected().changed);
        if (reloaded)
            timings.reload();
        // Even without a reload, setEnabled and runCommand reach the moved morning timing, and
        // selected() then reports 0.
        EXPECT_TRUE(timings.setEnabled(false).changed);
        EXPECT_FALSE(record(0).isEnabled());  // the morning one
        EXPECT_TRUE(record(1).isEnabled());   // the evening one
        EXPECT_EQ(timings.selected(), 0);
        EXPECT_TRUE(timings.runCommand(0, QTime(7, 30)).changed);
        EXPECT_EQ(record(0).usedEventCount(), 1);
        EXPECT_EQ(record(1).usedEventCount(), 0);
    }
}

TEST_F(Timings, LocationText)
{
    state.locationName = QStringLiteral("Sevilla");
    // The location text is a fixed prefix followed by the location name.
    EXPECT_EQ(timings.locationText(), QStringLiteral("Geolocalización actual: Sevilla"));
}

}  // namespace
