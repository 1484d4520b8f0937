#pragma once

#include "core/RuleOutcome.h"
#include "editor/ShowPlanResult.h"

#include <QString>
#include <optional>

// Cursor the canvas should show after a mouse command.
enum class CanvasCursor { Unchanged, Default, Drag, HandPoint };

// What an editor command did, so the window knows what to refresh. The command
// itself has already changed ProjectState/EditorState and painted
// EditorState::canvas; the window only shows the results.
struct EditOutcome {
    // The rule's answer. Refused: the command did not act (nothing selected, out
    // of limits, or refused, with the translated message to show when there is
    // one); an outcome starts so. Changed: the command marked the project modified.
    RuleOutcome answer = RuleOutcome::refusal(QString());
    bool canvasChanged = false;  // EditorState::canvas was repainted: show it again
    bool planShown = false;      // showCurrentPlan ran: apply `shown` to the plan widgets
    ShowPlanResult shown;
    CanvasCursor cursor = CanvasCursor::Unchanged;
    std::optional<bool> previousArrowEnabled;  // navigation: new state of PreviousArrow, if it changes
};
