#pragma once

#include "editor/EditOutcome.h"

class PlanRenderer;
struct EditorState;
struct ProjectState;

// The answer of an editor command that stopped because the property panel
// refused to store its pending edits (a wrong field, which the panel has named
// already): the selection goes back to the object whose edits wait for a
// correction and the canvas is repainted to show it. Nothing else changes and
// the project is not modified.
EditOutcome refusedByPropertyPanel(ProjectState& state, const EditorState& editor, PlanRenderer& renderer);
