#pragma once

#include <QString>

// What a command of a function window did: whether it changed the project, and
// when it refused, which control is wrong and the message that names it.
struct FunctionOutcome {
    bool changed = false;  // saved data changed (the project is marked modified)
    QString control;       // refused: objectName of the control to mark
    QString message;       // refused: the message, in the current language; empty when accepted

    bool refused() const { return !message.isEmpty(); }

    static FunctionOutcome refusal(const QString& control, const QString& message)
    {
        return FunctionOutcome{false, control, message};
    }
};
