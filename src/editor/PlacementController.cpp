/*
 * Turns canvas mouse events, palette drops and popup commands into changes of the project's object
 * list, for plan projects and Lumiq pages. Plan projects use free positions and rectangle hit
 * tests. Lumiq projects keep object 0 as the status-bar thermostat and lay the keys out two per
 * row in cells numbered by Left (column) and Top (row). Commands that add, remove or reorder
 * objects first store the property panel's pending edits through the hooks. They then remap the
 * indexes EditorState holds and finish through redrawModified, so the renderer and the modified
 * flag follow. Press, move and release must come in that order: the press records mouseDownPoint
 * and the dragged index that move and release read.
 */
#include "editor/PlacementController.h"

#include "i18n/Translation.h"

#include "core/AppPaths.h"
#include "core/CustomPanelObject.h"
#include "core/EditorState.h"
#include "core/PictureLoader.h"
#include "core/ProjectState.h"
#include "core/ThermostatObject.h"
#include "editor/LumiqPagePainter.h"
#include "editor/PlanRenderer.h"
#include "editor/PropertyPanelRefusal.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdlib>

namespace {

// Half of the icon size, used to put the icon's centre under the cursor while dragging.
constexpr int kHalfIcon = PlacementController::kIconSize / 2;
// Half side of a Lumiq key's square hit box.
constexpr int kKeyHitHalf = 45;

// Clamps into 0 .. upper, the lower bound winning when the canvas is smaller than an icon.
int clampToCanvas(int value, int upper)
{
    return std::max(0, std::min(value, upper));
}

// Where an index into `objects` ends up after the object at `from` moved to `to`
// (to == -1: it was removed). An index of the moved object itself follows it.
int remapIndex(int index, int from, int to)
{
    // Example: the object at 2 moves to 5: index 3 becomes 2, index 2 becomes 5, index 6 stays. If
    // it is removed, index 4 becomes 3 and index 2 becomes -1.
    if (index < 0)
        return index;
    if (index == from)
        return to;
    if (to < 0)
        return index > from ? index - 1 : index;
    if (from < to && index > from && index <= to)
        return index - 1;
    if (to < from && index >= to && index < from)
        return index + 1;
    return index;
}

}  // namespace

PlacementController::PlacementController(ProjectState& state, EditorState& editor, PlanRenderer& renderer,
                                         EditorHooks hooks)
    : state_(state), editor_(editor), renderer_(renderer), hooks_(std::move(hooks))
{
}

void PlacementController::repaint()
{
    renderer_.repaint();
}

EditOutcome PlacementController::redrawModified()
{
    renderer_.redrawPlan();
    state_.markModified();
    EditOutcome outcome;
    outcome.answer = RuleOutcome::done();
    outcome.canvasChanged = true;
    return outcome;
}

int PlacementController::hitTest(QPoint p) const
{
    // Walks from the end so the last object in the list, drawn last, wins where objects overlap;
    // the strict comparisons make border pixels miss.
    for (int i = int(state_.objects.size()) - 1; i >= 0; --i) {
        const PlanObject& o = *state_.objects[i];
        if (o.planIndex == editor_.currentPlan && o.Left < p.x() && p.x() < o.Left + o.Width && o.Top < p.y()
            && p.y() < o.Top + o.Height)
            return i;
    }
    return -1;
}

int PlacementController::lumiqHitTest(QPoint p) const
{
    // Stops before index 0, so the status-bar thermostat is never hit as a key.
    for (int i = int(state_.objects.size()) - 1; i >= 1; --i) {
        const PlanObject& o = *state_.objects[i];
        // The box centre is 128 * Left + 71 across and 105 * Top + 45 down; a key at column 1, row
        // 2 is hit within 44 pixels of (199, 255).
        if (o.planIndex == editor_.currentPlan && std::abs(128 * o.Left + 71 - p.x()) < kKeyHitHalf
            && std::abs(105 * o.Top + 45 - p.y()) < kKeyHitHalf)
            return i;
    }
    return -1;
}

EditOutcome PlacementController::mousePress(Qt::MouseButton button, QPoint p)
{
    return state_.lumiqProject == 1 ? lumiqPress(button, p) : planPress(button, p);
}

EditOutcome PlacementController::planPress(Qt::MouseButton button, QPoint p)
{
    EditOutcome outcome;
    outcome.answer = RuleOutcome::unchanged();
    int hit = -1;
    if (button == Qt::LeftButton) {
        editor_.mouseDownPoint = p;
        hit = hitTest(p);
        if (hit >= 0) {
            editor_.draggedObjectIndex = hit;
            editor_.draggingObject = true;
            outcome.cursor = CanvasCursor::Drag;
        }
    } else if (button == Qt::RightButton) {
        editor_.contextMenuPoint = p;
        hit = hitTest(p);
    }
    // Any other button leaves hit at -1, so it clears the selection; a right click on empty canvas
    // does the same.
    state_.selectedObject = hit;
    // The selection frame follows at once; the property panel follows at the release.
    repaint();
    outcome.canvasChanged = true;
    return outcome;
}

void PlacementController::ensureStatusBarThermostat()
{
    // Only an empty list gets the thermostat, which then sits at index 0 before any key.
    if (!state_.objects.empty())
        return;
    state_.objects.push_back(ThermostatObject::makeStatusBarThermostat());
    state_.markModified();
}

EditOutcome PlacementController::lumiqPress(Qt::MouseButton button, QPoint p)
{
    EditOutcome outcome;
    outcome.answer = RuleOutcome::unchanged();
    editor_.statusBarSelected = false;
    const int old = state_.selectedObject;
    if (button == Qt::RightButton) {
        editor_.contextMenuPoint = p;
        const int hit = lumiqHitTest(p);
        // A right click beside every key keeps the current selection.
        if (hit >= 0) {
            // The old and new selection are both handed over before selectedObject changes, so the
            // painter can clear one frame and draw the other.
            renderer_.lumiq().drawKeySelection(old, hit);
            state_.selectedObject = hit;
            outcome.canvasChanged = true;
        }
    } else if (button == Qt::LeftButton && p.y() > LumiqPagePainter::kStatusBarLimitY) {
        editor_.mouseDownPoint = p;
        editor_.statusBarThermostat = true;
        // Read before the call, so the answer reports a change only when the thermostat was
        // created just now.
        const bool created = state_.objects.empty();
        ensureStatusBarThermostat();
        outcome.answer.changed = created;
        editor_.statusBarSelected = true;
        renderer_.lumiq().drawKeySelection(old, 0);
        state_.selectedObject = 0;
        outcome.canvasChanged = true;
    } else if (button == Qt::LeftButton) {
        editor_.mouseDownPoint = p;
        editor_.statusBarThermostat = false;
        const int hit = lumiqHitTest(p);
        // A miss passes -1, which clears the selection.
        renderer_.lumiq().drawKeySelection(old, hit);
        state_.selectedObject = hit;
        outcome.canvasChanged = true;
    }
    return outcome;
}

EditOutcome PlacementController::mouseMove(QPoint p)
{
    EditOutcome outcome;
    if (state_.lumiqProject == 1) {
        outcome.cursor = p.y() > LumiqPagePainter::kStatusBarLimitY ? CanvasCursor::HandPoint : CanvasCursor::Default;
        return outcome;
    }
    const int index = editor_.draggedObjectIndex;
    // Plain moves and a drag whose object has been removed since the press change nothing.
    if (!editor_.draggingObject || index < 0 || index >= int(state_.objects.size()))
        return outcome;
    PlanObject& object = *state_.objects[index];
    // Example on an 800 x 600 canvas: p (15, 300) gives left clamp(-5, 760) = 0 and top clamp(280,
    // 560) = 280.
    int left = clampToCanvas(p.x() - kHalfIcon, editor_.canvas.width() - kIconSize);
    int top = clampToCanvas(p.y() - kHalfIcon, editor_.canvas.height() - kIconSize);
    if (state_.gridEnabled && state_.gridSize > 0) {
        // Snapping after clamping rounds toward zero, so a clamped position stays inside the
        // canvas; with grid 25 a top of 280 becomes 275.
        left = left / state_.gridSize * state_.gridSize;
        top = top / state_.gridSize * state_.gridSize;
    }
    // Only where the object was and where it is now changes on the canvas.
    const QRect before = renderer_.objectFootprint(index);
    object.Left = left;
    object.Top = top;
    renderer_.repaintArea(before | renderer_.objectFootprint(index));
    outcome.answer = RuleOutcome::unchanged();
    outcome.canvasChanged = true;
    return outcome;
}

EditOutcome PlacementController::releaseSteps(Qt::MouseButton button, QPoint p)
{
    EditOutcome outcome;
    const QPoint down = editor_.mouseDownPoint;
    if (button == Qt::LeftButton && std::abs(down.x() - p.x()) < kClickTolerance
        && std::abs(down.y() - p.y()) < kClickTolerance) {
        outcome.answer = RuleOutcome::unchanged();
        // A click on empty canvas stores the panel's edits and clears it, and skips the
        // end-of-drag steps below.
        if (state_.selectedObject == -1) {
            hooks_.commitAndClear();
            return outcome;
        }
        hooks_.showProperties();
    }
    // Reached after a click on an object as well as after a real drag, since the press set
    // draggingObject for any hit.
    if (editor_.draggingObject && editor_.draggedObjectIndex != -1) {
        // Also a plain click on an object counts as an edit of it.
        state_.markModified();
        outcome.answer = RuleOutcome::done();
        editor_.draggingObject = false;
        editor_.draggedObjectIndex = -1;
        outcome.cursor = CanvasCursor::Default;
        renderer_.redrawPlan();
        outcome.canvasChanged = true;
        hooks_.showProperties();
    }
    return outcome;
}

EditOutcome PlacementController::mouseRelease(Qt::MouseButton button, QPoint p)
{
    editor_.mouseUpPoint = p;
    return releaseSteps(button, p);
}

EditOutcome PlacementController::selectObjectAt(Qt::MouseButton button, QPoint p)
{
    // Lumiq projects have no room tree selection here: an empty outcome.
    if (state_.lumiqProject == 1)
        return {};
    EditOutcome outcome;
    outcome.answer = RuleOutcome::unchanged();
    int hit = -1;
    if (button == Qt::LeftButton) {
        editor_.mouseDownPoint = p;
        hit = hitTest(p);
        // The dragged index is set, but not draggingObject, so mouseMove does not move the object;
        // any other button clears the selection.
        if (hit >= 0)
            editor_.draggedObjectIndex = hit;
    }
    state_.selectedObject = hit;
    repaint();
    outcome.canvasChanged = true;
    return outcome;
}

EditOutcome PlacementController::selectObjectFromTree(Qt::MouseButton button, QPoint p)
{
    editor_.mouseUpPoint = p;
    return releaseSteps(button, p);
}

EditOutcome PlacementController::placeObject(PaletteIcon& sender)
{
    // Rooms in a Yatu project may be placed even while the canvas is hidden.
    if (!editor_.canvasVisible && !state_.yatuProject)
        return {};
    const bool lumiq = state_.lumiqProject == 1;
    // A plan without a picture has no place to show an object; rooms are laid
    // out in rows and a Lumiq page always has its page.
    if (!lumiq && !(state_.yatuProject && state_.roomsMode) && editor_.canvas.isNull()) {
        EditOutcome outcome;
        outcome.answer = RuleOutcome::refusal(
            translate("El plano necesita una imagen de fondo antes de colocar objetos."));
        return outcome;
    }
    // A full page (or project) is refused before anything is created or committed.
    if (lumiq
        && (int(state_.objects.size()) >= LumiqPagePainter::kMaxObjects
            || LumiqPagePainter::countObjectsOnPage(state_, editor_.currentPlan) >= LumiqPagePainter::kKeysPerPage))
        return {};
    // The panel's edits go into their object before the list grows; a wrong
    // field stops the placement.
    if (!hooks_.commitPending())
        return refusedByPropertyPanel(state_, editor_, renderer_);
    hooks_.commitAndClear();
    editor_.editedObjectIndex = -1;
    // The frame is erased while selectedObject still names the previously selected key;
    // placeLumiqKey clears the selection afterwards.
    if (lumiq)
        renderer_.lumiq().eraseKeySelection(state_.selectedObject);
    hooks_.commitAndClear();
    editor_.draggedObjectIndex = -1;
    return lumiq ? placeLumiqKey(sender) : placePlanObject(sender);
}

EditOutcome PlacementController::placePlanObject(PaletteIcon& sender)
{
    auto object = std::make_unique<PlanObject>();
    object->planIndex = editor_.currentPlan;
    object->objectLabel.clear();
    if (state_.yatuProject && state_.roomsMode) {
        // Rooms: in a row after the last object of any room, a new row at x 800.
        int x = 0;
        int y = 0;
        if (!state_.objects.empty()) {
            // Follows the last object of the whole list: after a room at Left 760, Top 0, x
            // reaches 800, so the new room goes to (0, 40).
            x = state_.objects.back()->Left + kRoomsStep;
            y = state_.objects.back()->Top;
            if (x >= kRoomsRowEnd) {
                x = 0;
                y += kRoomsStep;
            }
        }
        object->Left = x;
        object->Top = y;
    } else {
        // Centred on the canvas: 800 x 600 gives (380, 280); a canvas smaller than an icon gives
        // 0.
        object->Left = std::max(0, (editor_.canvas.width() - kIconSize) / 2);
        object->Top = std::max(0, (editor_.canvas.height() - kIconSize) / 2);
    }
    object->Width = kIconSize;
    object->Height = kIconSize;
    object->setGlyph(sender.glyph);
    if (sender.hint.isEmpty())
        sender.hint = stockIconPath(sender.componentName);
    object->iconName = QString::number(sender.tag);
    object->Hint = sender.hint;
    object->iconNumber = sender.tag;
    state_.objects.push_back(std::move(object));
    // Only stock icons rebuild the room tree.
    if (!sender.isImported())
        hooks_.rebuildTree();
    return redrawModified();
}

EditOutcome PlacementController::placeLumiqKey(PaletteIcon& sender)
{
    // Called before counting, so keys placed into an empty project come after the thermostat at
    // index 0.
    ensureStatusBarThermostat();
    const int n = LumiqPagePainter::countObjectsOnPage(state_, editor_.currentPlan);
    auto key = std::make_unique<PlanObject>();
    key->planIndex = editor_.currentPlan;
    key->objectLabel.clear();
    // Two cells per row filled in reading order: the fourth key on a page (n 3) goes to column 1,
    // row 1.
    key->Left = n % 2;
    key->Top = n / 2;
    // Keys take the palette control's size, not kIconSize.
    key->Width = sender.width;
    key->Height = sender.height;
    key->setGlyph(sender.glyph);
    key->iconName.clear();
    key->Hint = sender.hint;
    key->iconNumber = sender.tag;
    state_.objects.push_back(std::move(key));
    state_.selectedObject = -1;
    return redrawModified();
}

bool PlacementController::hasSelection() const
{
    return state_.selectedObject >= 0 && state_.selectedObject < int(state_.objects.size());
}

bool PlacementController::canDeleteSelected() const
{
    if (!hasSelection())
        return false;
    // The Lumiq status-bar thermostat belongs to the status bar, not to a page.
    return !(state_.lumiqProject == 1 && state_.selectedObject == 0);
}

void PlacementController::closeLumiqGap(int plan, int row, int column)
{
    // Starts at 1 to skip the status-bar thermostat; only keys of the removed key's page move.
    for (std::size_t i = 1; i < state_.objects.size(); ++i) {
        PlanObject& key = *state_.objects[i];
        if (key.planIndex != plan)
            continue;
        // Each later key moves back one cell in reading order: after removing row 0 column 0, (0,
        // 1) goes to (0, 0), (1, 0) to (0, 1) and (1, 1) to (1, 0).
        if (key.Top == row && key.Left > column) {
            key.Left = 0;
        } else if (key.Top > row) {
            if (key.Left == 1) {
                key.Left = 0;
            } else {
                key.Left = 1;
                key.Top -= 1;
            }
        }
    }
}

EditOutcome PlacementController::deleteSelected()
{
    if (!canDeleteSelected())
        return {};
    // The pending edits may belong to another object than the one right-clicked:
    // they are stored first, and a wrong field keeps every object in place.
    if (!hooks_.commitPending())
        return refusedByPropertyPanel(state_, editor_, renderer_);
    const int selected = state_.selectedObject;
    // The object is moved out before the erase so its page, row and column can still be read for
    // closeLumiqGap; it is released only at the end.
    std::unique_ptr<PlanObject> removed = std::move(state_.objects[selected]);
    if (auto* panel = dynamic_cast<CustomPanelObject*>(removed.get()))
        panel->Elements.clear();
    state_.objects.erase(state_.objects.begin() + selected);
    // A removed copy source becomes -1, which disables Paste in popupMenuState.
    editor_.copySource = remapIndex(editor_.copySource, selected, -1);
    editor_.draggedObjectIndex = -1;
    editor_.draggingObject = false;
    renderer_.resetCanvas();
    if (state_.lumiqProject == 1) {
        closeLumiqGap(removed->planIndex, removed->Top, removed->Left);
        renderer_.lumiq().drawStatusBarPreview();
    }
    removed.reset();
    editor_.editedObjectIndex = -1;
    state_.selectedObject = -1;
    hooks_.rebuildTree();
    hooks_.commitAndClear();
    return redrawModified();
}

QString PlacementController::currentIconPath() const
{
    return hasSelection() ? state_.objects[state_.selectedObject]->Hint : QString();
}

EditOutcome PlacementController::iconChooserClosed()
{
    if (!hasSelection())
        return {};
    state_.markModified();
    EditOutcome outcome;
    outcome.answer = RuleOutcome::done();
    return outcome;
}

EditOutcome PlacementController::applyChosenIcon(int iconNumber, const QString& path)
{
    if (!hasSelection())
        return {};
    EditOutcome outcome;
    QString error;
    // The bitmap is read first, so an unreadable file leaves the object as it was.
    const QImage bitmap = PictureLoader::load(path, &error);
    if (bitmap.isNull()) {
        outcome.answer = RuleOutcome::refusal(error);
        return outcome;
    }
    PlanObject& object = *state_.objects[state_.selectedObject];
    object.setGlyph(bitmap);
    object.Hint = path;
    // The name is the file name up to its last dot: "lamp.on.png" gives "lamp.on".
    object.iconName = QFileInfo(path).completeBaseName();
    object.iconNumber = iconNumber;
    // The object takes the bitmap's own size, which may differ from the kIconSize of a placement.
    object.Width = bitmap.width();
    object.Height = bitmap.height();
    outcome = renderer_.showAndRedraw();
    state_.markModified();
    // Overwrites the answer of the renderer's outcome while keeping its other fields.
    outcome.answer = RuleOutcome::done();
    return outcome;
}

EditOutcome PlacementController::bringToFront()
{
    // Read before the guards; it is only used once hasSelection has confirmed it.
    const int selected = state_.selectedObject;
    // Lumiq keys are ordered by their cells; the list order there is not a drawing order.
    if (state_.lumiqProject == 1 || !hasSelection())
        return {};
    // The edits are stored while the indexes still name their object.
    if (!hooks_.commitPending())
        return refusedByPropertyPanel(state_, editor_, renderer_);
    const int last = int(state_.objects.size()) - 1;
    // The selected object goes to the end and those after it move down one: with five objects and
    // 1 selected, the order becomes 0, 2, 3, 4, 1.
    std::rotate(state_.objects.begin() + selected, state_.objects.begin() + selected + 1, state_.objects.end());
    // Indexes held elsewhere follow their objects, so pending edits stay with the right one.
    editor_.editedObjectIndex = remapIndex(editor_.editedObjectIndex, selected, last);
    editor_.copySource = remapIndex(editor_.copySource, selected, last);
    editor_.draggedObjectIndex = remapIndex(editor_.draggedObjectIndex, selected, last);
    state_.selectedObject = last;
    hooks_.showProperties();
    return redrawModified();
}

PopupMenuState PlacementController::popupMenuState() const
{
    const bool lumiq = state_.lumiqProject == 1;
    const bool selected = hasSelection();
    PopupMenuState menu;
    // In each pair the first value depends only on the project kind, the second on the selection
    // or the copy source.
    menu.deleteObject = {true, canDeleteSelected()};
    menu.copy = {!lumiq, selected};
    menu.paste = {!lumiq, editor_.copySource != -1};
    menu.changeIcon = {true, selected};
    menu.bringToFront = {!lumiq, selected};
    menu.swapUp = {lumiq, true};
    menu.swapDown = {lumiq, true};
    menu.swapLeft = {lumiq, true};
    menu.swapRight = {lumiq, true};
    return menu;
}
