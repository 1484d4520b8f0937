// The keyboard and the clipboard of the main window: copy and paste of plan
// objects, the key commands of the canvas and the Lumiq key exchanges. The
// rules are the editor core's (KeyCommandTable, KeyMoveController,
// CopyPasteController); the window finds which control has the focus and
// shows what the core did.
#include "ui/editor/MainWindow.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "editor/CopyPasteController.h"
#include "editor/KeyCommandTable.h"
#include "editor/KeyMoveController.h"
#include "editor/PlacementController.h"
#include "editor/PlanRenderer.h"
#include "objectconfig/PropertyPanelNames.h"
#include "ui/objectconfig/PropertyPanel.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>

namespace {

namespace names = PropertyPanelNames;

// The property-panel fields whose click means the user works in the panel, not
// on the canvas: a remembered copy is forgotten.
constexpr const char* kDismissControls[] = {
    names::kKindList, names::kNameEdit, names::rowAddress(1), names::rowAddress(2), names::rowAddress(3),
    names::rowAddress(4), names::rowAddress(5), names::rowAddress(6), names::rowAddress(7),
    names::rowAddress(8), names::rowCaption(1), names::rowCaption(2), names::rowCaption(3),
    names::rowCaption(4), names::rowCaption(5), names::rowCaption(6), names::rowCaption(7),
    names::rowCaption(8), names::kUrlEdit, names::kSceneDataTypeList, names::kSceneNumberEdit,
    names::kChartDataTypeList, names::kDetectionTimeEdit, names::kButtonFunctionList, names::kObjectsSentList,
    names::kPressDataTypeList, names::kPressValueEdit, names::kPressObjectCaption, names::kPressObjectEdit,
    names::kReleaseDataTypeList, names::kReleaseValueEdit, names::kReleaseObjectCaption,
    names::kReleaseObjectEdit, names::kActuationCaption, names::kActuationEdit, names::kNotificationCaption,
    names::kNotificationEdit, names::kChangeThemeCaption, names::kChangeThemeEdit, names::kStandbyCaption,
    names::kStandbyEdit,
};

// Which kind of control holds the focus: keys of text fields, combos and lists are theirs.
KeyFocus focusKind(const QWidget* focus)
{
    // The walk climbs from the focused widget through its parents, and the first control kind met
    // decides. A widget inside a list view's viewport, for example, reaches the view one step up
    // and counts as List. The climb stops at the first top-level window.
    for (const QWidget* w = focus; w; w = w->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
            || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
            return KeyFocus::TextField;
        if (qobject_cast<const QComboBox*>(w))
            return KeyFocus::Combo;
        if (qobject_cast<const QAbstractItemView*>(w))
            return KeyFocus::List;
        if (w->isWindow())
            break;
    }
    // A null focus, or a chain with no text field, combo or list before the window, leaves the
    // keys to the canvas commands.
    return KeyFocus::Canvas;
}

}  // namespace

// ---------------------------------------------------------------------------
// Copy and paste

void MainWindow::copySelectedObject()
{
    // Copying changes nothing on screen, so no outcome is applied.
    copyPaste_->copy();
}

void MainWindow::pasteCopiedObject()
{
    // The controller's outcome of the paste goes through applyOutcome, which shows what the core
    // changed.
    applyOutcome(copyPaste_->paste());
}

void MainWindow::forgetCopySource()
{
    copyPaste_->forgetCopySource();
}

// The main window becomes the event filter of each listed control that exists in the property
// panel when this runs. A listed name with no control in the panel is skipped.
void MainWindow::watchDismissControls()
{
    for (const char* name : kDismissControls) {
        if (auto* control = propertyPanel_->findChild<QWidget*>(QLatin1String(name)))
            control->installEventFilter(this);
    }
}

// This is true for the canvas viewport, or for a named widget inside the property panel whose name
// is in kDismissControls.
bool MainWindow::isDismissControl(QObject* watched) const
{
    // The canvas area around the plan picture stands for the window's background.
    if (watched == canvasScroll_->viewport())
        return true;
    const QString name = watched->objectName();
    // Unnamed objects are rejected first. The ancestor test keeps a widget with the same name
    // elsewhere in the window from matching.
    if (name.isEmpty() || !propertyPanel_->isAncestorOf(qobject_cast<QWidget*>(watched)))
        return false;
    // This is a linear search over the fixed name table, compared as Latin-1 strings.
    for (const char* control : kDismissControls) {
        if (name == QLatin1String(control))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Keys

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // The key command runs before the base class sees the event. The event is neither accepted nor
    // ignored here, so the base class handles it as usual.
    runKeyFor(event->key(), event->modifiers());
    QMainWindow::keyPressEvent(event);
}

void MainWindow::runKeyFor(int key, Qt::KeyboardModifiers modifiers)
{
    // The table picks the context from the project state, the key, the modifiers and what kind of
    // control has the focus. The command for that context is passed on as an int.
    const KeyContext context = KeyCommandTable::contextFor(state_, key, modifiers, focusKind(focusWidget()));
    runKeyCommand(int(KeyCommandTable::commandFor(context)));
}

void MainWindow::runKeyCommand(int command)
{
    // The int is turned back into a KeyCommand. A value that matches no case does nothing.
    switch (KeyCommand(command)) {
    case KeyCommand::None:
        break;
    case KeyCommand::MoveLeft:
        applyOutcome(keyMoves_->move(MoveDirection::Left));
        break;
    case KeyCommand::MoveUp:
        applyOutcome(keyMoves_->move(MoveDirection::Up));
        break;
    case KeyCommand::MoveRight:
        applyOutcome(keyMoves_->move(MoveDirection::Right));
        break;
    case KeyCommand::MoveDown:
        applyOutcome(keyMoves_->move(MoveDirection::Down));
        break;
    case KeyCommand::SwapLeft:
        swapLumiqKeyLeft();
        break;
    case KeyCommand::SwapUp:
        swapLumiqKeyUp();
        break;
    case KeyCommand::SwapRight:
        swapLumiqKeyRight();
        break;
    case KeyCommand::SwapDown:
        swapLumiqKeyDown();
        break;
    case KeyCommand::MoveRoomNodeUp:
        moveRoomNodeUp();
        // Moving the room node gives no outcome to apply, so the plan is redrawn afterwards.
        showAndRedrawPlan();
        break;
    case KeyCommand::Delete:
        deleteSelectedObject();
        break;
    case KeyCommand::MarkAndDelete:
        // The project is marked modified first, then the selected object is deleted through the
        // same method as Delete.
        state_.markModified();
        deleteSelectedObject();
        break;
    case KeyCommand::Copy:
        copySelectedObject();
        break;
    case KeyCommand::ForgetCopySource:
        copyPaste_->forgetCopySource();
        break;
    case KeyCommand::CopyRoomNode:
        copyRoomNode();
        break;
    case KeyCommand::MoveRoomNode:
        moveRoomNode();
        break;
    }
}

// Each of the four swap methods hands its direction to the core's swapLumiqKey and shows the
// returned outcome.
void MainWindow::swapLumiqKeyUp()
{
    applyOutcome(keyMoves_->swapLumiqKey(MoveDirection::Up));
}

void MainWindow::swapLumiqKeyDown()
{
    applyOutcome(keyMoves_->swapLumiqKey(MoveDirection::Down));
}

void MainWindow::swapLumiqKeyLeft()
{
    applyOutcome(keyMoves_->swapLumiqKey(MoveDirection::Left));
}

void MainWindow::swapLumiqKeyRight()
{
    applyOutcome(keyMoves_->swapLumiqKey(MoveDirection::Right));
}
