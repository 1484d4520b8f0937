// The logic-gates window's rules on the project's gate table, checked on the
// raw record bytes and the modified flag.
#include "core/ProjectState.h"
#include "core/tables/LogicGateTable.h"
#include "functions/LogicGateController.h"
#include "functions/LogicGatesWindowNames.h"
#include "i18n/Translation.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// Fixture for the logic gate controller tests. state is declared before controller, so it is
// constructed first, as the controller is built from it. Tests reset the project by assigning a
// fresh ProjectState to state and keep the same controller.
class LogicGateControllerTest : public ::testing::Test {
protected:
    void SetUp() override { buildTranslations(); }

    // Reads a gate record of the table through the const view. The index defaults to gate 0.
    ConstLogicGate gate(int index = 0) const { return logicGate(state.logicGateTable, index); }
    // Copies the record's kSize raw bytes into an array, so before-and-after checks compare values
    // instead of pointers into the table.
    std::array<std::uint8_t, LogicGate::kSize> bytes(int index = 0) const
    {
        std::array<std::uint8_t, LogicGate::kSize> out{};
        std::copy_n(gate(index).bytes(), LogicGate::kSize, out.begin());
        return out;
    }

    ProjectState state;
    LogicGateController controller{state};
};

// chosenBefore is written straight into the record, and then setType runs. Type 6 clears the
// inputs to 0. Types 7, 12 and 16 force 1 input and lock the count. Types 0, 1 and 5 keep the
// count, except that type 1 raises 0 to 1. In every case the number of input rows shown is the
// input count plus one. Rows 5 and 6 are always shown.
TEST_F(LogicGateControllerTest, TheInputCountFollowsTheFunction)
{
    struct Case {
        int type;
        int chosenBefore;  // NInputs before the function is chosen
        int inputs;        // NInputs after
        bool editable;
        int rowsShown;
    } cases[] = {
        {0, 3, 3, true, 4},  {1, 0, 1, true, 2},   {5, 2, 2, true, 3},   {6, 3, 0, false, 1},
        {7, 3, 1, false, 2}, {12, 0, 1, false, 2}, {16, 2, 1, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        logicGate(state.logicGateTable, 0).setNInputs(std::uint8_t(c.chosenBefore));
        controller.setType(c.type);
        EXPECT_EQ(gate().type(), c.type);
        EXPECT_EQ(gate().nInputs(), c.inputs);
        EXPECT_EQ(controller.inputCountEditable(), c.editable);
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(controller.rowShown(row), row <= c.rowsShown) << row;
        EXPECT_TRUE(controller.rowShown(5));
        EXPECT_TRUE(controller.rowShown(6));
    }
    // NOT then AND: two inputs again.
    controller.setType(6);
    controller.setType(0);
    EXPECT_EQ(gate().nInputs(), 1);
    // A logic function takes two to four inputs; one is raised to two.
    EXPECT_TRUE(controller.setInputCount(3).changed);
    EXPECT_EQ(gate().nInputs(), 3);
    // setInputCount(0) stores 1, while 3 was stored as given.
    controller.setInputCount(0);
    EXPECT_EQ(gate().nInputs(), 1);
}

// geometry depends only on the function type. Types 0, 3, 6, 7 and 16 give four inputs of width
// 134, and types 1, 2, 4 and 5 give widths 152, 168, 168 and 152. The output is at 600 with width
// 148, or at 632 with width 116; both end at 748. Only type 6 moves the enable line, to 360 with
// height 144.
TEST_F(LogicGateControllerTest, LineGeometryByFunction)
{
    struct Case {
        int type;
        std::array<int, 4> inputs;
        int outputLeft, outputWidth, enableTop, enableHeight;
    } cases[] = {
        {0, {134, 134, 134, 134}, 600, 148, 400, 104}, {1, {152, 168, 168, 152}, 600, 148, 400, 104},
        {2, {152, 168, 168, 152}, 600, 148, 400, 104}, {3, {134, 134, 134, 134}, 632, 116, 400, 104},
        {4, {152, 168, 168, 152}, 632, 116, 400, 104}, {5, {152, 168, 168, 152}, 632, 116, 400, 104},
        {6, {134, 134, 134, 134}, 632, 116, 360, 144}, {7, {134, 134, 134, 134}, 600, 148, 400, 104},
        {16, {134, 134, 134, 134}, 600, 148, 400, 104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const LogicGateController::Geometry g = LogicGateController::geometry(c.type);
        EXPECT_EQ(g.inputWidths, c.inputs);
        EXPECT_EQ(g.outputLeft, c.outputLeft);
        EXPECT_EQ(g.outputWidth, c.outputWidth);
        EXPECT_EQ(g.enableTop, c.enableTop);
        EXPECT_EQ(g.enableHeight, c.enableHeight);
    }
}

// Each case starts from a fresh project on gate 0 and sets the row type first, unless the type is
// -1. Type 0 rows take group addresses, including an empty text and 0/0/0. Type 4 rows take
// numbers up to 31 bytes long; 32 bytes are refused. Row 5 without a type accepts 31/7/255 and
// refuses 31/7/256.
TEST_F(LogicGateControllerTest, RowTextsAreReadOneWayAndNeverStoreErrorValues)
{
    struct Case {
        int row;
        int type;  // data type set first (inputs and output)
        const char* text;
        bool accepted;
    } cases[] = {
        {1, 0, "1/2/3", true},  {1, 0, "", true},       {1, 0, "0/0/0", true}, {1, 0, "1/2/", false},
        {1, 0, "1//3", false},  {1, 0, "1/2", false},   {1, 0, "21.5", false}, {1, 4, "21.5", true},
        {1, 4, "-7", true},     {1, 4, "1/2/3", false}, {1, 4, "", false},     {1, 4, "1.", false},
        {1, 4, "12345678901234567890123456789012", false},  // 32 bytes
        {1, 4, "1234567890123456789012345678901", true},    // 31 bytes
        {5, -1, "31/7/255", true}, {5, -1, "31/7/256", false}, {6, 3, "4/5/6", true}, {6, 3, "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " row " + std::to_string(c.row));
        state = ProjectState();
        controller.selectGate(0);
        if (c.type >= 0)
            controller.setRowType(c.row, c.type, "Entrada");
        // The flag is cleared after setRowType, so only storeRowText's effect on the flag is
        // checked.
        state.clearModified();
        const auto before = bytes();
        const RuleOutcome outcome = controller.storeRowText(c.row, QString::fromUtf8(c.text), "Entrada");
        EXPECT_EQ(!outcome.refused, c.accepted) << outcome.message.toStdString();
        if (!c.accepted) {
            EXPECT_EQ(bytes(), before) << "a refused text stores nothing";
            EXPECT_FALSE(state.isModified());
            EXPECT_EQ(outcome.control(), QLatin1String(LogicGatesWindowNames::kRowEdits[c.row]));
            EXPECT_TRUE(outcome.message.contains("Entrada"));
        }
        // After every case, accepted or refused, no input address reaches 0xFFFE.
        for (int k = 0; k < 4; ++k)
            EXPECT_LT(gate().input(k).address(), 0xFFFE);
    }
    // What was stored is what is shown again.
    state = ProjectState();
    controller.selectGate(0);
    controller.storeRowText(1, "1/2/3", "I1");
    // 1/2/3 is packed as 1<<11 | 2<<8 | 3, which is 2048 + 512 + 3 = 2563. This is the 5/3/8-bit
    // three-level group address layout that also bounds row 5 above.
    EXPECT_EQ(gate().input(0).address(), (1 << 11) | (2 << 8) | 3);
    EXPECT_EQ(gate().input(0).value(), "1/2/3");
    EXPECT_EQ(controller.rowText(1), "1/2/3");
    // After the switch to type 4, the row still shows 1/2/3, and refusalOf marks that text. After
    // -21.5 is stored and the row is switched back to type 0, the row shows 1/2/3 again.
    controller.setRowType(1, 4, "I1");
    EXPECT_EQ(controller.rowText(1), "1/2/3") << "a constant row shows its text";
    EXPECT_FALSE(LogicGateController::refusalOf(controller.rowText(1), 4, true, "I1").isEmpty())
        << "switched to a constant, the address text no longer fits and is marked";
    controller.storeRowText(1, "-21.5", "I1");
    EXPECT_EQ(gate().input(0).value(), "-21.5");
    controller.setRowType(1, 0, "I1");
    EXPECT_EQ(controller.rowText(1), "1/2/3");
}

// A row's type and text reach the table together. A type whose text does not
// fit (a "cte" chosen while the row shows an address) is held with the text
// until a text that fits is typed; putting the stored row back brings back the
// stored type and text alike. Whatever is done, no "cte" input of the table
// holds a text that is no number.
TEST_F(LogicGateControllerTest, ATypeIsStoredOnlyWithATextThatFitsIt)
{
    struct Case {
        const char* name;
        const char* first;  // typed before the type is chosen; null: nothing
        int type;           // then chosen for input 1
        bool choiceRefused; // the text shown does not fit the type chosen
        const char* then;   // typed after; null: nothing
        bool putBack;       // then the stored row put back
        int storedType;     // the table afterwards
        const char* storedValue;
        bool held;  // the row shows what it holds, not the table
        int shownType;
        const char* shown;
    } cases[] = {
        {"cte over an address", "1/2/3", 4, true, nullptr, false, 0, "1/2/3", true, 4, "1/2/3"},
        {"cte over an address, put back", "1/2/3", 4, true, nullptr, true, 0, "1/2/3", false, 0, "1/2/3"},
        {"cte over an address, then an address", "1/2/3", 4, true, "4/5/6", false, 0, "1/2/3", true, 4, "4/5/6"},
        {"cte over an address, then a number", "1/2/3", 4, true, "21.5", false, 4, "21.5", false, 4, "21.5"},
        {"a number stored stays on put back", "1/2/3", 4, true, "-3", true, 4, "-3", false, 4, "-3"},
        {"cte on a fresh row", nullptr, 4, true, nullptr, false, 0, "", true, 4, ""},
        {"cte on a fresh row, put back", nullptr, 4, true, nullptr, true, 0, "", false, 0, "0/0/0"},
        {"dpt5 over an address", "1/2/3", 1, false, nullptr, false, 1, "1/2/3", false, 1, "1/2/3"},
        {"an unfinished address, then dpt9", "1/2/", 3, true, nullptr, false, 0, "", true, 3, "1/2/"},
        {"an unfinished address, then dpt9, put back", "1/2/", 3, true, nullptr, true, 0, "", false, 0, "0/0/0"},
        {"an unfinished address, cte, a number", "1/2/", 4, true, "7", false, 4, "7", false, 4, "7"},
        {"a number typed as dpt1, then cte", "21.5", 4, false, nullptr, false, 4, "21.5", false, 4, "21.5"},
    };
    // Each case runs four steps in order: an optional first text, a type choice for input 1, an
    // optional later text, and an optional put back. Traced for the fourth case: 1/2/3 is stored
    // as type 0, and choosing 4 is refused, so the table keeps type 0 while the row is held
    // showing type 4. Typing 21.5 then stores type 4 with 21.5 and releases the hold.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state = ProjectState();
        controller.selectGate(0);
        if (c.first)
            controller.storeRowText(1, QString::fromUtf8(c.first), "I1");
        const RuleOutcome chosen = controller.setRowType(1, c.type, "I1");
        EXPECT_EQ(chosen.refused, c.choiceRefused) << chosen.message.toStdString();
        if (c.then)
            controller.storeRowText(1, QString::fromUtf8(c.then), "I1");
        if (c.putBack)
            controller.putBackStored();
        EXPECT_EQ(gate().input(0).size(), c.storedType);
        EXPECT_EQ(gate().input(0).value(), QString::fromUtf8(c.storedValue));
        EXPECT_EQ(controller.rowHeld(1), c.held);
        EXPECT_EQ(controller.rowType(1), c.shownType);
        EXPECT_EQ(controller.rowText(1), QString::fromUtf8(c.shown));
        // After every case, no constant input in the table holds a text that fails the gate
        // constant check.
        EXPECT_FALSE(firstBadGateConstant(state.logicGateTable).has_value());
    }
}

// What a row holds stays through every redraw of the gate (another function,
// input count or type of another row) and goes only with the gate, a hidden
// row, a clear or a put back.
TEST_F(LogicGateControllerTest, AHeldRowStaysUntilItIsCorrectedOrPutBack)
{
    // Puts gate 2 in a state with two held rows. With three inputs, row 4 is shown; it gets an
    // address and then the constant type, so that type is held. Row 6 gets the unfinished 7/7/.
    // The ASSERTs sit inside a lambda, so a failure returns only from the lambda.
    const auto hold = [this] {
        controller.selectGate(2);
        controller.setInputCount(3);
        controller.storeRowText(4, "1/2/3", "I4");
        controller.setRowType(4, 4, "I4");
        controller.storeRowText(6, "7/7/", "O");
        ASSERT_TRUE(controller.rowHeld(4));
        ASSERT_TRUE(controller.rowHeld(6));
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        bool row4Held, row6Held;
    } cases[] = {
        {"another function of the same family", [this] { controller.setType(1); }, true, true},
        {"a comparison hides input 4", [this] { controller.setType(9); }, false, true},
        {"another input count", [this] { controller.setInputCount(2); }, false, true},
        {"all four inputs again", [this] { controller.setInputCount(3); }, true, true},
        {"another row's type", [this] { controller.setRowType(2, 2, "I2"); }, true, true},
        {"the output's type", [this] { controller.setRowType(6, 1, "O"); }, true, true},
        {"another gate", [this] { controller.selectGate(3); }, false, false},
        {"clear", [this] { controller.clearGate(); }, false, false},
        {"put back", [this] { controller.putBackStored(); }, false, false},
    };
    // Each case rebuilds the project and the held rows before acting. Input 3 of gate 2 keeps size
    // 0 because the held type never reached the table.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state = ProjectState();
        hold();
        c.act();
        EXPECT_EQ(controller.rowHeld(4), c.row4Held);
        EXPECT_EQ(controller.rowHeld(6), c.row6Held);
        EXPECT_EQ(logicGate(state.logicGateTable, 2).input(3).size(), 0) << "the held type was not stored";
    }
}

TEST_F(LogicGateControllerTest, ShowingWritesNothingAndClearGivesTheFreshRecord)
{
    // Captures gate 7's untouched bytes. They are compared after showing the gate and after a
    // clear.
    const auto fresh = bytes(7);
    // Selecting gates, index 99 among them, and reading every row's text must write nothing to
    // gate 7 and must leave the flag unset.
    for (int index : {7, 0, 99, 7}) {
        controller.selectGate(index);
        for (int row = 1; row <= 6; ++row)
            (void)controller.rowText(row);
    }
    EXPECT_EQ(bytes(7), fresh);
    EXPECT_FALSE(state.isModified());

    // A fresh gate reports no change on clear. After a function, a constant, an output address and
    // a filter written straight into the record, clear reports a change and restores the fresh
    // bytes: every byte is 0 except byte 1, which is 1, matching nInputs 1.
    controller.selectGate(7);
    EXPECT_FALSE(controller.clearGate().changed) << "a fresh gate is already clear";
    EXPECT_FALSE(state.isModified());
    controller.setType(9);
    controller.setRowType(2, 4, "I2");
    controller.storeRowText(2, "3.5", "I2");
    controller.storeRowText(6, "1/1/1", "O");
    logicGate(state.logicGateTable, 7).setFilter(5);
    state.clearModified();
    EXPECT_TRUE(controller.clearGate().changed);
    EXPECT_TRUE(state.isModified());
    EXPECT_EQ(bytes(7), fresh);
    EXPECT_EQ(gate(7).nInputs(), 1);
    for (std::size_t i = 0; i < LogicGate::kSize; ++i)
        EXPECT_EQ(bytes(7)[i], i == 1 ? 1 : 0) << i;
}

// Storing values the fresh gate already holds reports no change and leaves the flag unset. Output
// type 3 is a change. Type 4 on the output changes nothing, so outputSize stays 3, and the flag
// stays set from the earlier change.
TEST_F(LogicGateControllerTest, OnlyChangesMarkTheProject)
{
    EXPECT_FALSE(controller.setType(0).changed);
    EXPECT_FALSE(controller.setRowType(1, 0, "I1").changed);
    EXPECT_FALSE(controller.setInputCount(1).changed);
    EXPECT_FALSE(state.isModified());
    EXPECT_TRUE(controller.setRowType(6, 3, "O").changed);
    EXPECT_EQ(gate().outputSize(), 3);
    EXPECT_FALSE(controller.setRowType(6, 4, "O").changed) << "the output takes no constant";
    EXPECT_TRUE(state.isModified());
}

}  // namespace
