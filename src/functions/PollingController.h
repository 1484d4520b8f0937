#pragma once

#include "core/PollingMinutes.h"

#include <QString>

struct ProjectState;

// The rules of the polling window over the project's polling setting: whether
// the panel polls the bus once at start-up, and the minutes between two
// pollings, a decimal whole number above 0 kept as typed. Every change of the
// setting marks the project modified.
class PollingController {
public:
    // What the check of the minutes text asks the window to show: Valid hides
    // the marker; Marked shows it and closing is refused; ResetToOne shows the
    // message and the text becomes "1".
    using Check = PollingMinutes::Check;

    explicit PollingController(ProjectState& state);

    static Check check(const QString& text);

    // The user's edit of the minutes: stores the text ("1" after ResetToOne) and says what to show.
    Check setMinutes(const QString& text);
    void setInitialPolling(bool on);

    // "El número debe ser mayor de 0", in the current language.
    static QString notPositiveMessage();
    // Why the window does not close while the marker shows, in the current language.
    static QString closeRefusedMessage();

private:
    ProjectState& state_;
};
