/*
 * Moves between plans, deletes the current plan and changes the grid, all through the shared
 * ProjectState and EditorState it holds by reference. Before leaving a plan the hooks store the
 * panel's pending edits; when commitPending reports false the call returns an empty outcome and
 * changes nothing. Every change that alters the plan ends in the renderer's showAndRedraw, whose
 * outcome is passed back after the arrow and answer flags are adjusted.
 */
#include "editor/PlanNavigator.h"

#include "core/CustomPanelObject.h"
#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "editor/PlanRenderer.h"

namespace {

constexpr int kLastPlan = ProjectState::kPlanCount - 1;
constexpr int kLastLumiqPage = 3;

}  // namespace

PlanNavigator::PlanNavigator(ProjectState& state, EditorState& editor, PlanRenderer& renderer, EditorHooks hooks)
    : state_(state), editor_(editor), renderer_(renderer), hooks_(std::move(hooks))
{
}

EditOutcome PlanNavigator::nextPlan()
{
    // Projects with lumiqProject == 1 stop at page 3, others at kLastPlan; at the limit
    // currentPlan is clamped to it and an empty outcome comes back.
    const int last = state_.lumiqProject == 1 ? kLastLumiqPage : kLastPlan;
    if (editor_.currentPlan + 1 > last) {
        editor_.currentPlan = last;
        return {};
    }
    // The panel's edits belong to an object of this plan: stored before leaving it.
    if (!hooks_.commitPending())
        return {};
    ++editor_.currentPlan;
    state_.selectedObject = -1;
    hooks_.commitAndClear();
    EditOutcome outcome = renderer_.showAndRedraw();
    // In Lumiq projects the previous-arrow flag stays as the renderer set it.
    if (state_.lumiqProject != 1)
        outcome.previousArrowEnabled = true;
    return outcome;
}

EditOutcome PlanNavigator::previousPlan()
{
    if (editor_.currentPlan - 1 < 0) {
        editor_.currentPlan = 0;
        return {};
    }
    if (!hooks_.commitPending())
        return {};
    --editor_.currentPlan;
    state_.selectedObject = -1;
    hooks_.commitAndClear();
    EditOutcome outcome = renderer_.showAndRedraw();
    // The arrow is switched off only on arriving at plan 0.
    if (editor_.currentPlan == 0)
        outcome.previousArrowEnabled = false;
    return outcome;
}

EditOutcome PlanNavigator::showPlan(int plan)
{
    // An out-of-range plan leaves currentPlan and the canvas untouched.
    if (plan < 0 || plan > kLastPlan)
        return {};
    editor_.currentPlan = plan;
    return renderer_.showAndRedraw();
}

EditOutcome PlanNavigator::deleteCurrentPlan()
{
    auto& objects = state_.objects;
    // Kept as a pointer, because erasing objects shifts every later index.
    const PlanObject* copied = editor_.copySource >= 0 && editor_.copySource < int(objects.size())
                               ? objects[editor_.copySource].get()
                               : nullptr;
    // The index advances only past kept objects: after an erase the next object slides into i and
    // is checked there, so objects at 2 and 3 on this plan are both removed.
    for (std::size_t i = 0; i < objects.size();) {
        if (objects[i]->planIndex != editor_.currentPlan) {
            ++i;
            continue;
        }
        // The status-bar thermostat stands for the whole project, not for page 0.
        if (state_.lumiqProject == 1 && i == 0) {
            ++i;
            continue;
        }
        if (auto* panel = dynamic_cast<CustomPanelObject*>(objects[i].get()))
            panel->Elements.clear();
        objects.erase(objects.begin() + std::ptrdiff_t(i));
    }
    state_.selectedObject = -1;
    editor_.editedObjectIndex = -1;
    // The copy source follows its object, and forgets it when it went with the plan.
    editor_.copySource = -1;
    // If the source was object 5 and two earlier objects went, copySource becomes 3.
    for (std::size_t i = 0; copied && i < objects.size(); ++i)
        if (objects[i].get() == copied)
            editor_.copySource = int(i);
    editor_.draggedObjectIndex = -1;
    editor_.draggingObject = false;
    hooks_.commitAndClear();
    // The stored background path is cleared only outside Lumiq and only for an index inside
    // planImagePaths.
    if (state_.lumiqProject != 1 && editor_.currentPlan >= 0 && editor_.currentPlan < int(state_.planImagePaths.size()))
        state_.planImagePaths[editor_.currentPlan].clear();
    EditOutcome outcome = renderer_.showAndRedraw();
    state_.markModified();
    outcome.answer = RuleOutcome::done();
    return outcome;
}

EditOutcome PlanNavigator::setGridSize(int size)
{
    if (size <= 0)
        return {};
    state_.gridSize = size;
    return renderer_.showAndRedraw();
}

EditOutcome PlanNavigator::setGridEnabled(bool enabled)
{
    state_.gridEnabled = enabled;
    if (!enabled)
        return renderer_.showAndRedraw();
    // Turning the grid on draws it over the current picture without reloading, and reports the
    // answer as unchanged.
    EditOutcome outcome;
    outcome.answer = RuleOutcome::unchanged();
    renderer_.redrawPlan();
    outcome.canvasChanged = true;
    return outcome;
}
