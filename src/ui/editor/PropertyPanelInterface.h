#pragma once

// What the main window asks of the property panel, the editor of the selected
// plan object. The panel edits a copy of the object's settings and commits them
// back before any other selection, save, plan change or reset; a commit may
// replace the object in its slot of `objects`, so callers hold indexes only.
class PropertyPanelInterface {
public:
    virtual ~PropertyPanelInterface() = default;

    // Commits the pending edits (if any) to the object they belong to, then
    // clears the panel. Runs before New, Open, a placement and a plan change.
    virtual void commitAndClearPropertyPanel() = 0;

    // Shows the selected object (`selectedObject`) in the panel; clears it when
    // nothing is selected.
    virtual void showSelectedObjectProperties() = 0;

    // Commits the pending edits without clearing the panel (Save does this first).
    virtual void commitPendingEdits() = 0;

    // Refills the panel's named-address choices from `importedGroupAddresses`.
    virtual void fillGroupAddressCombos() = 0;
};
