/*
 * Turns room-tree nodes into list indexes by rescanning the object list for the current plan on
 * every call, so node numbers always follow list order and are never stored. Each command checks
 * the selection, then stores the panel's pending edits through hooks_.commitPending before
 * touching the list, and ends in redrawRoom, which repaints, rebuilds the tree and marks the
 * project modified only when asked. A refused commit goes through refusedByPropertyPanel with the
 * list untouched.
 */
#include "editor/PropertyPanelRefusal.h"
#include "editor/RoomsController.h"

#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/ObjectKindNames.h"
#include "core/ProjectState.h"
#include "editor/PlanBackgroundLoader.h"
#include "editor/PlanRenderer.h"
#include "i18n/Translation.h"

#include <utility>

RoomsController::RoomsController(ProjectState& state, EditorState& editor, PlanRenderer& renderer,
                                 PlanBackgroundLoader& backgroundLoader, EditorHooks hooks)
    : state_(state), editor_(editor), renderer_(renderer), backgroundLoader_(backgroundLoader),
      hooks_(std::move(hooks))
{
}

bool RoomsController::roomsModeOn() const
{
    // All three flags must agree: when lumiqProject is 1 the rooms panel stays hidden, whatever
    // roomsMode holds.
    return state_.lumiqProject != 1 && state_.yatuProject && state_.roomsMode;
}

QString RoomsController::objectTypeName(int kindCode)
{
    const char* name = objectKindNameKey(kindCode);
    return translate(name ? name : "No tipo");
}

std::vector<int> RoomsController::roomObjects() const
{
    // Example: planIndex values 2, 0, 2 with currentPlan 2 give indexes 0 and 2, so node 1 stands
    // for object 2.
    std::vector<int> indexes;
    for (int i = 0; i < int(state_.objects.size()); ++i)
        if (state_.objects[i]->planIndex == editor_.currentPlan)
            indexes.push_back(i);
    return indexes;
}

int RoomsController::objectOfNode(int node) const
{
    const std::vector<int> room = roomObjects();
    return node >= 0 && node < int(room.size()) ? room[node] : -1;
}

int RoomsController::nodeOfObject(int objectIndex) const
{
    const std::vector<int> room = roomObjects();
    for (int node = 0; node < int(room.size()); ++node)
        if (room[node] == objectIndex)
            return node;
    return -1;
}

RoomTreeModel RoomsController::roomTree() const
{
    RoomTreeModel tree;
    // A hidden tree carries no nodes; otherwise each text is the object's label, a dash, then its
    // translated kind.
    tree.visible = roomsModeOn();
    if (!tree.visible)
        return tree;
    for (int index : roomObjects()) {
        const PlanObject& object = *state_.objects[index];
        tree.nodes << object.objectLabel + QStringLiteral(" - ") + objectTypeName(object.objectTypeCode);
    }
    return tree;
}

EditOutcome RoomsController::selectNode(int node)
{
    const int object = objectOfNode(node);
    // A node outside the room returns the empty outcome, with nothing committed or selected.
    if (object < 0)
        return {};
    // The panel's edits belong to the object selected so far.
    if (object != state_.selectedObject && !hooks_.commitPending())
        return refusedByPropertyPanel(state_, editor_, renderer_);
    // draggedObjectIndex is set together with the selection, so both name the node's object.
    state_.selectedObject = object;
    editor_.draggedObjectIndex = object;
    renderer_.repaint();
    EditOutcome outcome;
    outcome.answer = RuleOutcome::unchanged();
    outcome.canvasChanged = true;
    return outcome;
}

EditOutcome RoomsController::upNodeRoom()
{
    if (!validSelection())
        return {};
    const int node = nodeOfObject(state_.selectedObject);
    // node is -1 for an object outside the current room and 0 for the room's first object; neither
    // can move up.
    if (node <= 0)
        return {};
    if (!hooks_.commitPending())
        return refusedByPropertyPanel(state_, editor_, renderer_);
    const std::vector<int> room = roomObjects();
    const int moved = room[node];
    const int previous = room[node - 1];
    // Swapping the owning pointers exchanges the two list positions while both keep their
    // planIndex, so only the room's order changes. Example: room indexes 0 and 2 with object 2
    // selected swap places, and the selection becomes 0, still the same object.
    std::swap(state_.objects[moved], state_.objects[previous]);
    // The panel now shows an object at another index: it starts afresh there.
    editor_.editedObjectIndex = -1;
    state_.selectedObject = previous;
    hooks_.showProperties();
    return redrawRoom(true);
}

std::vector<RoomEntry> RoomsController::namedRooms() const
{
    std::vector<RoomEntry> entries;
    // Bounded by both kPlanCount and the size of planNames; rooms with an empty name are skipped.
    for (int room = 0; room < ProjectState::kPlanCount && room < int(state_.planNames.size()); ++room)
        if (!state_.planNames[room].isEmpty())
            entries.push_back({state_.planNames[room], room});
    return entries;
}

int RoomsController::currentRoomEntry(const std::vector<RoomEntry>& entries) const
{
    for (int i = 0; i < int(entries.size()); ++i)
        if (entries[i].roomIndex == editor_.currentPlan)
            return i;
    return -1;
}

EditOutcome RoomsController::prepareCopyMove()
{
    if (!validSelection())
        return {};
    // The commit runs before the named-room check, so pending edits are stored even when the
    // dialog is then refused.
    if (!hooks_.commitPending())
        return refusedByPropertyPanel(state_, editor_, renderer_);
    EditOutcome outcome;
    if (namedRooms().empty()) {
        outcome.answer = RuleOutcome::refusal(
            translate("Dé un nombre a las estancias para poder copiar o mover nodos a ellas"));
        return outcome;
    }
    outcome.answer = RuleOutcome::unchanged();
    return outcome;
}

EditOutcome RoomsController::copyNode(int room)
{
    if (!validSelection() || !validRoom(room))
        return {};
    if (!hooks_.commitPending())
        return refusedByPropertyPanel(state_, editor_, renderer_);
    // The copy is taken after the commit: it is the object the user sees.
    std::unique_ptr<PlanObject> copy = state_.objects[state_.selectedObject]->clone();
    // Only planIndex differs from the source; selectedObject is left as it is, so the source stays
    // selected even when the copy lands in the current room.
    copy->planIndex = room;
    state_.objects.push_back(std::move(copy));
    hooks_.commitAndClear();
    editor_.editedObjectIndex = -1;
    // A copy always counts as a change, so redrawRoom marks the project modified.
    return redrawRoom(true);
}

EditOutcome RoomsController::moveNode(int room)
{
    if (!validSelection() || !validRoom(room))
        return {};
    if (!hooks_.commitPending())
        return refusedByPropertyPanel(state_, editor_, renderer_);
    PlanObject& object = *state_.objects[state_.selectedObject];
    // Moving an object into the room it is already in redraws without marking the project
    // modified.
    const bool changed = object.planIndex != room;
    object.planIndex = room;
    hooks_.commitAndClear();
    editor_.editedObjectIndex = -1;
    // An object that left the room is no longer shown: nothing may act on it later.
    if (room != editor_.currentPlan)
        state_.selectedObject = -1;
    return redrawRoom(changed);
}

QString RoomsController::roomName() const
{
    const int room = editor_.currentPlan;
    return room >= 0 && room < int(state_.planNames.size()) ? state_.planNames[room] : QString();
}

void RoomsController::setRoomName(const QString& name)
{
    const int room = editor_.currentPlan;
    // An out-of-range room or an unchanged name returns without marking the project modified.
    if (room < 0 || room >= int(state_.planNames.size()) || state_.planNames[room] == name)
        return;
    state_.planNames[room] = name;
    state_.markModified();
}

EditOutcome RoomsController::chooseRoomPicture(const QString& chosenFile)
{
    // Only door-phone projects that are not Lumiq projects have room pictures; any other returns
    // the empty outcome.
    if (!state_.yatuProject || state_.lumiqProject == 1)
        return {};
    EditOutcome outcome = backgroundLoader_.loadBackground(chosenFile);
    // The tree is rebuilt only when the loader accepted the file; a refusal passes the loader's
    // outcome back as it is.
    if (!outcome.answer.refused)
        hooks_.rebuildTree();
    return outcome;
}

QString RoomsController::roomPicturesFolder()
{
    return appDir() + QStringLiteral("/Yatu Backgrounds/Rooms");
}

QString RoomsController::roomColoursFolder()
{
    return appDir() + QStringLiteral("/Yatu Backgrounds/Colors");
}

bool RoomsController::validSelection() const
{
    return state_.selectedObject >= 0 && state_.selectedObject < int(state_.objects.size());
}

bool RoomsController::validRoom(int room) const
{
    // Rooms are the plan slots 0..kPlanCount-1, named or not.
    return room >= 0 && room < ProjectState::kPlanCount;
}

EditOutcome RoomsController::redrawRoom(bool modified)
{
    renderer_.repaint();
    hooks_.rebuildTree();
    EditOutcome outcome;
    outcome.answer = RuleOutcome::unchanged();
    outcome.canvasChanged = true;
    if (modified) {
        state_.markModified();
        // The answer stays unchanged unless modified is set, so callers can tell a plain redraw
        // from an edit.
        outcome.answer = RuleOutcome::done();
    }
    return outcome;
}
