#pragma once

struct EditorState;
struct ProjectState;

// Nothing selected, edited, dragged or copied any more: what the editor held
// pointed into objects that a New, an Open or an emptying kind switch has just
// replaced. The plan on the canvas is the caller's to choose.
void forgetEditingState(ProjectState& state, EditorState& editor);

// Every object of the project gone, last to first, as custom panels free their
// elements with them; for New and an emptying kind switch.
void removeEveryObject(ProjectState& state);
