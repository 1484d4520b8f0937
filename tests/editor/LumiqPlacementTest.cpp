// Keys of a Lumiq page: placement into the two-column grid, the page limit,
// hit boxes, the status bar and deleting with the gap closed.
#include "PlanEditorFixture.h"

#include "core/ThermostatObject.h"
#include "editor/LumiqPagePainter.h"

using namespace planeditor_test;

namespace {

class LumiqPlacementTest : public PlanEditorTest {
protected:
    void SetUp() override
    {
        PlanEditorTest::SetUp();
        state.lumiqProject = 1;
        renderer.showCurrentPlan();  // a 272 x 480 page
    }

    EditOutcome placeKey(int tag = 3)
    {
        PaletteIcon icon;
        icon.tag = tag;
        icon.componentName = QStringLiteral("aa_on");
        icon.glyph = testGlyph();
        return placement.placeObject(icon);
    }

    QPoint cell(int index) const { return {state.objects[index]->Left, state.objects[index]->Top}; }
};

TEST_F(LumiqPlacementTest, FirstKeyCreatesTheStatusBarThermostatThenKeysFillTheGridInReadingOrder)
{
    const EditOutcome outcome = placeKey(3);
    EXPECT_FALSE(outcome.answer.refused);
    EXPECT_TRUE(outcome.answer.changed);
    ASSERT_EQ(state.objects.size(), 2u);
    const auto* thermostat = dynamic_cast<ThermostatObject*>(state.objects[0].get());
    ASSERT_NE(thermostat, nullptr);
    EXPECT_TRUE(thermostat->Interno);
    EXPECT_EQ(cell(0), QPoint(-1, -1));
    EXPECT_EQ(cell(1), QPoint(0, 0));
    EXPECT_EQ(state.objects[1]->iconNumber, 3);
    EXPECT_EQ(state.objects[1]->iconName, QString());
    EXPECT_TRUE(state.objects[1]->Hint.isEmpty());  // the palette's hint is not filled in here
    EXPECT_EQ(state.selectedObject, -1);
    for (int i = 0; i < 4; ++i)
        placeKey();
    EXPECT_EQ(cell(5), QPoint(0, 2));  // the fifth key of the page
}

TEST_F(LumiqPlacementTest, FullPageIsRefusedBeforeAnythingIsCreatedOrMarked)
{
    for (int i = 0; i < 8; ++i)
        placeKey();
    ASSERT_EQ(state.objects.size(), 9u);
    state.clearModified();
    log.calls.clear();
    const EditOutcome outcome = placeKey();
    EXPECT_TRUE(outcome.answer.refused);
    EXPECT_EQ(state.objects.size(), 9u);
    EXPECT_FALSE(state.isModified());
    EXPECT_TRUE(log.calls.empty());  // not even the property panel was touched
    editor.currentPlan = 1;          // another page still has room
    EXPECT_FALSE(placeKey().answer.refused);
    EXPECT_EQ(cell(9), QPoint(0, 0));
}

TEST_F(LumiqPlacementTest, FullProjectIsRefused)
{
    for (int page = 0; page < 4; ++page) {
        editor.currentPlan = page;
        for (int i = 0; i < 8; ++i)
            placeKey();
    }
    ASSERT_EQ(int(state.objects.size()), LumiqPagePainter::kMaxObjects);
    state.objects[32]->planIndex = 7;  // a key outside the pages frees no room
    editor.currentPlan = 3;
    EXPECT_TRUE(placeKey().answer.refused);
    EXPECT_EQ(int(state.objects.size()), LumiqPagePainter::kMaxObjects);
}

TEST_F(LumiqPlacementTest, HitBoxIsCentredAboveTheDrawnCell)
{
    placeKey();  // key 1 at column 0, row 0: hit box centre (71, 45)
    placeKey();  // key 2 at column 1, row 0: centre (199, 45)
    EXPECT_EQ(placement.lumiqHitTest({71, 45}), 1);
    EXPECT_EQ(placement.lumiqHitTest({199, 89}), 2);
    EXPECT_EQ(placement.lumiqHitTest({199, 90}), -1);  // the lowest rows of the drawn cell miss
    EXPECT_EQ(placement.lumiqHitTest({71, 1}), 1);     // above the drawn cell (y 20) still hits
    EXPECT_EQ(placement.lumiqHitTest({26, 45}), -1);
    EXPECT_EQ(placement.lumiqHitTest({27, 45}), 1);
}

TEST_F(LumiqPlacementTest, PressesSelectKeysAndTheStatusBarWithoutDragging)
{
    placeKey();
    EditOutcome outcome = placement.mousePress(Qt::LeftButton, {71, 45});
    EXPECT_EQ(state.selectedObject, 1);
    EXPECT_FALSE(editor.draggingObject);
    EXPECT_EQ(canvasAt(5, 60), kSelectionRgb);  // marker at the left edge

    outcome = placement.mousePress(Qt::LeftButton, {100, 450});
    EXPECT_EQ(state.selectedObject, 0);
    EXPECT_TRUE(editor.statusBarSelected);
    EXPECT_TRUE(editor.statusBarThermostat);
    EXPECT_NE(canvasAt(5, 60), kSelectionRgb);
    EXPECT_EQ(canvasAt(1, 460), kSelectionRgb);

    // A right press on nothing keeps the selection.
    placement.mousePress(Qt::RightButton, {200, 300});
    EXPECT_EQ(state.selectedObject, 0);
    EXPECT_EQ(editor.contextMenuPoint, QPoint(200, 300));
    // A left press on nothing deselects.
    placement.mousePress(Qt::LeftButton, {200, 300});
    EXPECT_EQ(state.selectedObject, -1);
    EXPECT_FALSE(editor.statusBarThermostat);

    EXPECT_EQ(placement.mouseMove({10, 421}).cursor, CanvasCursor::HandPoint);
    EXPECT_EQ(placement.mouseMove({10, 420}).cursor, CanvasCursor::Default);
}

TEST_F(LumiqPlacementTest, PressOnTheStatusBarOfAnEmptyProjectCreatesItsThermostat)
{
    const EditOutcome outcome = placement.mousePress(Qt::LeftButton, {10, 470});
    ASSERT_EQ(state.objects.size(), 1u);
    EXPECT_NE(dynamic_cast<ThermostatObject*>(state.objects[0].get()), nullptr);
    EXPECT_EQ(state.selectedObject, 0);
    EXPECT_TRUE(outcome.answer.changed);
}

TEST_F(LumiqPlacementTest, StatusBarThermostatCannotBeDeleted)
{
    placeKey();
    state.selectedObject = 0;
    state.clearModified();
    EXPECT_FALSE(placement.canDeleteSelected());
    EXPECT_FALSE(placement.popupMenuState().deleteObject.enabled);
    EXPECT_TRUE(placement.deleteSelected().answer.refused);
    EXPECT_EQ(state.objects.size(), 2u);
    EXPECT_EQ(state.selectedObject, 0);
    EXPECT_FALSE(state.isModified());
}

TEST_F(LumiqPlacementTest, DeletingAKeyClosesTheGapOnItsPage)
{
    for (int i = 0; i < 5; ++i)
        placeKey();  // (0,0) (1,0) (0,1) (1,1) (0,2)
    editor.currentPlan = 1;
    placeKey();      // (0,0) on page 1
    editor.currentPlan = 0;
    state.selectedObject = 3;  // (0,1)
    state.clearModified();
    const EditOutcome outcome = placement.deleteSelected();
    EXPECT_TRUE(outcome.answer.changed);
    EXPECT_TRUE(state.isModified());
    ASSERT_EQ(state.objects.size(), 6u);
    EXPECT_EQ(cell(1), QPoint(0, 0));
    EXPECT_EQ(cell(2), QPoint(1, 0));
    EXPECT_EQ(cell(3), QPoint(0, 1));  // was (1,1)
    EXPECT_EQ(cell(4), QPoint(1, 1));  // was (0,2)
    EXPECT_EQ(cell(5), QPoint(0, 0));  // page 1 untouched
}

TEST_F(LumiqPlacementTest, PopupShowsTheKeyMovesInsteadOfCopyPasteAndFront)
{
    placeKey();
    state.selectedObject = 1;
    const PopupMenuState menu = placement.popupMenuState();
    EXPECT_FALSE(menu.copy.visible);
    EXPECT_FALSE(menu.paste.visible);
    EXPECT_FALSE(menu.bringToFront.visible);
    EXPECT_TRUE(menu.swapUp.visible);
    EXPECT_TRUE(menu.swapRight.visible);
    EXPECT_TRUE(menu.deleteObject.enabled);
    EXPECT_TRUE(placement.bringToFront().answer.refused);  // key order is the grid's, not a drawing order
}

}  // namespace
