#pragma once

#include "core/RuleOutcome.h"

class QWidget;

// Object name of the box in which a window tells why a rule refused, for the
// windows that give it no name of their own; tests find the box by it.
inline constexpr const char* kRefusalMessageName = "RefusalMessage";

// Whether showRuleOutcome moves the focus to the first control it marks.
enum class FocusBlamed { No, Yes };

// Shows in `window` what a rule answered: marks red every control the outcome
// blames (found among the window's children by objectName), gives the first of
// them the focus when asked, and shows the message, when there is one, in a
// warning box named `boxName` that does not block. A done outcome without a
// message shows nothing.
void showRuleOutcome(QWidget* window, const RuleOutcome& outcome, const char* boxName = kRefusalMessageName,
                     FocusBlamed focus = FocusBlamed::No);
