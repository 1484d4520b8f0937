#pragma once

#include <QString>

// What the main window asks of the property panel, the editor of the selected
// plan object. The panel edits a copy of the object's settings and commits them
// back before any other selection, save, plan change or reset; a commit may
// replace the object in its slot of `objects`, so callers hold indexes only.
// A commit is refused (false) when a field holds what the object cannot take;
// the panel then says which, and a command that needs the edits stored stops.
class PropertyPanelInterface {
public:
    virtual ~PropertyPanelInterface() = default;

    // Commits the pending edits (if any) to the object they belong to, then
    // clears the panel. Runs before a placement and a plan change.
    virtual bool commitAndClearPropertyPanel() = 0;

    // Shows the selected object (`selectedObject`) in the panel, committing the
    // previous one first; clears it when nothing is selected.
    virtual bool showSelectedObjectProperties() = 0;

    // Commits the pending edits without clearing the panel (Save does this first).
    virtual bool commitPendingEdits() = 0;

    // True while the panel holds edits its object does not have yet: they
    // count as unsaved changes for the save question.
    virtual bool hasPendingEdits() const { return false; }

    // Drops the pending edits and clears the panel: the project they belong to
    // is being replaced (New, Open, a kind change that empties the project).
    virtual void clearPropertyPanel() = 0;

    // Refills the panel's named-address choices and general parameters from the project.
    virtual void fillGroupAddressCombos() = 0;

    // What the last refused commit told the user (which field is wrong), for
    // a window that reports the failed command itself; empty when none.
    virtual QString refusalMessage() const { return {}; }
};
