// The editor's keys: which command a key press asks for, the moves of plan
// objects and the exchanges of Lumiq keys.
#include "PlanEditorFixture.h"
#include "editor/KeyCommandTable.h"
#include "editor/KeyMoveController.h"

using namespace planeditor_test;

namespace {

// Only Lumiq and Rooms set flags in KeyContext, so Plan and DoorPhone build identical contexts.
enum Project { Plan, DoorPhone, Rooms, Lumiq };

// Builds the KeyContext that commandFor reads. Focus defaults to the canvas, the only focus in
// which these tests expect keys to become commands.
KeyContext context(int key, bool ctrl, Project project, bool selection, KeyFocus focus = KeyFocus::Canvas)
{
    KeyContext c;
    c.key = key;
    c.ctrl = ctrl;
    c.lumiq = project == Lumiq;
    c.roomsMode = project == Rooms;
    c.hasSelection = selection;
    c.focus = focus;
    return c;
}

// Ctrl is required for moves, swaps, copy and the plan's delete, but in rooms mode Delete alone
// deletes. Ctrl+Delete gives MarkAndDelete whether or not something is selected. Ctrl+C with
// nothing selected forgets the copy source instead of copying.
TEST(KeyCommandTableTest, KeysGiveTheirCommands)
{
    struct Case {
        int key;
        bool ctrl;
        Project project;
        bool selection;
        KeyCommand expected;
    };
    const Case cases[] = {
        {Qt::Key_Left, true, Plan, true, KeyCommand::MoveLeft},
        {Qt::Key_Left, true, DoorPhone, true, KeyCommand::MoveLeft},  // door-phone projects move left too
        {Qt::Key_Up, true, Plan, true, KeyCommand::MoveUp},
        {Qt::Key_Right, true, DoorPhone, true, KeyCommand::MoveRight},
        {Qt::Key_Down, true, Plan, true, KeyCommand::MoveDown},
        {Qt::Key_Left, false, Plan, true, KeyCommand::None},
        {Qt::Key_Right, true, Plan, false, KeyCommand::None},
        {Qt::Key_Up, true, Rooms, true, KeyCommand::MoveRoomNodeUp},
        {Qt::Key_Down, true, Rooms, true, KeyCommand::MoveDown},
        {Qt::Key_Left, true, Lumiq, true, KeyCommand::SwapLeft},
        {Qt::Key_Up, true, Lumiq, true, KeyCommand::SwapUp},
        {Qt::Key_Right, true, Lumiq, true, KeyCommand::SwapRight},
        {Qt::Key_Down, true, Lumiq, true, KeyCommand::SwapDown},
        {Qt::Key_Delete, false, Plan, true, KeyCommand::None},
        {Qt::Key_Delete, true, Plan, true, KeyCommand::MarkAndDelete},
        {Qt::Key_Delete, true, Plan, false, KeyCommand::MarkAndDelete},  // only the flag changes then
        {Qt::Key_Delete, false, Rooms, true, KeyCommand::Delete},
        {Qt::Key_C, true, Plan, true, KeyCommand::Copy},
        {Qt::Key_C, true, Plan, false, KeyCommand::ForgetCopySource},
        {Qt::Key_C, true, Rooms, true, KeyCommand::CopyRoomNode},
        {Qt::Key_C, true, Rooms, false, KeyCommand::ForgetCopySource},
        {Qt::Key_C, false, Plan, true, KeyCommand::None},
        {Qt::Key_X, true, Rooms, true, KeyCommand::MoveRoomNode},
        {Qt::Key_X, true, Plan, true, KeyCommand::None},
        {Qt::Key_X, true, Rooms, false, KeyCommand::None},
        {Qt::Key_A, true, Plan, true, KeyCommand::None},
    };
    for (const Case& c : cases) {
        // All cases share one EXPECT, so the trace names the failing case.
        SCOPED_TRACE(testing::Message() << "key " << c.key << " ctrl " << c.ctrl << " project " << c.project);
        EXPECT_EQ(KeyCommandTable::commandFor(context(c.key, c.ctrl, c.project, c.selection)), c.expected);
    }
}

// With focus in a text field, combo or list, every tested key, with or without Ctrl and in any
// project, gives None.
TEST(KeyCommandTableTest, KeysInATextFieldComboOrListStayThere)
{
    for (KeyFocus focus : {KeyFocus::TextField, KeyFocus::Combo, KeyFocus::List}) {
        for (int key : {int(Qt::Key_Delete), int(Qt::Key_C), int(Qt::Key_X), int(Qt::Key_Left), int(Qt::Key_Up),
                        int(Qt::Key_Right), int(Qt::Key_Down)}) {
            for (Project project : {Plan, Rooms, Lumiq}) {
                SCOPED_TRACE(testing::Message() << "focus " << int(focus) << " key " << key);
                EXPECT_EQ(KeyCommandTable::commandFor(context(key, true, project, true, focus)), KeyCommand::None);
                EXPECT_EQ(KeyCommandTable::commandFor(context(key, false, project, true, focus)), KeyCommand::None);
            }
        }
    }
}

// contextFor takes Ctrl from the modifiers even with Shift added, while Alt alone is not Ctrl. It
// takes rooms mode from the state, and reports a selection only when selectedObject indexes an
// existing object.
TEST(KeyCommandTableTest, ContextComesFromTheProject)
{
    ProjectState state;
    state.yatuProject = true;
    state.roomsMode = true;
    state.objects.push_back(std::make_unique<PlanObject>());
    state.selectedObject = 0;
    KeyContext c = KeyCommandTable::contextFor(state, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier,
                                               KeyFocus::Canvas);
    EXPECT_TRUE(c.ctrl);
    EXPECT_TRUE(c.roomsMode);
    EXPECT_TRUE(c.hasSelection);
    state.selectedObject = 1;  // past the end
    state.roomsMode = false;
    c = KeyCommandTable::contextFor(state, Qt::Key_Up, Qt::AltModifier, KeyFocus::Canvas);
    EXPECT_FALSE(c.ctrl);
    EXPECT_FALSE(c.roomsMode);
    EXPECT_FALSE(c.hasSelection);
}

// KeyMoveController shares the fixture's state, editor and renderer with the test.
class KeyMoveTest : public PlanEditorTest {
protected:
    KeyMoveController moves{state, editor, renderer, log.hooks()};
};

// With the grid on, the cases fit flooring to the grid and then stepping one line: right from 23
// gives 20 + 10 = 30, and left from 23 gives 20 - 10 = 10. Positions are clamped to 0..760 and
// 0..440, so a top of 470 is put back to 440 even by a step down.
TEST_F(KeyMoveTest, StepsSnapToTheGridAndStayInsideTheCanvas)
{
    struct Case {
        const char* name;
        MoveDirection direction;
        bool grid;
        QPoint start;
        QPoint expected;
    };
    // Canvas 800 x 480, object 40 x 40, grid 10.
    const Case cases[] = {
        {"right by a pixel", MoveDirection::Right, false, {23, 50}, {24, 50}},
        {"right to the next grid line", MoveDirection::Right, true, {23, 50}, {30, 50}},
        {"right from a grid line", MoveDirection::Right, true, {30, 50}, {40, 50}},
        {"left snaps first", MoveDirection::Left, true, {23, 50}, {10, 50}},
        {"left at 0 stays", MoveDirection::Left, false, {0, 50}, {0, 50}},
        {"left on the grid at 0 stays", MoveDirection::Left, true, {5, 50}, {0, 50}},
        {"up by a pixel", MoveDirection::Up, false, {50, 1}, {50, 0}},
        {"down on the grid", MoveDirection::Down, true, {50, 47}, {50, 50}},
        {"right edge", MoveDirection::Right, false, {760, 50}, {760, 50}},
        {"right edge on the grid", MoveDirection::Right, true, {755, 50}, {760, 50}},
        {"bottom edge", MoveDirection::Down, true, {50, 440}, {50, 440}},
        {"beyond the edge is put back", MoveDirection::Down, false, {50, 470}, {50, 440}},
    };
    showPlanWithBackground();
    const int index = addObject(0, 0);
    state.selectedObject = index;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.gridEnabled = c.grid;
        state.clearModified();
        state.objects[index]->Left = c.start.x();
        state.objects[index]->Top = c.start.y();
        const EditOutcome outcome = moves.move(c.direction);
        EXPECT_EQ(QPoint(state.objects[index]->Left, state.objects[index]->Top), c.expected);
        // An unchanged position must be refused and leave the project unmodified, and every real
        // move must be accepted and mark it modified.
        const bool changed = c.start != c.expected;
        EXPECT_EQ(!outcome.answer.refused, changed);
        EXPECT_EQ(state.isModified(), changed);
    }
}

// Thirty one-pixel steps from 100 put the object at 130. Then x 149 lies inside its 40-pixel
// width, while x 115 is inside only its old place.
TEST_F(KeyMoveTest, MoveRedrawsTheObjectAtItsNewPlace)
{
    showPlanWithBackground();
    state.gridEnabled = false;
    state.selectedObject = addObject(100, 100);
    // Drawn first, so the last check shows that the old place was repainted rather than never
    // painted.
    renderer.redrawPlan();
    ASSERT_EQ(canvasAt(120, 120), kGlyphInkRgb);
    for (int i = 0; i < 30; ++i)
        moves.move(MoveDirection::Right);
    EXPECT_EQ(canvasAt(149, 120), kGlyphInkRgb);
    EXPECT_EQ(canvasAt(115, 120), kBackgroundRgb);  // the old place is clean again
}

// Both no selection (-1) and an index past the only object are refused.
TEST_F(KeyMoveTest, NothingSelectedMovesNothing)
{
    showPlanWithBackground();
    addObject(100, 100);
    state.selectedObject = -1;
    EXPECT_TRUE(moves.move(MoveDirection::Right).answer.refused);
    state.selectedObject = 5;
    EXPECT_TRUE(moves.move(MoveDirection::Right).answer.refused);
    EXPECT_EQ(state.objects[0]->Left, 100);
    EXPECT_FALSE(state.isModified());
}

// Lumiq page: object 0 is the status-bar thermostat; keys at (column, row).
class LumiqSwapTest : public KeyMoveTest {
protected:
    // The thermostat is added before any key, so keys start at index 1.
    void SetUp() override
    {
        KeyMoveTest::SetUp();
        state.lumiqProject = 1;
        addObject(-1, -1);  // the status-bar thermostat
    }
    // A key keeps its column in Left and its row in Top. The page is passed as addObject's third
    // argument.
    int key(int column, int row, int page = 0) { return addObject(column, row, page); }
    QPoint cell(int index) const { return {state.objects[index]->Left, state.objects[index]->Top}; }
};

// Only a key directly beside the selected one on the same page swaps; an empty cell or an edge
// refuses. The selection stays on the index of the key that moved.
TEST_F(LumiqSwapTest, KeysExchangeWithTheirNeighbourOnly)
{
    struct Case {
        const char* name;
        QPoint selected;
        MoveDirection direction;
        bool swaps;
        QPoint target;
    };
    const Case cases[] = {
        {"right", {0, 1}, MoveDirection::Right, true, {1, 1}},
        {"left", {1, 1}, MoveDirection::Left, true, {0, 1}},
        {"up from row 2", {1, 2}, MoveDirection::Up, true, {1, 1}},
        {"down", {0, 1}, MoveDirection::Down, true, {0, 2}},
        {"right with no key there", {0, 3}, MoveDirection::Right, false, {0, 3}},
        {"down from row 3", {0, 3}, MoveDirection::Down, false, {0, 3}},
        {"up from row 0", {0, 0}, MoveDirection::Up, false, {0, 0}},
        {"left from column 0", {0, 0}, MoveDirection::Left, false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds both pages after the thermostat, so every index is fixed.
        state.objects.resize(1);
        // Page 0 holds seven keys (cell 1,3 empty); page 1 holds a key at every cell.
        for (int i = 0; i < 7; ++i)
            key(i % 2, i / 2);
        for (int i = 0; i < 8; ++i)
            key(i % 2, i / 2, 1);
        // Indexes follow creation order as 1 + row * 2 + column; for example, cell (1, 2) is
        // object 6. Page 1's keys follow as indexes 8 to 15.
        const int selected = 1 + c.selected.y() * 2 + c.selected.x();
        const int neighbour = 1 + c.target.y() * 2 + c.target.x();
        state.selectedObject = selected;
        state.clearModified();
        const EditOutcome outcome = moves.swapLumiqKey(c.direction);
        EXPECT_EQ(!outcome.answer.refused, c.swaps);
        EXPECT_EQ(state.isModified(), c.swaps);
        EXPECT_EQ(cell(selected), c.target);
        if (c.swaps) {
            EXPECT_EQ(cell(neighbour), c.selected);
        }
        EXPECT_EQ(state.selectedObject, selected);
        // Page 1 has a key at (1, 3), the cell beside the page-0 key at (0, 3), and it must still
        // keep its place.
        for (int i = 8; i < 16; ++i)  // the other page is untouched
            EXPECT_EQ(cell(i), QPoint((i - 8) % 2, (i - 8) / 2));
    }
}

// Object 0 takes part neither as a partner nor as the selected key, even when moved to (1, 0)
// beside the key at (0, 0).
TEST_F(LumiqSwapTest, TheStatusBarThermostatNeverTakesPart)
{
    const int first = key(0, 0);
    state.objects[0]->Left = 1;  // even where it would sit beside the key
    state.objects[0]->Top = 0;
    state.selectedObject = first;
    EXPECT_TRUE(moves.swapLumiqKey(MoveDirection::Right).answer.refused);
    state.selectedObject = 0;
    EXPECT_TRUE(moves.swapLumiqKey(MoveDirection::Left).answer.refused);
    EXPECT_EQ(cell(first), QPoint(0, 0));
}

// A refused store refuses the swap. An accepted store lets the swap happen, and the panel stays on
// the same object.
TEST_F(LumiqSwapTest, PendingEditsAreStoredAndARefusalStopsTheSwap)
{
    const int a = key(0, 0);
    const int b = key(1, 0);
    state.selectedObject = a;
    editor.editedObjectIndex = a;
    bool accept = false;
    EditorHooks hooks = log.hooks();
    hooks.commitPendingPropertyEdits = [&] { return accept; };
    moves.setHooks(hooks);
    EXPECT_TRUE(moves.swapLumiqKey(MoveDirection::Right).answer.refused);
    EXPECT_EQ(cell(a), QPoint(0, 0));
    accept = true;
    EXPECT_FALSE(moves.swapLumiqKey(MoveDirection::Right).answer.refused);
    EXPECT_EQ(cell(a), QPoint(1, 0));
    EXPECT_EQ(cell(b), QPoint(0, 0));
    EXPECT_EQ(editor.editedObjectIndex, a);  // the edits were stored, not dropped
}

TEST_F(LumiqSwapTest, TheExchangeActsOnTheKeysAsTheStoreLeftThem)
{
    // A store of the pending edits may leave a new object in the selected
    // key's slot (choosing a kind does); the exchange moves the key found there
    // after the store, never the one it saw before.
    const int a = key(0, 0);
    const int b = key(1, 0);
    state.selectedObject = a;
    EditorHooks hooks = log.hooks();
    hooks.commitPendingPropertyEdits = [&] {
        // The replacement keeps a's cell, so only its label tells it apart from the object seen
        // before the store.
        std::unique_ptr<PlanObject> stored = state.objects[a]->clone();
        stored->objectLabel = QStringLiteral("Salon");
        state.objects[a] = std::move(stored);
        return true;
    };
    moves.setHooks(hooks);
    EXPECT_FALSE(moves.swapLumiqKey(MoveDirection::Right).answer.refused);
    EXPECT_EQ(cell(a), QPoint(1, 0));
    EXPECT_EQ(cell(b), QPoint(0, 0));
    EXPECT_EQ(state.objects[a]->objectLabel, QStringLiteral("Salon"));
}

}  // namespace
