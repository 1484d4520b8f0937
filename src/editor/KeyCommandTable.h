#pragma once

#include "editor/KeyCommand.h"

struct ProjectState;

// The main window's key commands as a table: which command a key press on the
// editor asks for. Keys pressed while a text field, combo or list has the focus
// belong to that control and never reach the canvas.
class KeyCommandTable {
public:
    // The command for one key press; KeyCommand::None when the key is not the editor's.
    static KeyCommand commandFor(const KeyContext& context);
    // The context of a key press in the given project, for commandFor.
    static KeyContext contextFor(const ProjectState& state, int key, Qt::KeyboardModifiers modifiers,
                                 KeyFocus focus);

private:
    static KeyCommand arrowCommand(const KeyContext& context);
    static KeyCommand deleteCommand(const KeyContext& context);
    static KeyCommand copyCommand(const KeyContext& context);
};
