#pragma once

#include "core/ProjectState.h"
#include "core/tables/LogicGate.h"

#include <QString>
#include <QStringList>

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
