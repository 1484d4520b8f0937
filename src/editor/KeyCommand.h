#pragma once

#include <Qt>

// What the keyboard asks the editor to do; KeyCommandTable picks one per key press.
enum class KeyCommand {
    None,
    MoveLeft,          // plan, door-phone and rooms projects: shift the selected object
    MoveUp,
    MoveRight,
    MoveDown,
    SwapLeft,          // Lumiq: exchange the selected key with its neighbour
    SwapUp,
    SwapRight,
    SwapDown,
    MoveRoomNodeUp,    // rooms mode: the room tree's "Subir"
    Delete,            // rooms mode: delete the selected object
    MarkAndDelete,     // mark the project modified, then delete the selected object (if any)
    Copy,              // remember the selected object for "Pegar"
    ForgetCopySource,  // nothing selected: "Pegar" has nothing to paste
    CopyRoomNode,      // rooms mode: copy the selected object to another room
    MoveRoomNode,      // rooms mode: move the selected object to another room
};

// The kind of control that holds the keyboard focus when a key is pressed.
enum class KeyFocus {
    Canvas,     // the canvas, the window itself or a control without keys of its own
    TextField,  // a line edit, spin box or text editor
    Combo,      // a combo box
    List,       // a list, tree or table
};

// Everything the choice of a key command depends on.
struct KeyContext {
    int key = 0;              // Qt::Key
    bool ctrl = false;        // Ctrl is held, whatever Shift and Alt do
    bool lumiq = false;       // Lumiq project
    bool roomsMode = false;   // door-phone project in rooms mode
    bool hasSelection = false;
    KeyFocus focus = KeyFocus::Canvas;
};
