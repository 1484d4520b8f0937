#include "functions/LogicGateController.h"

#include "core/Global.h"
#include "core/ProjectState.h"
#include "core/tables/LogicGateTable.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

constexpr int kNot = 6;

LogicGate gateOf(ProjectState& state, int index)
{
    return logicGate(state.logicGateTable, index);
}

bool isConstant(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^-?\d+(\.\d+)?$)"));
    return number.match(text).hasMatch();
}

}  // namespace

LogicGateController::Geometry LogicGateController::geometry(int type)
{
    Geometry g;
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
    gate_ = std::clamp(index, 0, kLogicGates - 1);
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
    if (row >= kEnableRow)
        return row <= kOutputRow;
    return row >= 1 && row <= std::clamp(inputCount(), 0, 3) + 1;
}

int LogicGateController::rowType(int row) const
{
    const ConstLogicGate gate = gateOf(state_, gate_);
    if (row >= 1 && row <= 4)
        return gate.input(row - 1).size();
    if (row == kOutputRow)
        return gate.outputSize();
    return -1;
}

QString LogicGateController::rowText(int row) const
{
    const ConstLogicGate gate = gateOf(state_, gate_);
    if (row >= 1 && row <= 4) {
        const auto operand = gate.input(row - 1);
        return operand.size() == GateDataType::Constant ? operand.value() : formatGroupAddress(operand.address());
    }
    if (row == kEnableRow)
        return formatGroupAddress(gate.enable().address());
    if (row == kOutputRow)
        return formatGroupAddress(gate.outputAddress());
    return {};
}

FunctionOutcome LogicGateController::changedIf(bool changed)
{
    if (changed)
        state_.projectModified = true;
    return FunctionOutcome{changed, {}, {}};
}

FunctionOutcome LogicGateController::setType(int type)
{
    if (type < 0 || type >= kGateTypes)
        return {};
    const LogicGate gate = gateOf(state_, gate_);
    const int inputs = std::clamp(int(gate.nInputs()), minGateInputs(type), maxGateInputs(type));
    const bool changed = gate.type() != type || gate.nInputs() != inputs;
    gate.setType(std::uint8_t(type));
    gate.setNInputs(std::uint8_t(inputs));
    return changedIf(changed);
}

FunctionOutcome LogicGateController::setInputCount(int index)
{
    const LogicGate gate = gateOf(state_, gate_);
    const int inputs = std::clamp(index, minGateInputs(gate.type()), maxGateInputs(gate.type()));
    const bool changed = gate.nInputs() != inputs;
    gate.setNInputs(std::uint8_t(inputs));
    return changedIf(changed);
}

FunctionOutcome LogicGateController::setRowType(int row, int type)
{
    const LogicGate gate = gateOf(state_, gate_);
    if (row >= 1 && row <= 4 && type >= 0 && type <= GateDataType::Constant) {
        const auto operand = gate.input(row - 1);
        const bool changed = operand.size() != type;
        operand.setSize(std::uint8_t(type));
        return changedIf(changed);
    }
    if (row == kOutputRow && type >= 0 && type < GateDataType::Constant) {
        const bool changed = gate.outputSize() != type;
        gate.setOutputSize(std::uint8_t(type));
        return changedIf(changed);
    }
    return {};
}

QString LogicGateController::refusalOf(const QString& text, int type, bool input, const QString& caption)
{
    if (input && type == GateDataType::Constant) {
        const QString trimmed = text.trimmed();
        if (!isConstant(trimmed))
            return translate("El valor de \"%1\" debe ser un número (signo, cifras y decimales con \".\").").arg(caption);
        if (trimmed.toUtf8().size() > kMaxConstantBytes)
            return translate("El valor de \"%1\" tiene más de %2 caracteres.").arg(caption).arg(kMaxConstantBytes);
        return {};
    }
    return GroupAddressEntry::read(text, caption).refusal;
}

FunctionOutcome LogicGateController::storeRowText(int row, const QString& text, const QString& caption)
{
    const bool input = row >= 1 && row <= 4;
    const QString refusal = refusalOf(text, rowType(row), input, caption);
    if (!refusal.isEmpty())
        return FunctionOutcome::refusal(QStringLiteral("LabeledEdit%1").arg(row), refusal);
    const LogicGate gate = gateOf(state_, gate_);
    if (input) {
        const auto operand = gate.input(row - 1);
        if (operand.size() == GateDataType::Constant) {
            const QString constant = text.trimmed();
            const bool changed = operand.value() != constant;
            operand.setValue(constant);
            return changedIf(changed);
        }
        // An address operand keeps its text too, as the panel's table always has.
        const int address = *GroupAddressEntry::storedAddress(text);
        const QString shown = formatGroupAddress(address);
        const bool changed = operand.address() != address || operand.value() != shown;
        operand.setAddress(address);
        operand.setValue(shown);
        return changedIf(changed);
    }
    const int address = *GroupAddressEntry::storedAddress(text);
    if (row == kEnableRow) {
        const bool changed = gate.enable().address() != address;
        gate.enable().setAddress(address);
        return changedIf(changed);
    }
    const bool changed = gate.outputAddress() != address;
    gate.setOutputAddress(address);
    return changedIf(changed);
}

FunctionOutcome LogicGateController::clearGate()
{
    const LogicGate gate = gateOf(state_, gate_);
    std::array<std::uint8_t, LogicGate::kSize> before{};
    std::copy_n(gate.bytes(), LogicGate::kSize, before.begin());
    gate.reset();
    return changedIf(!std::equal(before.begin(), before.end(), gate.bytes()));
}
