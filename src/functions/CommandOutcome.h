#pragma once

#include <QString>

// What a command of a function window did: whether saved data changed (the window
// redraws from the tables and the project is marked modified), and what to tell
// the user when it was refused or had nothing to do.
struct CommandOutcome {
    bool changed = false;
    QString message;       // shown in a message box when not empty
    QString refusedField;  // objectName of the field to mark red, when one is to blame

    static CommandOutcome done() { return {true, {}, {}}; }
    static CommandOutcome nothing() { return {}; }
    static CommandOutcome refused(const QString& message, const QString& field = QString())
    {
        return {false, message, field};
    }
};
