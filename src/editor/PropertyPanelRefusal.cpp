/*
 * Puts the selection back on editedObjectIndex when that index is still in the list, repaints, and
 * reports only a canvas change, never a modification.
 */
#include "editor/PropertyPanelRefusal.h"

#include "core/ProjectState.h"
#include "core/EditorState.h"
#include "editor/PlanRenderer.h"

EditOutcome refusedByPropertyPanel(ProjectState& state, const EditorState& editor, PlanRenderer& renderer)
{
    if (editor.editedObjectIndex >= 0 && editor.editedObjectIndex < int(state.objects.size()))
        state.selectedObject = editor.editedObjectIndex;
    renderer.repaint();
    EditOutcome outcome;
    outcome.canvasChanged = true;
    return outcome;
}
