/*
 * Works on one gate of the project's gate table at a time, through the gate value that gateOf
 * returns; every write below goes through that value. held_ keeps, per row, a text and type that
 * refusalOf rejected, and rowType and rowText show them in place of the stored ones. selectGate,
 * clearGate and putBackStored drop all held rows, while setType and setInputCount drop only the
 * rows they hide. Each write compares the gate before and after, and changedIf marks the project
 * modified only when something differs.
 */
#include "functions/LogicGateController.h"

#include "core/KnxAddress.h"
#include "core/ProjectState.h"
#include "core/tables/LogicGateTable.h"
#include "functions/LogicGatesWindowNames.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"

#include <algorithm>
#include <iterator>

namespace {

// kRowEdits has entries 0..kOutputRow, so enter() indexes it directly by row number.
static_assert(std::size(LogicGatesWindowNames::kRowEdits) == LogicGateController::kOutputRow + 1);

// Type codes 3 through kNot get the output bubble geometry. Types from kNot upward cannot change
// their input count.
constexpr int kNot = 6;

LogicGate gateOf(ProjectState& state, int index)
{
    return logicGate(state.logicGateTable, index);
}

}  // namespace

LogicGateController::Geometry LogicGateController::geometry(int type)
{
    Geometry g;
    // Types 1, 2, 4 and 5 get input widths {152,168,168,152}, and every other type gets 134 for
    // each input. For example, type 4 is also within 3..6, so it gets output left 632 and width
    // 116. Type 0 keeps the struct defaults.
    const bool wide = type == 1 || type == 2 || type == 4 || type == 5;  // OR-like shapes reach further in
    g.inputWidths = wide ? std::array<int, 4>{152, 168, 168, 152} : std::array<int, 4>{134, 134, 134, 134};
    if (type >= 3 && type <= kNot) {  // the negated shapes carry a bubble at their output
        g.outputLeft = 632;
        g.outputWidth = 116;
    }
    if (type == kNot) {
        g.enableTop = 360;
        g.enableHeight = 144;
    }
    return g;
}

LogicGateController::LogicGateController(ProjectState& state) : state_(state) {}

void LogicGateController::selectGate(int index)
{
    // An index such as 150 becomes the last gate. Selecting always drops held rows, even when the
    // same gate is selected again.
    gate_ = std::clamp(index, 0, kLogicGates - 1);
    putBackStored();
}

void LogicGateController::putBackStored()
{
    held_.fill(Held{});
}

void LogicGateController::forgetHiddenRows()
{
    // Rows 5 and 6 are always shown, so only input rows beyond the count are reset here.
    for (int row = 1; row <= kRows; ++row)
        if (!rowShown(row))
            held_[std::size_t(row)] = Held{};
}

bool LogicGateController::rowHeld(int row) const
{
    return row >= 1 && row <= kRows && held_[std::size_t(row)].active;
}

int LogicGateController::type() const
{
    return gateOf(state_, gate_).type();
}

int LogicGateController::inputCount() const
{
    return gateOf(state_, gate_).nInputs();
}

bool LogicGateController::inputCountEditable() const
{
    return type() < kNot;
}

bool LogicGateController::rowShown(int row) const
{
    // The enable and output rows are always shown. An input row is shown up to the count plus one,
    // so an NInputs of 1 shows rows 1-2 and an NInputs of 3 (or more, after clamping) shows rows
    // 1-4.
    if (row >= kEnableRow)
        return row <= kOutputRow;
    return row >= 1 && row <= std::clamp(inputCount(), 0, 3) + 1;
}

int LogicGateController::storedType(int row) const
{
    const ConstLogicGate gate = gateOf(state_, gate_);
    // An input row's type is its operand size and the output row's is the output size. The enable
    // row and any other row give -1.
    if (row >= 1 && row <= 4)
        return gate.input(row - 1).size();
    if (row == kOutputRow)
        return gate.outputSize();
    return -1;
}

int LogicGateController::rowType(int row) const
{
    return rowHeld(row) ? held_[std::size_t(row)].type : storedType(row);
}

QString LogicGateController::storedText(int row, int type) const
{
    const ConstLogicGate gate = gateOf(state_, gate_);
    if (row >= 1 && row <= 4) {
        const auto operand = gate.input(row - 1);
        // A constant input shows its value text, and every other type shows the operand's address
        // in group-address form.
        return type == GateDataType::Constant ? operand.value() : formatGroupAddress(operand.address());
    }
    if (row == kEnableRow)
        return formatGroupAddress(gate.enable().address());
    if (row == kOutputRow)
        return formatGroupAddress(gate.outputAddress());
    return {};
}

QString LogicGateController::rowText(int row) const
{
    // With nothing held, the text follows the stored type, not any type chosen later.
    return rowHeld(row) ? held_[std::size_t(row)].text : storedText(row, storedType(row));
}

RuleOutcome LogicGateController::changedIf(bool changed)
{
    if (changed)
        state_.markModified();
    return changed ? RuleOutcome::done() : RuleOutcome::unchanged();
}

RuleOutcome LogicGateController::setType(int type)
{
    // A type code outside 0..kGateTypes-1 is ignored and returns a default outcome.
    if (type < 0 || type >= kGateTypes)
        return {};
    const LogicGate gate = gateOf(state_, gate_);
    // The current input count is clamped into the new type's range. A count above
    // maxGateInputs(type) drops to that maximum, and one below the minimum rises to it.
    const int inputs = std::clamp(int(gate.nInputs()), minGateInputs(type), maxGateInputs(type));
    // Computed before the writes, because after them both comparisons would always be equal.
    const bool changed = gate.type() != type || gate.nInputs() != inputs;
    gate.setType(std::uint8_t(type));
    gate.setNInputs(std::uint8_t(inputs));
    forgetHiddenRows();
    return changedIf(changed);
}

RuleOutcome LogicGateController::setInputCount(int index)
{
    const LogicGate gate = gateOf(state_, gate_);
    const int inputs = std::clamp(index, minGateInputs(gate.type()), maxGateInputs(gate.type()));
    const bool changed = gate.nInputs() != inputs;
    gate.setNInputs(std::uint8_t(inputs));
    forgetHiddenRows();
    return changedIf(changed);
}

RuleOutcome LogicGateController::setRowType(int row, int type, const QString& caption)
{
    // Input rows accept codes 0 through Constant, and the output row accepts codes below Constant.
    // The enable row accepts none. Choosing the type already shown returns a default outcome and
    // stores nothing.
    const bool input = row >= 1 && row <= 4 && type >= 0 && type <= GateDataType::Constant;
    const bool output = row == kOutputRow && type >= 0 && type < GateDataType::Constant;
    if ((!input && !output) || type == rowType(row))
        return {};
    // What the user typed stays; otherwise the row shows what it holds for the new type.
    const QString text = rowHeld(row) ? held_[std::size_t(row)].text : storedText(row, type);
    // The new type is stored only together with a text that fits it; otherwise enter() holds both.
    return enter(row, type, text, caption);
}

QString LogicGateController::refusalOf(const QString& text, int type, bool input, const QString& caption)
{
    // A constant is checked after trimming, and its length is counted in UTF-8 bytes, so a trimmed
    // text of 32 bytes is refused. Every other case, including the enable and output rows, uses
    // the group-address reading's refusal, which is empty when the text is accepted.
    if (input && type == GateDataType::Constant) {
        const QString trimmed = text.trimmed();
        if (!isGateConstantText(trimmed))
            return translate("El valor de \"%1\" debe ser un número (signo, cifras y decimales con \".\").").arg(caption);
        if (trimmed.toUtf8().size() > kMaxConstantBytes)
            return translate("El valor de \"%1\" tiene más de %2 caracteres.").arg(caption).arg(kMaxConstantBytes);
        return {};
    }
    return GroupAddressEntry::read(text, caption).refusal;
}

RuleOutcome LogicGateController::storeRowText(int row, const QString& text, const QString& caption)
{
    if (row < 1 || row > kRows)
        return {};
    return enter(row, rowType(row), text, caption);
}

RuleOutcome LogicGateController::enter(int row, int type, const QString& text, const QString& caption)
{
    const bool input = row >= 1 && row <= 4;
    const QString refusal = refusalOf(text, type, input, caption);
    if (!refusal.isEmpty()) {
        // Refused: the text and type are held so that rebuilds show them again, nothing is
        // written, and the refusal names the row's edit.
        held_[std::size_t(row)] = Held{true, type, text};
        return RuleOutcome::refusal(refusal, QLatin1String(LogicGatesWindowNames::kRowEdits[row]));
    }
    held_[std::size_t(row)] = Held{};
    const LogicGate gate = gateOf(state_, gate_);
    // A snapshot of the gate's bytes, taken so that re-entering what is already stored ends as
    // unchanged.
    std::array<std::uint8_t, LogicGate::kSize> before{};
    std::copy_n(gate.bytes(), LogicGate::kSize, before.begin());
    if (input) {
        const auto operand = gate.input(row - 1);
        operand.setSize(std::uint8_t(type));
        if (type == GateDataType::Constant) {
            operand.setValue(text.trimmed());
        } else {
            // An address operand keeps its text too, as the panel's table always has.
            const int address = *GroupAddressEntry::storedAddress(text);
            operand.setAddress(address);
            operand.setValue(formatGroupAddress(address));
        }
    } else if (row == kEnableRow) {
        // The enable row stores only an address; it has no data type.
        gate.enable().setAddress(*GroupAddressEntry::storedAddress(text));
    } else {
        gate.setOutputSize(std::uint8_t(type));
        gate.setOutputAddress(*GroupAddressEntry::storedAddress(text));
    }
    // The whole gate is compared byte by byte, so the project is marked modified only when some
    // stored byte moved.
    return changedIf(!std::equal(before.begin(), before.end(), gate.bytes()));
}

RuleOutcome LogicGateController::clearGate()
{
    const LogicGate gate = gateOf(state_, gate_);
    std::array<std::uint8_t, LogicGate::kSize> before{};
    std::copy_n(gate.bytes(), LogicGate::kSize, before.begin());
    // Held rows are dropped even when the gate was already fresh and the result is unchanged.
    gate.reset();
    putBackStored();
    return changedIf(!std::equal(before.begin(), before.end(), gate.bytes()));
}
