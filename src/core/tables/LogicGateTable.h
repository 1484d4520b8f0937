#pragma once

#include "core/ProjectState.h"
#include "core/tables/LogicGate.h"

#include <QString>
#include <QStringList>
#include <optional>

// The logic-gate table of the project state (ProjectState::logicGateTable): 100
// records of 186 bytes in gate-number order, written to the panel byte for byte.

using LogicGateTableBytes = ProjectState::LogicGateTableBytes;

constexpr int kLogicGates = ProjectState::kLogicGateRecords;
constexpr int kGateTypes = 17;

static_assert(LogicGate::kSize == ProjectState::kLogicGateRecordSize);
static_assert(sizeof(LogicGateTableBytes) == 18'600);

// Gate `index` (0 to 99).
LogicGate logicGate(LogicGateTableBytes& table, int index);
ConstLogicGate logicGate(const LogicGateTableBytes& table, int index);

// The texts of the gate functions in code order: "AND" ... "/".
QStringList gateTypeNames();

// The texts of the data-type codes in code order: "dpt1", "dpt5", "dpt7", "dpt9", "cte".
QStringList gateDataTypeNames();

// The range of `NInputs` (inputs minus one) that a gate function allows: 1-3 for the
// logic functions 0-5, 0 for "NOT", 1 for the comparisons and arithmetic 7-16.
int minGateInputs(int type);
int maxGateInputs(int type);

// Whether `text` is a constant the panel reads: an optional "-", digits, and
// optionally "." with more digits ("21.5", "-7"), ASCII digits only; nothing
// else, no blanks.
bool isGateConstantText(const QString& text);

// An input of the table whose type is "cte" while its text is no constant the
// panel reads (a table opened from a file written elsewhere can hold one).
struct BadGateConstant {
    int gate = 0;   // 0 to 99
    int input = 0;  // 0 to 3 (`I1` to `I4`)
    QString text;
};
// The first such input in gate and input order, or none.
std::optional<BadGateConstant> firstBadGateConstant(const LogicGateTableBytes& table);
