// Placing, hit-testing, selecting, dragging, deleting, re-iconing and bringing
// to front objects of a plan project, with canvas points in pixels.
#include "PlanEditorFixture.h"

#include "core/AppPaths.h"
#include "core/CustomPanelObject.h"

using namespace planeditor_test;

namespace {

// Adds a palette icon builder and a click helper to the shared plan-editor fixture.
class PlacementTest : public PlanEditorTest {
protected:
    // The defaults, tag 14 and "camera", are the values the placing test checks in the object's
    // number, name and hint path.
    PaletteIcon stockIcon(int tag = 14, const char* name = "camera")
    {
        PaletteIcon icon;
        icon.tag = tag;
        icon.componentName = QString::fromLatin1(name);
        icon.glyph = testGlyph();
        return icon;
    }

    // A left press and release at the same point.
    void click(QPoint p)
    {
        // Press and release at the same point, so the release follows a press with no movement in
        // between.
        placement.mousePress(Qt::LeftButton, p);
        placement.mouseRelease(Qt::LeftButton, p);
    }
};

// From the drag cases, objects here are 40 pixels square; a point hits only strictly inside, so
// the left and top edges (x or y equal to Left or Top) and the far edges at Left+40 and Top+40 all
// miss.
TEST_F(PlacementTest, HitTestExcludesTheTopAndLeftBorderAndPrefersTheLaterObject)
{
    showPlanWithBackground();
    addObject(100, 100);
    addObject(120, 120);
    // This object is on plan 1, so it is never hit although it is later in the list and covers the
    // same points as object 0.
    addObject(100, 100, /*plan*/ 1);
    EXPECT_EQ(placement.hitTest({100, 110}), -1);
    EXPECT_EQ(placement.hitTest({110, 100}), -1);
    EXPECT_EQ(placement.hitTest({101, 101}), 0);
    // The point lies in objects 0 and 1; the later one in the list is drawn on top and wins.
    EXPECT_EQ(placement.hitTest({139, 139}), 1);  // both hold it: the topmost wins
    EXPECT_EQ(placement.hitTest({140, 130}), 1);
    EXPECT_EQ(placement.hitTest({160, 160}), -1);
}

// A press selects the object, starts the drag and draws the frame at once; the property panel is
// only told on release, and the release asks it to show twice.
TEST_F(PlacementTest, PressSelectsAndDrawsTheFrameAtOnceAndAClickShowsTheProperties)
{
    showPlanWithBackground();
    addObject(100, 100);
    EditOutcome outcome = placement.mousePress(Qt::LeftButton, {110, 110});
    EXPECT_EQ(state.selectedObject, 0);
    EXPECT_TRUE(editor.draggingObject);
    EXPECT_EQ(outcome.cursor, CanvasCursor::Drag);
    EXPECT_EQ(canvasAt(100, 120), kSelectionRgb);
    EXPECT_TRUE(log.calls.empty());  // the panel follows at the release

    outcome = placement.mouseRelease(Qt::LeftButton, {112, 108});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"show", "show"}));
    EXPECT_FALSE(editor.draggingObject);
    EXPECT_EQ(editor.draggedObjectIndex, -1);
    EXPECT_EQ(outcome.cursor, CanvasCursor::Default);
    EXPECT_TRUE(state.isModified());  // a press on an object counts as an edit
    EXPECT_TRUE(outcome.answer.changed);
    // The release came without a move, so the object stays where it was.
    EXPECT_EQ(state.objects[0]->Left, 100);
}

// A click on empty canvas commits the panel once, clears the selection and removes the frame,
// without marking the project modified.
TEST_F(PlacementTest, ClickOnNothingDeselectsAndClearsThePanel)
{
    showPlanWithBackground();
    addObject(100, 100);
    state.selectedObject = 0;
    click({400, 400});
    EXPECT_EQ(state.selectedObject, -1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"commit"}));
    EXPECT_FALSE(state.isModified());
    EXPECT_NE(canvasAt(100, 120), kSelectionRgb);
}

// A right press selects for the context menu and records its point, but starts no drag and touches
// neither the panel nor the modified flag.
TEST_F(PlacementTest, RightPressSelectsForThePopupWithoutStartingADrag)
{
    showPlanWithBackground();
    addObject(100, 100);
    placement.mousePress(Qt::RightButton, {110, 110});
    EXPECT_EQ(state.selectedObject, 0);
    EXPECT_EQ(editor.contextMenuPoint, QPoint(110, 110));
    EXPECT_FALSE(editor.draggingObject);
    placement.mouseRelease(Qt::RightButton, {110, 110});
    EXPECT_TRUE(log.calls.empty());
    EXPECT_FALSE(state.isModified());
}

// One drag: canvas size, grid settings, the pointer after the move and the object's expected
// top-left.
struct DragCase {
    const char* name;
    QSize canvas;
    bool grid;
    int gridSize;
    QPoint pointer;
    QPoint expected;
};

class PlacementDragTest : public PlacementTest, public ::testing::WithParamInterface<DragCase> {};

// The object at (0,0) is pressed and moved once. The top-left becomes the pointer minus 20 (half
// the 40-pixel icon), clamped to 0..canvas-40 and then snapped down to the grid. For example,
// (57,99) becomes (37,79) and snaps to (30,70).
TEST_P(PlacementDragTest, DragCentresTheIconOnThePointerClampedAndSnapped)
{
    const DragCase& c = GetParam();
    showPlanWithBackground(c.canvas.width(), c.canvas.height());
    state.gridEnabled = c.grid;
    state.gridSize = c.gridSize;
    addObject(0, 0);
    placement.mousePress(Qt::LeftButton, {5, 5});
    placement.mouseMove(c.pointer);
    EXPECT_EQ(QPoint(state.objects[0]->Left, state.objects[0]->Top), c.expected) << c.name;
    // Where the canvas is smaller than an icon, canvas-40 is negative, yet the position must still
    // never go below 0.
    EXPECT_GE(state.objects[0]->Left, 0);
    EXPECT_GE(state.objects[0]->Top, 0);
}

// In the edge case, (805,485) with pointer (900,900) clamps to (765,445), which snaps down to
// (760,440); a grid of 30 takes (80,80) to (60,60).
INSTANTIATE_TEST_SUITE_P(
    PlacementDrags, PlacementDragTest,
    ::testing::Values(DragCase{"centred", {800, 480}, false, 10, {300, 200}, {280, 180}},
                      DragCase{"left and top edges", {800, 480}, false, 10, {5, -30}, {0, 0}},
                      DragCase{"right and bottom edges", {800, 480}, false, 10, {800, 479}, {760, 440}},
                      DragCase{"grid snaps down", {800, 480}, true, 10, {57, 99}, {30, 70}},
                      DragCase{"grid at the clamped edge", {805, 485}, true, 10, {900, 900}, {760, 440}},
                      DragCase{"grid of 30", {800, 480}, true, 30, {100, 100}, {60, 60}},
                      DragCase{"canvas narrower than an icon", {30, 25}, false, 10, {29, 24}, {0, 0}},
                      DragCase{"canvas narrower, grid on", {30, 25}, true, 7, {100, 100}, {0, 0}}));

// Each move repaints from the clean background, so the old place shows background again; only the
// drag's end reaches the panel, as one "show".
TEST_F(PlacementTest, DragRepaintsFromTheCleanBackgroundAndEndsMarkingModified)
{
    showPlanWithBackground();
    addObject(100, 100);
    placement.mousePress(Qt::LeftButton, {120, 120});
    EditOutcome outcome = placement.mouseMove({420, 320});
    EXPECT_TRUE(outcome.canvasChanged);
    EXPECT_EQ(canvasAt(120, 120), kBackgroundRgb);  // the old place is clean again
    EXPECT_EQ(canvasAt(420, 320), kGlyphInkRgb);
    outcome = placement.mouseRelease(Qt::LeftButton, {420, 320});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"show"}));  // not a click: only the drag's end
    EXPECT_TRUE(outcome.answer.changed);
    EXPECT_TRUE(state.isModified());
    // A move without a press does nothing.
    EXPECT_TRUE(placement.mouseMove({10, 10}).answer.refused);
    EXPECT_EQ(state.objects[0]->Left, 400);
}

// On an 800x480 canvas a 40x40 icon is centred at ((800-40)/2, (480-40)/2) = (380,220); its hint
// is the stock bitmap named after componentName, and it is also written back into the palette
// icon.
TEST_F(PlacementTest, PlacingPutsAStockIconInTheCentreAndFillsInItsHint)
{
    showPlanWithBackground(800, 480);
    PaletteIcon camera = stockIcon();
    const EditOutcome outcome = placement.placeObject(camera);
    ASSERT_FALSE(outcome.answer.refused);
    ASSERT_EQ(state.objects.size(), 1u);
    const PlanObject& placed = *state.objects[0];
    EXPECT_EQ(QPoint(placed.Left, placed.Top), QPoint(380, 220));
    EXPECT_EQ(QSize(placed.Width, placed.Height), QSize(40, 40));
    EXPECT_EQ(placed.objectTypeCode, 0);
    EXPECT_EQ(placed.iconNumber, 14);
    EXPECT_EQ(placed.iconName, QStringLiteral("14"));
    EXPECT_EQ(placed.Hint, appDir() + QStringLiteral("/Iconos bmp/camera.bmp"));
    EXPECT_EQ(camera.hint, placed.Hint);  // the palette control keeps it
    EXPECT_EQ(state.selectedObject, -1);
    EXPECT_TRUE(state.isModified());
    // The panel is committed twice and then the tree is refreshed, with nothing selected.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"commit", "commit", "tree"}));
    EXPECT_EQ(canvasAt(400, 240), kGlyphInkRgb);
}

// Centring a 40-pixel icon on a 30x20 canvas would give negative coordinates, so both are clamped
// to 0.
TEST_F(PlacementTest, PlacingOnATinyCanvasNeverGivesANegativePosition)
{
    showPlanWithBackground(30, 20);
    PaletteIcon icon = stockIcon();
    placement.placeObject(icon);
    EXPECT_EQ(QPoint(state.objects.back()->Left, state.objects.back()->Top), QPoint(0, 0));
}

// A plan without a picture takes no object: the user is told to give it one.
TEST_F(PlacementTest, APlanWithoutAPictureTakesNoObject)
{
    // The same refusal holds for plan projects and door-phone projects.
    for (const bool doorPhone : {false, true}) {
        SCOPED_TRACE(doorPhone ? "door-phone plans" : "plan project");
        state.yatuProject = doorPhone;
        showPlanWithBackground();
        // Plan 9 has no background picture, so placement must refuse with a message, leave the
        // list and the flag alone and make no panel calls.
        navigator.showPlan(9);  // no background
        state.clearModified();
        log.calls.clear();
        PaletteIcon icon = stockIcon();
        const EditOutcome outcome = placement.placeObject(icon);
        EXPECT_TRUE(outcome.answer.refused);
        EXPECT_FALSE(outcome.answer.message.isEmpty());
        EXPECT_TRUE(state.objects.empty());
        EXPECT_FALSE(state.isModified());
        EXPECT_TRUE(log.calls.empty()) << "the panel is left as it is";
    }
}

// With the canvas hidden, placement is refused, except in a door-phone project in rooms mode,
// which places without a canvas.
TEST_F(PlacementTest, PlacingNeedsAVisibleCanvasOutsideDoorPhoneRooms)
{
    editor.canvasVisible = false;
    PaletteIcon icon = stockIcon();
    EXPECT_TRUE(placement.placeObject(icon).answer.refused);
    EXPECT_TRUE(state.objects.empty());
    state.yatuProject = true;
    state.roomsMode = true;
    EXPECT_FALSE(placement.placeObject(icon).answer.refused);
}

// In rooms mode the first object goes to (0,0); after an object at (760,40) the next starts a new
// row at (0,80), and the one after that follows it at (40,80).
TEST_F(PlacementTest, RoomsModePlacesInRowsAfterTheLastObject)
{
    state.yatuProject = true;
    state.roomsMode = true;
    PaletteIcon icon = stockIcon();
    placement.placeObject(icon);
    EXPECT_EQ(QPoint(state.objects.back()->Left, state.objects.back()->Top), QPoint(0, 0));
    addObject(760, 40, 4);
    placement.placeObject(icon);
    EXPECT_EQ(QPoint(state.objects.back()->Left, state.objects.back()->Top), QPoint(0, 80));
    placement.placeObject(icon);
    EXPECT_EQ(QPoint(state.objects.back()->Left, state.objects.back()->Top), QPoint(40, 80));
}

// Deleting object 1, a panel holding an element, moves the later object down to index 1, so the
// copy source changes from 2 to 1; the selection and the edit target are cleared.
TEST_F(PlacementTest, DeletingRemovesTheSelectedObjectAndMarksModified)
{
    showPlanWithBackground();
    addObject(100, 100);
    auto panel = std::make_unique<CustomPanelObject>();
    panel->Left = 300;
    panel->Top = 300;
    panel->setGlyph(testGlyph());
    panel->Elements.push_back(std::make_unique<PlanObject>());
    state.objects.push_back(std::move(panel));
    addObject(500, 100);
    editor.copySource = 2;
    state.selectedObject = 1;
    editor.editedObjectIndex = 1;
    renderer.redrawPlan();

    const EditOutcome outcome = placement.deleteSelected();
    EXPECT_FALSE(outcome.answer.refused);
    ASSERT_EQ(state.objects.size(), 2u);
    EXPECT_EQ(state.objects[1]->Left, 500);
    EXPECT_EQ(editor.copySource, 1);  // still the same object
    EXPECT_EQ(state.selectedObject, -1);
    EXPECT_EQ(editor.editedObjectIndex, -1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"tree", "commit"}));
    EXPECT_TRUE(state.isModified());
    // The canvas is redrawn, so the deleted panel's place shows background while the remaining
    // object is still drawn.
    EXPECT_EQ(canvasAt(320, 320), kBackgroundRgb);
    EXPECT_EQ(canvasAt(520, 120), kGlyphInkRgb);

    state.clearModified();
    EXPECT_TRUE(placement.deleteSelected().answer.refused);  // nothing selected
    EXPECT_FALSE(state.isModified());
}

// When the deleted object is the copy source, nothing is left to paste, so the source becomes -1.
TEST_F(PlacementTest, DeletingTheCopySourceForgetsIt)
{
    showPlanWithBackground();
    addObject(100, 100);
    editor.copySource = 0;
    state.selectedObject = 0;
    placement.deleteSelected();
    EXPECT_EQ(editor.copySource, -1);
}

// Moving object 0 to the end shifts every later index down by one, so the copy source goes from 1
// to 0, while the selection and the edit target follow the moved object to index 2.
TEST_F(PlacementTest, BringingToFrontMovesTheObjectLastAndItsIndexesFollow)
{
    showPlanWithBackground();
    addObject(100, 100);
    addObject(110, 110);
    addObject(400, 100);
    state.selectedObject = 0;
    editor.editedObjectIndex = 0;
    editor.copySource = 1;
    PlanObject* first = state.objects[0].get();
    const EditOutcome outcome = placement.bringToFront();
    EXPECT_FALSE(outcome.answer.refused);
    EXPECT_EQ(state.objects[2].get(), first);
    EXPECT_EQ(state.selectedObject, 2);
    EXPECT_EQ(editor.editedObjectIndex, 2);  // the pending edits stay with their object
    EXPECT_EQ(editor.copySource, 0);
    // (125,125) lies in objects 0 and 1; the moved object is now last, so it wins the hit test.
    EXPECT_EQ(placement.hitTest({125, 125}), 2);  // now hit first
    EXPECT_EQ(log.calls, (std::vector<std::string>{"show"}));
    EXPECT_TRUE(state.isModified());
    EXPECT_EQ(canvasAt(120, 120), kGlyphInkRgb);
    EXPECT_EQ(canvasAt(139, 135), kSelectionRgb);  // frame drawn on top
}

// Without a selection the icon is refused; with one, the picture's path becomes the hint, its name
// without the last suffix ("lamp.big") becomes the icon name, and the picture's 48x32 size becomes
// the object's size.
TEST_F(PlacementTest, ChosenIconReplacesGlyphHintNameNumberAndSize)
{
    showPlanWithBackground();
    addObject(100, 100);
    const QString path = writePicture(QStringLiteral("icons/lamp.big.bmp"), 48, 32, qRgb(0, 128, 0), "BMP");
    EXPECT_TRUE(placement.applyChosenIcon(3, path).answer.refused);  // nothing selected
    state.selectedObject = 0;
    EXPECT_EQ(placement.currentIconPath(), QString());
    const EditOutcome outcome = placement.applyChosenIcon(3, path);
    EXPECT_FALSE(outcome.answer.refused);
    EXPECT_TRUE(outcome.planShown);
    const PlanObject& object = *state.objects[0];
    EXPECT_EQ(object.Hint, path);
    EXPECT_EQ(object.iconName, QStringLiteral("lamp.big"));
    EXPECT_EQ(object.iconNumber, 3);
    EXPECT_EQ(QSize(object.Width, object.Height), QSize(48, 32));
    EXPECT_TRUE(state.isModified());
}

// A chosen file that cannot be read is refused with a message, and the hint, number and modified
// flag stay unchanged.
TEST_F(PlacementTest, UnreadableChosenIconLeavesTheObjectAlone)
{
    showPlanWithBackground();
    addObject(100, 100);
    state.objects[0]->Hint = QStringLiteral("keep.bmp");
    state.selectedObject = 0;
    const EditOutcome outcome = placement.applyChosenIcon(5, dir.filePath(QStringLiteral("nothing.bmp")));
    EXPECT_TRUE(outcome.answer.refused);
    EXPECT_FALSE(outcome.answer.message.isEmpty());
    EXPECT_EQ(state.objects[0]->Hint, QStringLiteral("keep.bmp"));
    EXPECT_EQ(state.objects[0]->iconNumber, 0);
    EXPECT_FALSE(state.isModified());
}

// Closing the chooser with nothing selected is refused; with a selection it counts as a change.
TEST_F(PlacementTest, ClosingTheIconChooserMarksModifiedOnlyWithASelection)
{
    EXPECT_TRUE(placement.iconChooserClosed().answer.refused);
    EXPECT_FALSE(state.isModified());
    addObject(0, 0);
    state.selectedObject = 0;
    EXPECT_TRUE(placement.iconChooserClosed().answer.changed);
    EXPECT_TRUE(state.isModified());
}

// Delete is always visible but only enabled with a selection; paste needs a copy source; the key
// moves are hidden outside Lumiq projects.
TEST_F(PlacementTest, PopupItemsFollowTheSelectionAndTheCopySource)
{
    PopupMenuState menu = placement.popupMenuState();
    EXPECT_TRUE(menu.deleteObject.visible);
    EXPECT_FALSE(menu.deleteObject.enabled);
    EXPECT_FALSE(menu.paste.enabled);
    EXPECT_FALSE(menu.swapUp.visible);
    addObject(0, 0);
    state.selectedObject = 0;
    editor.copySource = 0;
    menu = placement.popupMenuState();
    EXPECT_TRUE(menu.deleteObject.enabled);
    EXPECT_TRUE(menu.copy.enabled);
    EXPECT_TRUE(menu.paste.enabled);
    EXPECT_TRUE(menu.changeIcon.enabled);
    EXPECT_TRUE(menu.bringToFront.enabled);
}

// Selecting from the room tree selects on press and shows the panel on release, with no drag and
// no modification.
TEST_F(PlacementTest, RoomTreePressAndReleaseSelectWithoutADragOrAModification)
{
    showPlanWithBackground();
    addObject(100, 100);
    placement.selectObjectAt(Qt::LeftButton, {120, 120});
    EXPECT_EQ(state.selectedObject, 0);
    EXPECT_FALSE(editor.draggingObject);
    placement.selectObjectFromTree(Qt::LeftButton, {120, 120});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"show"}));
    EXPECT_FALSE(state.isModified());
}

}  // namespace
