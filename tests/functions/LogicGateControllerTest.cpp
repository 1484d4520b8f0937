// The logic-gates window's rules on the project's gate table, checked on the
// raw record bytes and the modified flag.
#include "core/ProjectState.h"
#include "core/tables/LogicGateTable.h"
#include "functions/LogicGateController.h"
#include "i18n/Translation.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class LogicGateControllerTest : public ::testing::Test {
protected:
    void SetUp() override { buildTranslations(); }

    ConstLogicGate gate(int index = 0) const { return logicGate(state.logicGateTable, index); }
    std::array<std::uint8_t, LogicGate::kSize> bytes(int index = 0) const
    {
        std::array<std::uint8_t, LogicGate::kSize> out{};
        std::copy_n(gate(index).bytes(), LogicGate::kSize, out.begin());
        return out;
    }

    ProjectState state;
    LogicGateController controller{state};
};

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
    controller.setInputCount(0);
    EXPECT_EQ(gate().nInputs(), 1);
}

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
        if (c.type >= 0)
            controller.setRowType(c.row, c.type);
        state.projectModified = false;
        const auto before = bytes();
        const FunctionOutcome outcome = controller.storeRowText(c.row, QString::fromUtf8(c.text), "Entrada");
        EXPECT_EQ(!outcome.refused(), c.accepted) << outcome.message.toStdString();
        if (!c.accepted) {
            EXPECT_EQ(bytes(), before) << "a refused text stores nothing";
            EXPECT_FALSE(state.projectModified);
            EXPECT_EQ(outcome.control, QStringLiteral("LabeledEdit%1").arg(c.row));
            EXPECT_TRUE(outcome.message.contains("Entrada"));
        }
        for (int k = 0; k < 4; ++k)
            EXPECT_LT(gate().input(k).address(), 0xFFFE);
    }
    // What was stored is what is shown again.
    state = ProjectState();
    controller.storeRowText(1, "1/2/3", "I1");
    EXPECT_EQ(gate().input(0).address(), (1 << 11) | (2 << 8) | 3);
    EXPECT_EQ(gate().input(0).value(), "1/2/3");
    EXPECT_EQ(controller.rowText(1), "1/2/3");
    controller.setRowType(1, 4);
    EXPECT_EQ(controller.rowText(1), "1/2/3") << "a constant row shows its text";
    EXPECT_FALSE(LogicGateController::refusalOf(controller.rowText(1), 4, true, "I1").isEmpty())
        << "switched to a constant, the address text no longer fits and is marked";
    controller.storeRowText(1, "-21.5", "I1");
    EXPECT_EQ(gate().input(0).value(), "-21.5");
    controller.setRowType(1, 0);
    EXPECT_EQ(controller.rowText(1), "1/2/3");
}

TEST_F(LogicGateControllerTest, ShowingWritesNothingAndClearGivesTheFreshRecord)
{
    const auto fresh = bytes(7);
    for (int index : {7, 0, 99, 7}) {
        controller.selectGate(index);
        for (int row = 1; row <= 6; ++row)
            (void)controller.rowText(row);
    }
    EXPECT_EQ(bytes(7), fresh);
    EXPECT_FALSE(state.projectModified);

    controller.selectGate(7);
    EXPECT_FALSE(controller.clearGate().changed) << "a fresh gate is already clear";
    EXPECT_FALSE(state.projectModified);
    controller.setType(9);
    controller.setRowType(2, 4);
    controller.storeRowText(2, "3.5", "I2");
    controller.storeRowText(6, "1/1/1", "O");
    logicGate(state.logicGateTable, 7).setFilter(5);
    state.projectModified = false;
    EXPECT_TRUE(controller.clearGate().changed);
    EXPECT_TRUE(state.projectModified);
    EXPECT_EQ(bytes(7), fresh);
    EXPECT_EQ(gate(7).nInputs(), 1);
    for (std::size_t i = 0; i < LogicGate::kSize; ++i)
        EXPECT_EQ(bytes(7)[i], i == 1 ? 1 : 0) << i;
}

TEST_F(LogicGateControllerTest, OnlyChangesMarkTheProject)
{
    EXPECT_FALSE(controller.setType(0).changed);
    EXPECT_FALSE(controller.setRowType(1, 0).changed);
    EXPECT_FALSE(controller.setInputCount(1).changed);
    EXPECT_FALSE(state.projectModified);
    EXPECT_TRUE(controller.setRowType(6, 3).changed);
    EXPECT_EQ(gate().outputSize(), 3);
    EXPECT_FALSE(controller.setRowType(6, 4).changed) << "the output takes no constant";
    EXPECT_TRUE(state.projectModified);
}

}  // namespace
