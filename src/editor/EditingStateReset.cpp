/*
 * Resets every index the editor keeps into the object list to -1, clears the drag flag and paste
 * count, and empties the list from its back.
 */
#include "editor/EditingStateReset.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"

void forgetEditingState(ProjectState& state, EditorState& editor)
{
    state.selectedObject = -1;
    editor.editedObjectIndex = -1;
    editor.draggingObject = false;
    editor.draggedObjectIndex = -1;
    editor.copySource = -1;
    editor.pasteCount = 0;
}

void removeEveryObject(ProjectState& state)
{
    while (!state.objects.empty())
        state.objects.pop_back();
}
