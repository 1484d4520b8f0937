#include "core/editor/PlacementController.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"

PlacementController::PlacementController(ProjectState& s, EditorState& e, PlanRenderer& r, EditorHooks h) : state_(s), editor_(e), renderer_(r), hooks_(std::move(h)) {}
int PlacementController::hitTest(QPoint) const { return -1; }
int PlacementController::lumiqHitTest(QPoint) const { return -1; }
EditOutcome PlacementController::mousePress(Qt::MouseButton, QPoint) { return {}; }
EditOutcome PlacementController::mouseMove(QPoint) { return {}; }
EditOutcome PlacementController::mouseRelease(Qt::MouseButton, QPoint) { return {}; }
EditOutcome PlacementController::selectObjectAt(Qt::MouseButton, QPoint) { return {}; }
EditOutcome PlacementController::selectObjectFromTree(Qt::MouseButton, QPoint) { return {}; }
EditOutcome PlacementController::placeObject(PaletteIcon&) { return {}; }
EditOutcome PlacementController::deleteSelected() { return {}; }
bool PlacementController::canDeleteSelected() const { return false; }
QString PlacementController::currentIconPath() const { return {}; }
EditOutcome PlacementController::iconChooserClosed() { return {}; }
EditOutcome PlacementController::applyChosenIcon(int, const QString&) { return {}; }
EditOutcome PlacementController::bringToFront() { return {}; }
PopupMenuState PlacementController::popupMenuState() const { return {}; }
