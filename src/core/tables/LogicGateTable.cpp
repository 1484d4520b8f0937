#include "core/tables/LogicGateTable.h"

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
