#include "core/editor/PlanNavigator.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"

PlanNavigator::PlanNavigator(ProjectState& s, EditorState& e, PlanRenderer& r, EditorHooks h) : state_(s), editor_(e), renderer_(r), hooks_(std::move(h)) {}
EditOutcome PlanNavigator::nextPlan() { return {}; }
EditOutcome PlanNavigator::previousPlan() { return {}; }
EditOutcome PlanNavigator::showPlan(int) { return {}; }
EditOutcome PlanNavigator::deleteCurrentPlan() { return {}; }
EditOutcome PlanNavigator::setGridSize(int) { return {}; }
EditOutcome PlanNavigator::setGridEnabled(bool) { return {}; }
EditOutcome PlanNavigator::showAndRedraw() { return {}; }
