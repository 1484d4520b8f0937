#pragma once

#include "editor/EditOutcome.h"
#include "editor/EditorHooks.h"

#include <memory>

class PlanObject;
class PlanRenderer;
struct EditorState;
struct ProjectState;

// Copy and paste of plan objects. Copy remembers the index of the selected
// object (EditorState::copySource); paste clones whatever object stands there
// at that moment, with every field of its kind (a custom panel with its own
// elements, a thermostat with its own lists), and places the clone where the
// canvas popup was opened, on the current plan.
class CopyPasteController {
public:
    CopyPasteController(ProjectState& state, EditorState& editor, PlanRenderer& renderer, EditorHooks hooks = {});
    void setHooks(EditorHooks hooks) { hooks_ = std::move(hooks); }

    // Copiar: remembers the selected object (-1 when nothing is selected).
    void copy();
    // A click on the window background or a property-panel field: nothing to paste.
    void forgetCopySource();
    // Whether "Pegar" has something to paste.
    bool canPaste() const;

    // Pegar: stores the panel's pending edits (a refused store stops the paste),
    // then places a clone of the remembered object. Marks the project modified.
    // Nothing happens when the index names no object, or in Lumiq projects,
    // whose keys take their cells in order.
    EditOutcome paste();

    // Places a clone built elsewhere: its top-left corner at the popup's point,
    // on the current plan; appends it, selects it, shows its properties and
    // draws it. Marks the project modified. The panel must have been committed
    // and cleared by the caller.
    EditOutcome placeClone(std::unique_ptr<PlanObject> clone);

private:
    ProjectState& state_;
    EditorState& editor_;
    PlanRenderer& renderer_;
    EditorHooks hooks_;
};
