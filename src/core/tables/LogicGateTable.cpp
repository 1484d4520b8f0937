#include "core/tables/LogicGateTable.h"

#include <QRegularExpression>
#include <QtGlobal>

LogicGate logicGate(LogicGateTableBytes& table, int index)
{
    Q_ASSERT(index >= 0 && index < kLogicGates);
    return LogicGate(table.data() + static_cast<std::size_t>(index) * LogicGate::kSize);
}

ConstLogicGate logicGate(const LogicGateTableBytes& table, int index)
{
    Q_ASSERT(index >= 0 && index < kLogicGates);
    return ConstLogicGate(table.data() + static_cast<std::size_t>(index) * LogicGate::kSize);
}

QStringList gateTypeNames()
{
    return {QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("XOR"), QStringLiteral("NAND"),
            QStringLiteral("NOR"), QStringLiteral("XNOR"), QStringLiteral("NOT"), QStringLiteral("=="),
            QStringLiteral("!="),  QStringLiteral("<"),   QStringLiteral(">"),   QStringLiteral("<="),
            QStringLiteral(">="),  QStringLiteral("+"),   QStringLiteral("-"),   QStringLiteral("*"),
            QStringLiteral("/")};
}

QStringList gateDataTypeNames()
{
    return {QStringLiteral("dpt1"), QStringLiteral("dpt5"), QStringLiteral("dpt7"), QStringLiteral("dpt9"),
            QStringLiteral("cte")};
}

int minGateInputs(int type)
{
    if (type >= 0 && type <= 5)
        return 1;
    return type == 6 ? 0 : 1;
}

int maxGateInputs(int type)
{
    if (type >= 0 && type <= 5)
        return 3;
    return type == 6 ? 0 : 1;
}

bool isGateConstantText(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^-?[0-9]+(\.[0-9]+)?$)"));
    return number.match(text).hasMatch();
}

std::optional<BadGateConstant> firstBadGateConstant(const LogicGateTableBytes& table)
{
    for (int g = 0; g < kLogicGates; ++g) {
        const ConstLogicGate gate = logicGate(table, g);
        for (int k = 0; k < ConstLogicGate::kInputs; ++k) {
            const ConstGateOperand operand = gate.input(k);
            if (operand.size() == GateDataType::Constant && !isGateConstantText(operand.value()))
                return BadGateConstant{g, k, operand.value()};
        }
    }
    return std::nullopt;
}
