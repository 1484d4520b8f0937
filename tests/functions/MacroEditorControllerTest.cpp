/*
 * Drives MacroEditorController against a fresh ProjectState in each test. It checks the raw
 * macro-table bytes the editor writes, the messages of its refusals and the project's modified
 * flag. The fixture reads records back through a const view of the table and copies a step's five
 * bytes out for comparison. Most tests select a macro first, because the editor writes nothing
 * without a selection. Refusals are proven by comparing a copy of the whole table taken before the
 * call. The timing tests use createTiming, countTimings and purgeDeletedMacros alongside the
 * editor.
 */
#include "functions/MacroEditorController.h"

#include "core/DateTimeValue.h"
#include "core/ProjectState.h"
#include "core/tables/MacroTable.h"
#include "core/tables/TimingTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

class MacroEditor : public ::testing::Test {
protected:
    // Goes through std::as_const so the read-only macroRecord view is used and a check cannot
    // write to the table.
    ConstMacroEntry record(int i) const { return macroRecord(std::as_const(state.macroTable), i); }

    // Adds `n` macros through the editor and takes the modified flag back.
    void addMacros(int n)
    {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(editor.addMacro().changed);
        state.clearModified();
    }

    // The five bytes of step `k` of macro `i`.
    std::array<std::uint8_t, 5> stepBytes(int i, int k) const
    {
        std::array<std::uint8_t, 5> bytes{};
        // Copied into a std::array so gtest can compare and print all five bytes when a check
        // fails.
        std::memcpy(bytes.data(), record(i).step(k).bytes(), 5);
        return bytes;
    }

    ProjectState state;
    // Declared after state: members initialise in declaration order, and the editor is built on
    // that state.
    MacroEditorController editor{state};
};

TEST_F(MacroEditor, NewMacrosTakeTheSmallestFreeNumber)
{
    addMacros(2);
    EXPECT_EQ(record(0).name(), QStringLiteral("Macro0"));
    EXPECT_EQ(record(1).name(), QStringLiteral("Macro1"));
    // A new macro starts with state 0, not hidden, and an empty first step.
    EXPECT_EQ(record(0).state(), 0);
    EXPECT_TRUE(record(0).step(0).isEmpty());
    // The root text counts the used records, so two macros give Macros(2).
    EXPECT_EQ(editor.rootText(), QStringLiteral("Macros(2)"));

    editor.select(0);
    EXPECT_TRUE(editor.rename(QStringLiteral("Salón")).changed);
    EXPECT_TRUE(state.isModified());
    // Renaming the first macro frees the number 0, so the new macro takes Macro0 again although
    // Macro1 exists, and it is appended as record 2.
    EXPECT_TRUE(editor.addMacro().changed);
    EXPECT_EQ(record(2).name(), QStringLiteral("Macro0"));
    EXPECT_EQ(editor.selected(), 0);  // the new macro is not selected
}

TEST_F(MacroEditor, The32ndMacroIsRefusedAndChangesNothing)
{
    // 31 macros fill the table, so the next add must fail without touching a byte or the modified
    // flag.
    addMacros(31);
    const ProjectState::MacroTableBytes before = state.macroTable;
    const RuleOutcome outcome = editor.addMacro();
    EXPECT_FALSE(outcome.changed);
    EXPECT_FALSE(outcome.message.isEmpty());
    EXPECT_EQ(state.macroTable, before);
    EXPECT_FALSE(state.isModified());
    EXPECT_EQ(editor.entries().size(), 31u);
}

TEST_F(MacroEditor, RenameRefusalsKeepTheOldName)
{
    addMacros(3);
    editor.select(1);
    struct Case {
        QString name;
        bool accepted;
    };
    // Names are measured in UTF-8 bytes with at most 31 allowed: sixteen ñ characters take 32
    // bytes and are refused, while 31 ASCII x fit.
    const Case cases[] = {
        {QStringLiteral("Macro2"), false},                    // another macro's name
        {QStringLiteral("   "), false},                       // blank
        {QStringLiteral("Luces [Deleted] noche"), false},     // would make it a deleted macro
        {QString(32, QLatin1Char('x')), false},               // 32 bytes
        {QString(16, QChar(0x00F1)), false},                  // 16 characters, 32 bytes of UTF-8
        {QString(31, QLatin1Char('x')), true},                // exactly fits
        {QString::fromUtf8("Baño"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QByteArray before = record(1).nameBytes();
        state.clearModified();
        const RuleOutcome outcome = editor.rename(c.name);
        EXPECT_EQ(outcome.changed, c.accepted);
        EXPECT_EQ(state.isModified(), c.accepted);
        EXPECT_EQ(outcome.message.isEmpty(), c.accepted);
        // An accepted name is stored exactly as its UTF-8 bytes, untrimmed; a refused one leaves
        // the old bytes.
        EXPECT_EQ(record(1).nameBytes(), c.accepted ? c.name.toUtf8() : before);
        EXPECT_FALSE(record(1).isDeleted());
    }
    // The messages name different rules.
    QStringList messages;
    // One name for each rule (a duplicate, a blank, the deleted marker), plus a 40-byte overflow
    // below; four distinct texts show that each rule has its own message.
    for (const char* name : {"Macro2", " ", "[Deleted]"})
        messages << editor.rename(QString::fromLatin1(name)).message;
    messages << editor.rename(QString(40, QLatin1Char('y'))).message;
    messages.removeDuplicates();
    EXPECT_EQ(messages.size(), 4);
}

TEST_F(MacroEditor, HiddenFlagIsWrittenAndMarksTheProject)
{
    addMacros(1);
    editor.select(0);
    // Hidden is stored as state 1, and the entry list shows a hidden macro as highlighted.
    EXPECT_TRUE(editor.setHidden(true).changed);
    EXPECT_EQ(record(0).state(), 1);
    EXPECT_TRUE(state.isModified());
    EXPECT_TRUE(editor.entries()[0].highlighted);

    state.clearModified();
    EXPECT_FALSE(editor.setHidden(true).changed);  // already hidden: nothing to write
    EXPECT_FALSE(state.isModified());
    EXPECT_TRUE(editor.setHidden(false).changed);
    EXPECT_EQ(record(0).state(), 0);
}

TEST_F(MacroEditor, StepsAreStoredAsTheTypeLaysThemOut)
{
    addMacros(1);
    editor.select(0);
    struct Case {
        const char* address;
        int typeIndex;
        const char* value;
        std::array<std::uint8_t, 5> bytes;
        const char* line;
    };
    // Each step is two address bytes, one type byte and a big-endian 16-bit value. 1/2/3 packs as
    // 1×2048 + 2×256 + 3 = 0x0A03. The type byte is the device code, not the list index: index 2
    // (DPT 6) stores 3 and index 3 (DPT 7) stores 2. DPT 6 keeps -5 as the low byte 0xFB, while
    // DPT 8 stores -300 as 0xFED4. DPT 9 accepts a comma and lists two decimals. The pause is
    // stored at 0/0/0 and listed without an address.
    const Case cases[] = {
        {"1/2/3", 2, "-5", {0x0A, 0x03, 3, 0x00, 0xFB}, "1/2/3 -> DPT 6.* (-5)"},
        {"1/2/3", 4, "-300", {0x0A, 0x03, 4, 0xFE, 0xD4}, "1/2/3 -> DPT 8.* (-300)"},
        {"1/2/3", 3, "65535", {0x0A, 0x03, 2, 0xFF, 0xFF}, "1/2/3 -> DPT 7.* (65535)"},
        {"31/7/255", 0, "1", {0xFF, 0xFF, 0, 0x00, 0x01}, "31/7/255 -> DPT 1.* (1)"},
        {"0/0/1", 5, "21,5", {0x00, 0x01, 5, 0x0C, 0x33}, "0/0/1 -> DPT 9.* (21.50)"},
        {"0/0/0", 6, "40000", {0x00, 0x00, 6, 0x9C, 0x40}, "sleep(40000) ms."},
    };
    // Each accepted add fills the next slot, so case k is expected in step k.
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        state.clearModified();
        const RuleOutcome outcome =
            editor.addStep(QString::fromLatin1(c.address), c.typeIndex, QString::fromLatin1(c.value));
        ASSERT_TRUE(outcome.changed) << outcome.message.toStdString();
        EXPECT_TRUE(state.isModified());
        EXPECT_EQ(stepBytes(0, k), c.bytes);
        EXPECT_EQ(editor.stepLines().value(k), QString::fromLatin1(c.line));
        ++k;
    }
    // After six adds the seventh slot is still empty, so no add wrote past its own slot.
    EXPECT_TRUE(record(0).step(k).isEmpty());
}

TEST_F(MacroEditor, RefusedStepNamesTheFieldAndStoresNothing)
{
    addMacros(1);
    editor.select(0);
    struct Case {
        const char* address;
        int typeIndex;
        const char* value;
        const char* field;
    };
    // Each refusal names the control to blame: 0/0/0 and partial addresses blame the address,
    // while an empty value, a lone sign, an out-of-range number or non-numeric text blame the
    // value. List indexes outside 0 to 6 blame the type.
    const Case cases[] = {
        {"0/0/0", 1, "5", MacroEditorController::kAddressField},
        {"", 1, "5", MacroEditorController::kAddressField},
        {"1/2", 1, "5", MacroEditorController::kAddressField},
        {"1/2/", 1, "5", MacroEditorController::kAddressField},
        {"1/2", 6, "500", MacroEditorController::kAddressField},  // a pause takes none, not a broken one
        {"1/2/3", 1, "", MacroEditorController::kValueField},
        {"1/2/3", 2, "-", MacroEditorController::kValueField},
        {"1/2/3", 1, "300", MacroEditorController::kValueField},
        {"1/2/3", 6, "65536", MacroEditorController::kValueField},
        {"1/2/3", 5, "x", MacroEditorController::kValueField},
        {"1/2/3", -1, "5", MacroEditorController::kTypeField},  // the list shows no type
        {"1/2/3", 7, "5", MacroEditorController::kTypeField},
    };
    // One snapshot for all cases: no refused add may leave any byte changed.
    const ProjectState::MacroTableBytes before = state.macroTable;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " " + c.value);
        const RuleOutcome outcome =
            editor.addStep(QString::fromLatin1(c.address), c.typeIndex, QString::fromLatin1(c.value));
        EXPECT_FALSE(outcome.changed);
        EXPECT_EQ(outcome.control(), QLatin1String(c.field));
        EXPECT_FALSE(outcome.message.isEmpty());
    }
    EXPECT_EQ(state.macroTable, before);
    EXPECT_FALSE(state.isModified());
}

TEST_F(MacroEditor, FullMacroRefusesAndRemovingStepZeroMovesTheRestDown)
{
    addMacros(1);
    editor.select(0);
    // Fills all 64 slots with distinct addresses and values, so a shifted step can be told apart
    // from its neighbours.
    for (int k = 0; k < 64; ++k)
        ASSERT_TRUE(editor.addStep(QStringLiteral("1/0/%1").arg(k), 1, QString::number(k)).changed);
    EXPECT_EQ(editor.stepLines().size(), 64);
    const ProjectState::MacroTableBytes full = state.macroTable;

    state.clearModified();
    const RuleOutcome refused = editor.addStep(QStringLiteral("1/0/99"), 1, QStringLiteral("1"));
    EXPECT_FALSE(refused.changed);
    EXPECT_FALSE(refused.message.isEmpty());
    EXPECT_EQ(state.macroTable, full);
    EXPECT_FALSE(state.isModified());

    int select = -1;
    EXPECT_TRUE(editor.removeStep(0, &select).changed);
    EXPECT_TRUE(state.isModified());
    EXPECT_EQ(select, 0);
    EXPECT_EQ(record(0).stepCount(), 63);
    for (int k = 0; k < 63; ++k)
        EXPECT_EQ(0, std::memcmp(record(0).step(k).bytes(), full.data() + 33 + 5 * (k + 1), 5)) << k;
    const std::array<std::uint8_t, 5> empty{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // The freed last slot is set to all 0xFF, the empty-step pattern.
    EXPECT_EQ(stepBytes(0, 63), empty);

    EXPECT_TRUE(editor.removeStep(62, &select).changed);
    EXPECT_EQ(select, 61);  // the last line is selected again
    EXPECT_FALSE(editor.removeStep(62, &select).changed);
}

// A project written elsewhere may hold steps of a type byte the list has no
// text for: they get no line, and each line still removes its own step.
TEST_F(MacroEditor, LinesRemoveTheirOwnStepsPastUnlistedOnes)
{
    addMacros(1);
    // Writes the steps straight through the mutable record, past the editor's checks, to place
    // type bytes that the list cannot produce.
    const MacroEntry macro = macroRecord(state.macroTable, 0);
    const struct {
        int address;
        std::uint8_t type;
        int value;
    } steps[] = {
        {0x0801, 0, 1},      // line 0: 1/0/1 DPT 1
        {0x0802, 7, 9},      // no line
        {0x0803, 1, 200},    // line 1: 1/0/3 DPT 5
        {0x0804, 0x20, 1},   // no line
        {0x0805, 6, 500},    // line 2: the pause
    };
    for (int k = 0; k < 5; ++k) {
        macro.step(k).setAddress(steps[k].address);
        macro.step(k).setType(steps[k].type);
        macro.step(k).setValue(steps[k].value);
    }
    const ProjectState::MacroTableBytes stored = state.macroTable;
    editor.select(0);
    ASSERT_EQ(editor.stepLines(),
              (QStringList{"1/0/1 -> DPT 1.* (1)", "1/0/3 -> DPT 5.* (200)", "sleep(500) ms."}));

    struct Case {
        int line;
        std::vector<int> stepsLeft;  // the stored steps that stay, in order
        int lineToSelect;
        bool changed;
    };
    const Case cases[] = {
        {0, {1, 2, 3, 4}, 0, true},
        {1, {0, 1, 3, 4}, 1, true},  // the DPT 5 line, not the unlisted step before it
        {2, {0, 1, 2, 3}, 1, true},  // the last line: the line before is selected
        {3, {0, 1, 2, 3, 4}, 3, false},
        {-1, {0, 1, 2, 3, 4}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Restores the five-step table before each case so every removal starts from the same
        // layout.
        state.macroTable = stored;
        state.clearModified();
        int select = -2;
        EXPECT_EQ(editor.removeStep(c.line, &select).changed, c.changed);
        EXPECT_EQ(state.isModified(), c.changed);
        EXPECT_EQ(select, c.lineToSelect);
        const ConstMacroEntry original = macroRecord(stored, 0);
        for (int k = 0; k < 64; ++k) {
            // Slots past the steps that are left are expected to hold the all-0xFF empty pattern.
            std::array<std::uint8_t, 5> want{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
            if (k < int(c.stepsLeft.size()))
                std::memcpy(want.data(), original.step(c.stepsLeft[std::size_t(k)]).bytes(), 5);
            EXPECT_EQ(stepBytes(0, k), want) << "step " << k;
        }
    }
}

TEST_F(MacroEditor, WithoutASelectionNothingIsWritten)
{
    addMacros(2);
    editor.select(-1);
    const ProjectState::MacroTableBytes before = state.macroTable;
    EXPECT_FALSE(editor.addStep(QStringLiteral("1/2/3"), 1, QStringLiteral("1")).changed);
    EXPECT_FALSE(editor.removeStep(0).changed);
    EXPECT_FALSE(editor.setHidden(true).changed);
    EXPECT_FALSE(editor.rename(QStringLiteral("x")).changed);
    EXPECT_FALSE(editor.deleteSelected().changed);
    EXPECT_EQ(state.macroTable, before);
    EXPECT_FALSE(state.isModified());
    // With two macros, record 5 is unused, so the selection stays at -1.
    editor.select(5);  // not a used record
    EXPECT_EQ(editor.selected(), -1);
}

TEST_F(MacroEditor, DeletedMacroTakesNoChange)
{
    addMacros(2);
    editor.select(1);
    // Deleting keeps the record: its name becomes the deleted marker, its state becomes 1
    // (hidden), and it still counts in the root text.
    EXPECT_TRUE(editor.deleteSelected().changed);
    EXPECT_TRUE(state.isModified());
    EXPECT_TRUE(record(1).isDeleted());
    EXPECT_EQ(record(1).state(), 1);
    EXPECT_TRUE(editor.entries()[1].highlighted);
    EXPECT_EQ(editor.rootText(), QStringLiteral("Macros(2)"));

    state.clearModified();
    const ProjectState::MacroTableBytes before = state.macroTable;
    // Adding a step, renaming and deleting again on a deleted macro are each refused with a
    // message.
    for (const RuleOutcome& outcome : {editor.addStep(QStringLiteral("1/2/3"), 1, QStringLiteral("1")),
                                       editor.rename(QStringLiteral("Otra")), editor.deleteSelected()}) {
        EXPECT_FALSE(outcome.changed);
        EXPECT_FALSE(outcome.message.isEmpty());
    }
    // Its hidden flag stays as stored, without a message: the box simply shows it again.
    const RuleOutcome unhide = editor.setHidden(false);
    EXPECT_FALSE(unhide.changed);
    EXPECT_TRUE(unhide.message.isEmpty());
    EXPECT_TRUE(editor.selectedHidden());
    EXPECT_EQ(state.macroTable, before);
    EXPECT_FALSE(state.isModified());
}

TEST_F(MacroEditor, DeletingAMacroThatTimingsRunThenThePurge)
{
    addMacros(5);
    const DateTimeValue now(QDate(2026, 3, 1), QTime(8, 0));
    // Timings 0 and 2 run macro 2, and timing 1 runs macro 4.
    ASSERT_EQ(createTiming(state.timingTable, 2, now), 0);
    ASSERT_EQ(createTiming(state.timingTable, 4, now), 1);
    ASSERT_EQ(createTiming(state.timingTable, 2, now), 2);

    editor.select(2);
    // Confirmation is needed because timings refer to the selected macro.
    EXPECT_TRUE(editor.deleteNeedsConfirmation());
    EXPECT_TRUE(editor.deleteSelected().changed);
    // Deleting removes both timings of macro 2; the remaining one, which runs macro 4, moves to
    // record 0.
    EXPECT_EQ(countTimings(state.timingTable), 1);
    EXPECT_EQ(timingRecord(state.timingTable, 0).macro(), 4);  // kept until the purge
    EXPECT_EQ(editor.entries()[2].name, QStringLiteral("[Deleted]"));

    // The purge drops the deleted record and renumbers later references: macro 4 becomes 3, both
    // in the timing and in the macro table.
    const MacroPurgeResult purge = purgeDeletedMacros(state.macroTable, state.timingTable);
    EXPECT_EQ(purge.macrosRemoved, 1);
    EXPECT_EQ(timingRecord(state.timingTable, 0).macro(), 3);
    EXPECT_EQ(record(3).name(), QStringLiteral("Macro4"));

    editor.select(0);
    // Macro 0 has no timings, so no confirmation is asked.
    EXPECT_FALSE(editor.deleteNeedsConfirmation());
}

TEST_F(MacroEditor, ClearAllEmptiesBothTablesAndMarksTheProject)
{
    addMacros(3);
    // A timing is added so the test can check that clearAll wipes the timing table too.
    ASSERT_EQ(createTiming(state.timingTable, 1, DateTimeValue::now()), 0);
    editor.select(1);
    EXPECT_TRUE(editor.clearAll().changed);
    EXPECT_TRUE(state.isModified());
    // Every byte of both tables goes back to 0xFF.
    for (std::uint8_t byte : state.macroTable)
        ASSERT_EQ(byte, 0xFF);
    for (std::uint8_t byte : state.timingTable)
        ASSERT_EQ(byte, 0xFF);
    EXPECT_EQ(editor.selected(), -1);
    EXPECT_TRUE(editor.entries().empty());
}

}  // namespace
