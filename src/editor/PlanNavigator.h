#pragma once

#include "editor/EditOutcome.h"
#include "editor/EditorHooks.h"

struct EditorState;
struct ProjectState;
class PlanRenderer;

// Moving between plans (pages, rooms), deleting a plan, and the grid settings.
class PlanNavigator {
public:
    PlanNavigator(ProjectState& state, EditorState& editor, PlanRenderer& renderer, EditorHooks hooks = {});
    void setHooks(EditorHooks hooks) { hooks_ = std::move(hooks); }

    // Next plan (at most 99, Lumiq page 3): stores the panel's pending edits,
    // deselects, clears the panel, shows and redraws. At the limit, or when the
    // panel refuses its edits, nothing changes and `done` is false.
    EditOutcome nextPlan();
    // Previous plan (at least 0), as nextPlan.
    EditOutcome previousPlan();
    // Plan selector: shows `plan` without committing the panel or deselecting.
    EditOutcome showPlan(int plan);
    // Deletes the objects of currentPlan (custom panels' elements first) and, outside
    // Lumiq projects, its background; the user has already confirmed. Marks modified.
    EditOutcome deleteCurrentPlan();
    // New grid step: reloads the plan (removing the old grid) and redraws.
    EditOutcome setGridSize(int size);
    // Grid on (drawn over the current picture) or off (plan reloaded).
    EditOutcome setGridEnabled(bool enabled);

private:
    ProjectState& state_;
    EditorState& editor_;
    PlanRenderer& renderer_;
    EditorHooks hooks_;
};
