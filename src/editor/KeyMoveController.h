#pragma once

#include "editor/EditOutcome.h"
#include "editor/EditorHooks.h"

struct EditorState;
struct ProjectState;
class PlanRenderer;

// Direction of a key move or a Lumiq key exchange.
enum class MoveDirection { Left, Up, Right, Down };

// The keyboard's moves of the selected object. In plan, door-phone and rooms
// projects a move shifts the object by one pixel, or with the grid on to the
// next grid line, and keeps it inside the canvas as dragging does. In Lumiq
// projects a move exchanges the selected key with its neighbour on the page
// (the Ctrl+arrows and the canvas popup's four move items). Both mark the
// project modified when something changed.
class KeyMoveController {
public:
    KeyMoveController(ProjectState& state, EditorState& editor, PlanRenderer& renderer, EditorHooks hooks = {});
    void setHooks(EditorHooks hooks) { hooks_ = std::move(hooks); }

    // Shifts the selected object one step; nothing when nothing is selected.
    EditOutcome move(MoveDirection direction);
    // Lumiq: exchanges the selected key with the key at the neighbouring cell of
    // its page. Nothing when there is no key there, at the page's edge, or for the
    // status-bar thermostat (object 0). Pending property-panel edits are stored
    // first; a refused store stops the exchange.
    EditOutcome swapLumiqKey(MoveDirection direction);

    // Where a coordinate goes in one step: the next grid line (gridSize > 0) or one
    // pixel, never below 0 nor beyond `upper` (the canvas size less the object's).
    static int steppedCoordinate(int value, int sign, int gridSize, int upper);

private:
    bool hasSelection() const;
    // Index of the key at that cell of the page, other than `except`; -1 none.
    int keyAt(int page, int column, int row, int except) const;

    ProjectState& state_;
    EditorState& editor_;
    PlanRenderer& renderer_;
    EditorHooks hooks_;
};
