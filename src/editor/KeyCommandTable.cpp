/*
 * Turns one key press into at most one editor command. contextFor gathers what the choice depends
 * on from ProjectState, the key, the modifiers and the focus. commandFor sends arrows, Delete and
 * C to their helpers and decides X itself.
 */
#include "editor/KeyCommandTable.h"

#include "core/ProjectState.h"

KeyCommand KeyCommandTable::commandFor(const KeyContext& context)
{
    // The focused control keeps its own keys: nothing is moved, deleted or copied
    // while the user types or chooses in the property panel.
    if (context.focus != KeyFocus::Canvas)
        return KeyCommand::None;
    switch (context.key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return arrowCommand(context);
    case Qt::Key_Delete:
        return deleteCommand(context);
    case Qt::Key_C:
        return copyCommand(context);
    case Qt::Key_X:
        // Ctrl+X acts only in rooms mode with a selection. In every other project X gives None.
        return context.ctrl && context.hasSelection && context.roomsMode ? KeyCommand::MoveRoomNode
                                                                         : KeyCommand::None;
    default:
        return KeyCommand::None;
    }
}

KeyCommand KeyCommandTable::arrowCommand(const KeyContext& context)
{
    // Arrows need both Ctrl and a valid selection, whatever the project kind.
    if (!context.ctrl || !context.hasSelection)
        return KeyCommand::None;
    const bool lumiq = context.lumiq;
    switch (context.key) {
    case Qt::Key_Left:
        return lumiq ? KeyCommand::SwapLeft : KeyCommand::MoveLeft;
    case Qt::Key_Up:
        // Lumiq is tested before rooms mode. contextFor already clears roomsMode for Lumiq
        // projects, so Up in Lumiq is always a swap.
        if (lumiq)
            return KeyCommand::SwapUp;
        return context.roomsMode ? KeyCommand::MoveRoomNodeUp : KeyCommand::MoveUp;
    case Qt::Key_Right:
        return lumiq ? KeyCommand::SwapRight : KeyCommand::MoveRight;
    // Only Key_Down reaches this branch, because commandFor calls arrowCommand for the four arrow
    // keys alone.
    default:
        return lumiq ? KeyCommand::SwapDown : KeyCommand::MoveDown;
    }
}

KeyCommand KeyCommandTable::deleteCommand(const KeyContext& context)
{
    // Rooms mode deletes with Delete alone and leaves the modified flag to the
    // deletion; elsewhere Ctrl+Delete marks the project first.
    if (context.roomsMode)
        return KeyCommand::Delete;
    return context.ctrl ? KeyCommand::MarkAndDelete : KeyCommand::None;
}

KeyCommand KeyCommandTable::copyCommand(const KeyContext& context)
{
    if (!context.ctrl)
        return KeyCommand::None;
    // Ctrl+C with nothing selected clears the remembered copy source instead of doing nothing.
    if (!context.hasSelection)
        return KeyCommand::ForgetCopySource;
    return context.roomsMode ? KeyCommand::CopyRoomNode : KeyCommand::Copy;
}

KeyContext KeyCommandTable::contextFor(const ProjectState& state, int key, Qt::KeyboardModifiers modifiers,
                                       KeyFocus focus)
{
    KeyContext context;
    context.key = key;
    context.ctrl = modifiers.testFlag(Qt::ControlModifier);
    // Only the value 1 counts as a Lumiq project; any other value is treated as not Lumiq.
    context.lumiq = state.lumiqProject == 1;
    context.roomsMode = !context.lumiq && state.yatuProject && state.roomsMode;
    // An index that is negative or past the object list counts as no selection. This keeps a stale
    // index from selecting anything.
    context.hasSelection = state.selectedObject >= 0 && state.selectedObject < int(state.objects.size());
    context.focus = focus;
    return context;
}
