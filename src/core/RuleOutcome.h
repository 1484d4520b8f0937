#pragma once

#include <QString>
#include <QStringList>

// What a window's rule answers when it acts on the project: either it was done
// (and whether saved data changed; the rule has already marked the project
// modified), or it was refused, with the message to show in the current
// language and the controls to mark. A refused rule changes nothing. A done
// rule has nothing to tell, unless a step after the change failed (a working
// copy that could not be written): the change stays and the message says so.
// Windows show `message` and mark `controls`; they never decide either.
struct RuleOutcome {
    bool refused = false;
    bool changed = false;  // saved data changed (the project is marked modified)
    QString message;       // what to tell the user: why it was refused; empty when done, but see above
    QStringList controls;  // refused: objectNames of the controls to blame, if any

    // Done; saved data changed.
    static RuleOutcome done() { return {false, true, {}, {}}; }
    // Done, or nothing to do; saved data is as it was.
    static RuleOutcome unchanged() { return {}; }
    // Refused, with the message that says why and the control to blame.
    static RuleOutcome refusal(const QString& message, const QString& control = QString())
    {
        return {true, false, message, control.isEmpty() ? QStringList() : QStringList{control}};
    }
    // Refused, blaming several controls at once.
    static RuleOutcome refusal(const QString& message, const QStringList& controls)
    {
        return {true, false, message, controls};
    }

    // The first control to blame, or an empty text.
    QString control() const { return controls.isEmpty() ? QString() : controls.first(); }

    bool operator==(const RuleOutcome&) const = default;
};
