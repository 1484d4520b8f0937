#include "editor/CopyPasteController.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "editor/PlanRenderer.h"
#include "editor/PropertyPanelRefusal.h"

#include <utility>

CopyPasteController::CopyPasteController(ProjectState& state, EditorState& editor, PlanRenderer& renderer,
                                         EditorHooks hooks)
    : state_(state), editor_(editor), renderer_(renderer), hooks_(std::move(hooks))
{
}

void CopyPasteController::copy()
{
    const int selected = state_.selectedObject;
    editor_.copySource = selected >= 0 && selected < int(state_.objects.size()) ? selected : -1;
}

void CopyPasteController::forgetCopySource()
{
    editor_.copySource = -1;
}

bool CopyPasteController::canPaste() const
{
    return editor_.copySource != -1;
}

EditOutcome CopyPasteController::paste()
{
    const int source = editor_.copySource;
    if (state_.lumiqProject == 1 || source < 0 || source >= int(state_.objects.size()))
        return {};
    // The edits typed for the selected object go into it before the selection
    // moves to the clone; a wrong field keeps everything as it is.
    if (!hooks_.commitPending())
        return refusedByPropertyPanel(state_, editor_, renderer_);
    hooks_.commitAndClear();
    editor_.editedObjectIndex = -1;
    // The source is cloned after the commit, which may have replaced it.
    return placeClone(state_.objects[source]->clone());
}

EditOutcome CopyPasteController::placeClone(std::unique_ptr<PlanObject> clone)
{
    if (!clone)
        return {};
    clone->Left = editor_.contextMenuPoint.x();
    clone->Top = editor_.contextMenuPoint.y();
    clone->planIndex = editor_.currentPlan;
    state_.objects.push_back(std::move(clone));
    state_.selectedObject = int(state_.objects.size()) - 1;
    hooks_.showProperties();
    renderer_.redrawPlan();
    hooks_.rebuildTree();
    state_.markModified();
    EditOutcome outcome;
    outcome.answer = RuleOutcome::done();
    outcome.canvasChanged = true;
    return outcome;
}
