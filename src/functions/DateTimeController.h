#pragma once

#include "core/RuleOutcome.h"

#include <QString>
#include <array>

struct ProjectState;

// Rules of the date and time window: the four group addresses with which the
// panel exchanges the time of day and the date. A change is held at once when
// its text reads as an address; a text that does not stays in its edit, is
// stored nowhere, and is named when the window closes.
class DateTimeController {
public:
    static constexpr int kRows = 4;

    explicit DateTimeController(ProjectState& state);

    // The Spanish caption of row `row` (0-3) while its address has no imported name.
    static QString captionKey(int row);
    // The datapoint type shown at the right of the row: "(dpt 10.001)" or "(dpt 11.001)".
    static QString typeLabel(int row);
    // objectNames of the row's controls.
    static QString comboName(int row);
    static QString editName(int row);

    // Showing: every edit shows its stored address.
    void show();
    // The text of row `row`'s edit.
    QString text(int row) const { return texts_[static_cast<std::size_t>(row)]; }
    // The stored address of row `row`.
    int stored(int row) const;

    // The user changed row `row`'s text: a complete address (or none) is stored
    // at once and marks the project modified when it differs; any other text is
    // kept for the edit only. The outcome names the field when the text is refused.
    RuleOutcome editText(int row, const QString& text);

    // Closing: refused at the first row whose text is refused, with the message
    // naming it; nothing to store otherwise (each text was stored as it was typed).
    RuleOutcome close() const;
    // Gives every refused row its stored address back.
    void putBackStored();

private:
    // The project field that holds row `row`'s address.
    static int ProjectState::*fieldOf(int row);
    RuleOutcome read(int row) const;

    ProjectState& state_;
    std::array<QString, kRows> texts_;
};
