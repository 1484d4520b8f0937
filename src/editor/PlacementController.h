#pragma once

#include "editor/EditOutcome.h"
#include "editor/EditorHooks.h"
#include "editor/PaletteIcon.h"
#include "editor/PopupMenuState.h"

#include <QPoint>
#include <QString>
#include <Qt>

struct EditorState;
struct ProjectState;
class PlanRenderer;

// Placing, selecting, dragging, deleting, re-iconing and bringing to front the
// objects on the canvas. Points are canvas pixels. Every command changes the
// state, repaints EditorState::canvas through the renderer (canvas rule kept)
// and says in its outcome what the window must refresh.
class PlacementController {
public:
    static constexpr int kClickTolerance = 20;  // press and release closer than this in both axes: a click
    static constexpr int kIconSize = 40;
    static constexpr int kRoomsStep = 40;       // rooms mode: placement step
    static constexpr int kRoomsRowEnd = 800;    // rooms mode: a new row at x >= 800

    PlacementController(ProjectState& state, EditorState& editor, PlanRenderer& renderer, EditorHooks hooks = {});
    void setHooks(EditorHooks hooks) { hooks_ = std::move(hooks); }

    // Topmost object of currentPlan strictly inside its rectangle at p; -1 none.
    int hitTest(QPoint p) const;
    // Lumiq: topmost key of the current page whose hit box holds p (object 0 never); -1 none.
    int lumiqHitTest(QPoint p) const;

    // OnMouseDown of the canvas: selection, start of a drag, Lumiq key or status bar.
    EditOutcome mousePress(Qt::MouseButton button, QPoint p);
    // OnMouseMove: drag step (grid snap, clamped into the canvas); Lumiq: cursor.
    EditOutcome mouseMove(QPoint p);
    // OnMouseUp: a click shows the properties; the end of a drag marks the project modified.
    // (The window clears the room tree's selection itself.)
    EditOutcome mouseRelease(Qt::MouseButton button, QPoint p);
    // The room tree's press: the canvas press logic without starting a drag.
    EditOutcome selectObjectAt(Qt::MouseButton button, QPoint p);
    // The room tree's release: the canvas release logic.
    EditOutcome selectObjectFromTree(Qt::MouseButton button, QPoint p);

    // startDrag: places a new object of the palette icon on the current plan or
    // page. May fill in sender.hint. Marks the project modified. A full Lumiq page
    // (or a full Lumiq project) is refused before anything is created.
    // Placing, deleting and bringing to front first store the property panel's
    // pending edits (EditorHooks::commitPending) and stop when it refuses them.
    EditOutcome placeObject(PaletteIcon& sender);

    // Borrar: deletes the selected object (a custom panel's elements first); Lumiq
    // keys close the gap. The Lumiq status-bar thermostat (object 0) is never deleted.
    EditOutcome deleteSelected();
    bool canDeleteSelected() const;

    // "Cambiar Icono": the icon the chooser should show (the selected object's Hint);
    // empty when nothing is selected.
    QString currentIconPath() const;
    // The chooser closed (whatever was chosen): marks the project modified when an object is selected.
    EditOutcome iconChooserClosed();
    // applyChosenIcon: gives the selected object the icon of that number and bitmap
    // file; an unreadable file leaves the object unchanged and gives a message.
    EditOutcome applyChosenIcon(int iconNumber, const QString& path);

    // Traer al Frente: moves the selected object to the end of the list; marks modified.
    EditOutcome bringToFront();

    // States of the canvas popup's items, for the current project kind and selection.
    PopupMenuState popupMenuState() const;

private:
    // selectedObject names an object of the list.
    bool hasSelection() const;
    EditOutcome planPress(Qt::MouseButton button, QPoint p);
    EditOutcome lumiqPress(Qt::MouseButton button, QPoint p);
    EditOutcome releaseSteps(Qt::MouseButton button, QPoint p);
    EditOutcome placePlanObject(PaletteIcon& sender);
    EditOutcome placeLumiqKey(PaletteIcon& sender);
    void ensureStatusBarThermostat();
    void closeLumiqGap(int plan, int row, int column);
    void repaint();
    // Draws the changed objects over the plan and marks the project modified:
    // the outcome of a command that added, removed or reordered objects.
    EditOutcome redrawModified();

    ProjectState& state_;
    EditorState& editor_;
    PlanRenderer& renderer_;
    EditorHooks hooks_;
};
