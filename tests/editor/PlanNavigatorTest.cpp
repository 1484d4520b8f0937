// Moving between plans, deleting a plan, and the grid switches.
#include "PlanEditorFixture.h"

#include "core/CustomPanelObject.h"
#include "core/ThermostatObject.h"

using namespace planeditor_test;

namespace {

class PlanNavigatorTest : public PlanEditorTest {};

// Each case sets `lumiqProject` from `lumiq`, starts on plan `start`, and steps with `nextPlan`
// when `next` is true, otherwise with `previousPlan`.
struct LimitCase {
    int lumiq;
    int start;
    bool next;
};

class PlanNavigatorLimitTest : public PlanNavigatorTest, public ::testing::WithParamInterface<LimitCase> {};

// Each case starts at one end of the plan range with object 0 selected. The step must be refused
// and leave the plan, the selection, the canvas and the call log exactly as they were; an empty
// log means no commit was made.
TEST_P(PlanNavigatorLimitTest, AtTheLimitNothingChanges)
{
    state.lumiqProject = GetParam().lumiq;
    editor.currentPlan = GetParam().start;
    addObject(10, 10, GetParam().start);
    state.selectedObject = 0;
    const EditOutcome outcome = GetParam().next ? navigator.nextPlan() : navigator.previousPlan();
    EXPECT_TRUE(outcome.answer.refused);
    EXPECT_FALSE(outcome.canvasChanged);
    EXPECT_EQ(editor.currentPlan, GetParam().start);
    EXPECT_EQ(state.selectedObject, 0);
    EXPECT_TRUE(log.calls.empty());
}

// These cases treat 99 as the last plan of an ordinary project and 3 as the last Lumiq page. Plan
// 0 is the first plan in both kinds.
INSTANTIATE_TEST_SUITE_P(PlanNavigatorLimits, PlanNavigatorLimitTest,
                         ::testing::Values(LimitCase{0, 99, true}, LimitCase{1, 3, true}, LimitCase{0, 0, false},
                                           LimitCase{1, 0, false}));

// A real step from plan 0 commits once and drops the selection to -1. It then shows plan 1, whose
// 300x200 background sizes the canvas. Showing a plan must not mark the project modified.
TEST_F(PlanNavigatorTest, SteppingDeselectsCommitsShowsAndSetsThePreviousArrow)
{
    showPlanWithBackground(300, 200, 1);
    editor.currentPlan = 0;
    addObject(10, 10, 0);
    state.selectedObject = 0;

    EditOutcome outcome = navigator.nextPlan();
    EXPECT_FALSE(outcome.answer.refused);
    EXPECT_EQ(editor.currentPlan, 1);
    EXPECT_EQ(state.selectedObject, -1);
    EXPECT_EQ(log.count("commit"), 1);
    EXPECT_TRUE(outcome.planShown);
    EXPECT_EQ(outcome.previousArrowEnabled, std::optional<bool>(true));
    EXPECT_EQ(editor.canvas.size(), QSize(300, 200));
    EXPECT_FALSE(state.isModified());

    outcome = navigator.previousPlan();
    EXPECT_EQ(editor.currentPlan, 0);
    // Back on plan 0 there is no earlier plan, so the outcome turns the previous arrow off.
    EXPECT_EQ(outcome.previousArrowEnabled, std::optional<bool>(false));
    EXPECT_TRUE(editor.canvas.isNull());  // plan 0 has no background
}

// In a Lumiq project the outcome carries no value for the previous arrow, so the caller leaves the
// arrow as it is.
TEST_F(PlanNavigatorTest, LumiqStepsKeepThePreviousArrowAlone)
{
    state.lumiqProject = 1;
    const EditOutcome outcome = navigator.nextPlan();
    EXPECT_EQ(editor.currentPlan, 1);
    EXPECT_FALSE(outcome.previousArrowEnabled.has_value());
}

// Unlike `nextPlan` and `previousPlan`, `showPlan` jumps straight to plan 7. It makes no commit
// and keeps the selection.
TEST_F(PlanNavigatorTest, PlanSelectorShowsWithoutCommittingOrDeselecting)
{
    addObject(10, 10, 0);
    state.selectedObject = 0;
    const EditOutcome outcome = navigator.showPlan(7);
    EXPECT_TRUE(outcome.planShown);
    EXPECT_EQ(editor.currentPlan, 7);
    EXPECT_EQ(state.selectedObject, 0);
    EXPECT_TRUE(log.calls.empty());
}

// Objects start as [plan 2, plan 1, plan 2 panel with one element, plan 3]. Deleting plan 2
// removes indices 0 and 2, so the plan 3 object moves from index 3 to index 1. The selection and
// the edited index pointed at a removed object and fall to -1. The plan's picture path is cleared,
// its name is kept, and the project becomes modified.
TEST_F(PlanNavigatorTest, DeletingAPlanRemovesItsObjectsAndBackgroundOnly)
{
    showPlanWithBackground(300, 200, 2);
    state.planNames[2] = QStringLiteral("Planta baja");
    addObject(10, 10, 2);
    addObject(10, 10, 1);
    auto panel = std::make_unique<CustomPanelObject>();
    panel->planIndex = 2;
    panel->Elements.push_back(std::make_unique<PlanObject>());
    state.objects.push_back(std::move(panel));
    addObject(20, 20, 3);
    editor.copySource = 3;  // the object of plan 3
    state.selectedObject = 0;
    editor.editedObjectIndex = 0;

    const EditOutcome outcome = navigator.deleteCurrentPlan();
    ASSERT_EQ(state.objects.size(), 2u);
    EXPECT_EQ(state.objects[0]->planIndex, 1);
    EXPECT_EQ(state.objects[1]->planIndex, 3);
    EXPECT_EQ(editor.copySource, 1);  // follows its object
    EXPECT_EQ(state.selectedObject, -1);
    EXPECT_EQ(editor.editedObjectIndex, -1);
    EXPECT_EQ(log.count("commit"), 1);
    EXPECT_TRUE(state.planImagePaths[2].isEmpty());
    EXPECT_EQ(state.planNames[2], QStringLiteral("Planta baja"));
    EXPECT_TRUE(editor.canvas.isNull());
    EXPECT_TRUE(state.isModified());
    EXPECT_TRUE(outcome.answer.changed);
}

// Objects start as [thermostat marked Interno at (-1,-1), page 0, page 0, page 1]. Deleting page 0
// keeps the thermostat first and the page 1 object, and the Lumiq page keeps its background path.
TEST_F(PlanNavigatorTest, DeletingALumiqPageKeepsTheStatusBarThermostatAndTheBackground)
{
    state.lumiqProject = 1;
    state.planImagePaths[0] = QStringLiteral("page.png");
    writePicture(QStringLiteral("page.png"), 272, 480);
    auto thermostat = std::make_unique<ThermostatObject>();
    thermostat->Interno = true;
    thermostat->Left = thermostat->Top = -1;
    state.objects.push_back(std::move(thermostat));
    addObject(0, 0, 0);
    addObject(1, 0, 0);
    addObject(0, 0, 1);
    navigator.deleteCurrentPlan();
    ASSERT_EQ(state.objects.size(), 2u);
    EXPECT_NE(dynamic_cast<ThermostatObject*>(state.objects[0].get()), nullptr);
    EXPECT_EQ(state.objects[1]->planIndex, 1);
    EXPECT_EQ(state.planImagePaths[0], QStringLiteral("page.png"));
}

// Changing the step reloads the clean background before redrawing, so only lines at the new step
// stay. Switching the grid off leaves the plain background. None of these switches marks the
// project modified.
TEST_F(PlanNavigatorTest, GridSwitchesRedrawWithoutMarkingTheProject)
{
    showPlanWithBackground(200, 200);
    navigator.setGridEnabled(true);
    EXPECT_EQ(canvasAt(10, 5), kGridRgb);
    navigator.setGridSize(20);
    EXPECT_EQ(state.gridSize, 20);
    EXPECT_EQ(canvasAt(10, 5), kBackgroundRgb);  // the old grid went with the reload
    EXPECT_EQ(canvasAt(20, 5), kGridRgb);
    navigator.setGridEnabled(false);
    EXPECT_EQ(canvasAt(20, 5), kBackgroundRgb);
    EXPECT_FALSE(state.isModified());
}

}  // namespace
