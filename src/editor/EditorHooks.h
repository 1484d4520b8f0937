#pragma once

#include <functional>
#include <utility>

// Calls from the editor core back into the windows, made at the exact points of
// a command where the property panel or the room tree must follow. Any of them
// may be left empty (tests, or a window that has no such part yet).
struct EditorHooks {
    std::function<void()> commitAndClearPropertyPanel;   // commit pending edits, clear the panel
    std::function<void()> showSelectedObjectProperties;  // show selectedObject in the panel
    std::function<void()> rebuildRoomTree;               // rooms mode: refill the room tree
    // Stores the panel's pending edits in the object they belong to, leaving the
    // panel as it is. False when a field is wrong: the panel has said which, and
    // the command that asked must stop with nothing changed.
    std::function<bool()> commitPendingPropertyEdits;

    void commitAndClear() const { if (commitAndClearPropertyPanel) commitAndClearPropertyPanel(); }
    void showProperties() const { if (showSelectedObjectProperties) showSelectedObjectProperties(); }
    void rebuildTree() const { if (rebuildRoomTree) rebuildRoomTree(); }
    // True when there was nothing to store or it was stored; a command that
    // changes the object list, the selection or the plan calls this first.
    bool commitPending() const { return !commitPendingPropertyEdits || commitPendingPropertyEdits(); }
};
