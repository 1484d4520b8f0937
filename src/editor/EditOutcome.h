#pragma once

#include "editor/ShowPlanResult.h"

#include <QString>
#include <optional>

// Cursor the canvas should show after a mouse command.
enum class CanvasCursor { Unchanged, Default, Drag, HandPoint };

// What an editor command did, so the window knows what to refresh. The command
// itself has already changed ProjectState/EditorState and painted
// EditorState::canvas; the window only shows the results.
struct EditOutcome {
    bool done = false;           // the command acted (false: nothing selected, refused, out of limits)
    bool canvasChanged = false;  // EditorState::canvas was repainted: show it again
    bool planShown = false;      // showCurrentPlan ran: apply `shown` to the plan widgets
    ShowPlanResult shown;
    bool modified = false;       // this command marked the project modified
    CanvasCursor cursor = CanvasCursor::Unchanged;
    std::optional<bool> previousArrowEnabled;  // navigation: new state of PreviousArrow, if it changes
    QString message;             // translated text for a message box (refusals and failures); empty: none
};
