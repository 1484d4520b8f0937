#pragma once

#include "editor/EditOutcome.h"
#include "editor/EditorHooks.h"
#include "editor/RoomEntry.h"
#include "editor/RoomTreeModel.h"

#include <QString>
#include <vector>

class PlanBackgroundLoader;
class PlanRenderer;
struct EditorState;
struct ProjectState;

// Rooms mode of a door-phone project: each plan slot is a room with a name and a
// picture, and the room tree lists the room's objects in list order (node k is
// the k-th object of the current room). The commands reorder an object within
// its room, copy or move it to another room, and edit the room's name and
// picture. Every command that changes the list or the selection first stores the
// property panel's pending edits; a refused store stops it with nothing changed.
class RoomsController {
public:
    RoomsController(ProjectState& state, EditorState& editor, PlanRenderer& renderer,
                    PlanBackgroundLoader& backgroundLoader, EditorHooks hooks = {});
    void setHooks(EditorHooks hooks) { hooks_ = std::move(hooks); }

    // Door-phone project organised by rooms (never a Lumiq project).
    bool roomsModeOn() const;
    // Translated name of an object kind; "No tipo" for 0 and unknown codes.
    static QString objectTypeName(int kindCode);

    // List indexes of the current room's objects, in list order.
    std::vector<int> roomObjects() const;
    // The object a node stands for; -1 when the node is out of range.
    int objectOfNode(int node) const;
    // The node of an object of the current room; -1 when it is not in the room.
    int nodeOfObject(int objectIndex) const;
    // The tree as rebuildRoomTree shows it.
    RoomTreeModel roomTree() const;

    // A press on a node (either button): the node's own object becomes the
    // selection and the canvas shows it. False when the panel refused its edits.
    EditOutcome selectNode(int node);

    // Subir: the selected object changes places with the room's previous object.
    EditOutcome upNodeRoom();

    // The rooms the copy and move dialog offers: every named room 0..99 in order.
    std::vector<RoomEntry> namedRooms() const;
    // The entry of the current room in `entries`, -1 when the room has no name.
    int currentRoomEntry(const std::vector<RoomEntry>& entries) const;
    // Before the dialog opens: stores pending edits; `done` false with a message
    // when there is no room to offer (or the panel refused). Nothing selected:
    // not done, no message.
    EditOutcome prepareCopyMove();
    // Adds a complete copy of the selected object to `room`, at the same place,
    // listed last; the source stays selected.
    EditOutcome copyNode(int room);
    // Puts the selected object into `room`; its place in the list is kept. Leaving
    // the current room clears the selection.
    EditOutcome moveNode(int room);

    // The current room's name.
    QString roomName() const;
    // Stores the current room's name as typed; marks the project modified when it changed.
    void setRoomName(const QString& name);
    // The chosen picture or colour becomes the current room's picture through the
    // plan-background loader; an unreadable file keeps the old one with its message.
    EditOutcome chooseRoomPicture(const QString& chosenFile);
    // Where the picture dialog opens: appDir + "/Yatu Backgrounds/Rooms" or ".../Colors".
    static QString roomPicturesFolder();
    static QString roomColoursFolder();

private:
    bool validSelection() const;
    bool validRoom(int room) const;
    EditOutcome redrawRoom(bool modified);

    ProjectState& state_;
    EditorState& editor_;
    PlanRenderer& renderer_;
    PlanBackgroundLoader& backgroundLoader_;
    EditorHooks hooks_;
};
