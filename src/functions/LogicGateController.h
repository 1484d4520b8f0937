#pragma once

#include "core/RuleOutcome.h"

#include <QString>
#include <array>

struct ProjectState;

// The rules of the logic-gates window over the project's gate table: which
// gate is shown, its function, number of inputs and operand types, what each
// of the six rows shows, and storing what the user types. Showing a gate never
// writes it; every command that changes the table marks the project modified.
//
// A row's type and text are stored together, once the text fits the type. A
// text or a type choice that does not fit yet (an unfinished address, "cte"
// chosen while the row holds an address) is held for the shown gate, stored
// nothing, and shown again by every rebuild of the window until the user
// corrects it or puts the stored row back; so the table never holds a "cte"
// input whose text is no number.
//
// Rows 1-4 are the inputs, row 5 the enable address, row 6 the output.
class LogicGateController {
public:
    static constexpr int kRows = 6;
    static constexpr int kEnableRow = 5;
    static constexpr int kOutputRow = 6;
    static constexpr int kMaxConstantBytes = 31;

    // Where the window draws the lines around the gate picture.
    struct Geometry {
        std::array<int, 4> inputWidths{};  // img_1 .. img_4
        int outputLeft = 600;              // img_6
        int outputWidth = 148;
        int enableTop = 400;  // img_5_2
        int enableHeight = 104;
    };
    static Geometry geometry(int type);

    explicit LogicGateController(ProjectState& state);

    int gate() const { return gate_; }
    // Shows gate `index` (0..99); writes nothing and forgets what was held.
    void selectGate(int index);

    int type() const;
    int inputCount() const;  // NInputs: inputs minus one
    // Whether the input-count list can be changed (logic functions only).
    bool inputCountEditable() const;
    // Whether row `row` is shown (inputs beyond the count are hidden, keeping their data).
    bool rowShown(int row) const;
    // The data-type code row `row` shows (inputs 0-4 with 4 "cte", output
    // 0-3): the held choice, else the stored one; -1 for the enable row.
    int rowType(int row) const;
    // What the row's edit shows: the held text, else the constant of a "cte"
    // input or the address text.
    QString rowText(int row) const;
    // Whether the row shows a held text or type, not what the table holds.
    bool rowHeld(int row) const;
    // Forgets every held text and type: the rows show the stored gate again.
    void putBackStored();

    // The gate function; the number of inputs follows its rule ("NOT" one, the
    // comparisons and arithmetic two, the logic functions at least two). A row
    // hidden by it forgets what it held.
    RuleOutcome setType(int type);
    // The number of inputs (list index: inputs minus one), within the function's range.
    RuleOutcome setInputCount(int index);
    // A row's data type. The row then shows the text it held, else its stored
    // constant ("cte") or address; type and text are stored together when the
    // text fits the type, else both are held and the refusal names the row
    // (`caption`). Choosing the type shown changes nothing.
    RuleOutcome setRowType(int row, int type, const QString& caption);

    // Why `text` cannot be stored in row `row` as it is typed for data type
    // `type`, or an empty text when it can: an address row needs a complete
    // address (empty and 0/0/0 are none); a constant is a number (sign, digits,
    // "." decimals) of at most 31 bytes. `caption` names the row in the message.
    static QString refusalOf(const QString& text, int type, bool input, const QString& caption);

    // Stores `text` with the type row `row` shows; refused (nothing stored,
    // text and type held) when refusalOf() says so.
    RuleOutcome storeRowText(int row, const QString& text, const QString& caption);

    // The gate back to its fresh state: "AND", two inputs, every operand "dpt1" at 0/0/0.
    RuleOutcome clearGate();

private:
    struct Held {
        bool active = false;
        int type = -1;
        QString text;
    };

    RuleOutcome changedIf(bool changed);
    // Stores type and text of row `row` together, or holds both when the text does not fit.
    RuleOutcome enter(int row, int type, const QString& text, const QString& caption);
    // What the table holds for row `row` shown as data type `type`.
    QString storedText(int row, int type) const;
    int storedType(int row) const;
    void forgetHiddenRows();

    ProjectState& state_;
    int gate_ = 0;
    std::array<Held, kRows + 1> held_{};  // index 1..6, for the shown gate
};
