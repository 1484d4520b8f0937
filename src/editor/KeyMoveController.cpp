#include "editor/KeyMoveController.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "editor/LumiqPagePainter.h"
#include "editor/PlanRenderer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr int kLumiqLastColumn = 1;
constexpr int kLumiqLastRow = 3;

}  // namespace

KeyMoveController::KeyMoveController(ProjectState& state, EditorState& editor, PlanRenderer& renderer,
                                     EditorHooks hooks)
    : state_(state), editor_(editor), renderer_(renderer), hooks_(std::move(hooks))
{
}

bool KeyMoveController::hasSelection() const
{
    return state_.selectedObject >= 0 && state_.selectedObject < int(state_.objects.size());
}

int KeyMoveController::steppedCoordinate(int value, int sign, int gridSize, int upper)
{
    // With the grid on, the first step snaps down to the grid before stepping.
    int next = gridSize > 0 ? value / gridSize * gridSize + sign * gridSize : value + sign;
    next = std::min(next, upper);
    return std::max(0, next);
}

EditOutcome KeyMoveController::move(MoveDirection direction)
{
    if (!hasSelection())
        return {};
    PlanObject& object = *state_.objects[state_.selectedObject];
    const int grid = state_.gridEnabled ? state_.gridSize : 0;
    const bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    const int sign = direction == MoveDirection::Left || direction == MoveDirection::Up ? -1 : 1;
    // Without a picture (rooms mode) there is no right or bottom edge to keep to.
    const int canvasSize = horizontal ? editor_.canvas.width() : editor_.canvas.height();
    const int objectSize = horizontal ? object.Width : object.Height;
    const int upper = canvasSize > 0 ? canvasSize - objectSize : std::numeric_limits<int>::max();
    int& coordinate = horizontal ? object.Left : object.Top;
    const int moved = steppedCoordinate(coordinate, sign, grid, upper);
    if (moved == coordinate)
        return {};
    coordinate = moved;
    EditOutcome outcome = renderer_.showAndRedraw();
    hooks_.rebuildTree();
    state_.markModified();
    outcome.answer = RuleOutcome::done();
    outcome.canvasChanged = true;
    return outcome;
}

int KeyMoveController::keyAt(int page, int column, int row, int except) const
{
    // Object 0 is the status-bar thermostat, never a key of a page.
    for (int i = 1; i < int(state_.objects.size()); ++i) {
        const PlanObject& key = *state_.objects[i];
        if (i != except && key.planIndex == page && key.Left == column && key.Top == row)
            return i;
    }
    return -1;
}

EditOutcome KeyMoveController::swapLumiqKey(MoveDirection direction)
{
    const int selected = state_.selectedObject;
    if (state_.lumiqProject != 1 || !hasSelection() || selected == 0)
        return {};
    // Only values are taken before the panel's pending edits are stored below;
    // the keys themselves are fetched by index after that store.
    const int page = state_.objects[selected]->planIndex;
    int column = state_.objects[selected]->Left;
    int row = state_.objects[selected]->Top;
    switch (direction) {
    case MoveDirection::Left:
        if (column < 1)
            return {};
        column = 0;
        break;
    case MoveDirection::Right:
        if (column >= kLumiqLastColumn)
            return {};
        column = kLumiqLastColumn;
        break;
    case MoveDirection::Up:
        if (row < 1)
            return {};
        --row;
        break;
    case MoveDirection::Down:
        if (row >= kLumiqLastRow)
            return {};
        ++row;
        break;
    }
    const int neighbour = keyAt(page, column, row, selected);
    if (neighbour < 0)
        return {};
    // The panel's pending edits are stored, not dropped; a wrong field stops the exchange.
    if (!hooks_.commitPending())
        return {};
    PlanObject& key = *state_.objects[selected];
    PlanObject& other = *state_.objects[neighbour];
    std::swap(key.Left, other.Left);
    std::swap(key.Top, other.Top);
    renderer_.redrawPlan();
    renderer_.lumiq().drawKeySelection(neighbour, selected);
    state_.markModified();
    EditOutcome outcome;
    outcome.answer = RuleOutcome::done();
    outcome.canvasChanged = true;
    return outcome;
}
