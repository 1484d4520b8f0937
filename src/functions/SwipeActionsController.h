#pragma once

#include "core/RuleOutcome.h"

#include <QString>
#include <QStringList>
#include <optional>

struct ProjectState;

// The rules of the swipe default actions of a Lumiq panel: the telegram line
// "address:code:first:second" built from an address, an offered type and a
// value, the check of lines typed by hand, and storing the two lists. A line
// added from the entry is stored at once; lines typed by hand into a list wait
// for the window to close, where they are checked.
class SwipeActionsController {
public:
    enum Direction { Up = 0, Down = 1 };

    explicit SwipeActionsController(ProjectState& state);

    // The line for a telegram (or a pause) to `addressText`, of offered type
    // `typeIndex` (0..6) with `valueText`; a refusal names the address field
    // (`fieldCaption`), the type list (no type chosen) or the value. The
    // address must be a real one.
    struct Line {
        QString text;
        RuleOutcome refusal;
    };
    static Line lineFor(const QString& addressText, const QString& fieldCaption, int typeIndex,
                        const QString& valueText);

    // Why a line typed by hand cannot reach the panel, or nothing when it can:
    // a complete non-zero address, a code 33, 34, 35 or 200 and both values
    // within what that code's bytes hold.
    static std::optional<QString> problemOf(const QString& line);

    // The stored lines of a list.
    QStringList lines(Direction direction) const;

    // Adds the entry's line (lineFor()) as the last stored line of list
    // `direction` and marks the project modified; a refused line (see its
    // `refusal`) stores nothing.
    Line add(Direction direction, const QString& addressText, const QString& fieldCaption, int typeIndex,
             const QString& valueText);

    // Stores both lists as the window shows them, after checking every line;
    // empty lines are dropped. Marks the project modified when a list changed.
    RuleOutcome store(const QStringList& up, const QStringList& down);

private:
    ProjectState& state_;
};
