#pragma once

#include "functions/FunctionOutcome.h"

#include <QString>
#include <array>

struct ProjectState;

// The rules of the logic-gates window over the project's gate table: which
// gate is shown, its function, number of inputs and operand types, what each
// of the six rows shows, and storing what the user types. Showing a gate never
// writes it; every command that changes the table marks the project modified.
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
    // Shows gate `index` (0..99); writes nothing.
    void selectGate(int index);

    int type() const;
    int inputCount() const;  // NInputs: inputs minus one
    // Whether the input-count list can be changed (logic functions only).
    bool inputCountEditable() const;
    // Whether row `row` is shown (inputs beyond the count are hidden, keeping their data).
    bool rowShown(int row) const;
    // The data-type code of row `row` (inputs 0-4 with 4 "cte", output 0-3); -1 for the enable row.
    int rowType(int row) const;
    // What the row's edit shows: the constant of a "cte" input, the address text otherwise.
    QString rowText(int row) const;

    // The gate function; the number of inputs follows its rule ("NOT" one, the
    // comparisons and arithmetic two, the logic functions at least two).
    FunctionOutcome setType(int type);
    // The number of inputs (list index: inputs minus one), within the function's range.
    FunctionOutcome setInputCount(int index);
    // An operand's data type; a "cte" row shows its constant, a "dpt" row its address.
    FunctionOutcome setRowType(int row, int type);

    // Why `text` cannot be stored in row `row` as it is typed for data type
    // `type`, or an empty text when it can: an address row needs a complete
    // address (empty and 0/0/0 are none); a constant is a number (sign, digits,
    // "." decimals) of at most 31 bytes. `caption` names the row in the message.
    static QString refusalOf(const QString& text, int type, bool input, const QString& caption);

    // Stores what row `row` shows; refused (nothing stored) when refusalOf() says so.
    FunctionOutcome storeRowText(int row, const QString& text, const QString& caption);

    // The gate back to its fresh state: "AND", two inputs, every operand "dpt1" at 0/0/0.
    FunctionOutcome clearGate();

private:
    FunctionOutcome changedIf(bool changed);

    ProjectState& state_;
    int gate_ = 0;
};
