// Reading the table sections: default actions, scripts, logic gates and the
// Base64 blocks of the macro and timing tables, damaged ones included.

#include "ProjectFileTestSupport.h"

#include "core/Base64.h"
#include "core/DateTimeValue.h"
#include "core/ProjectState.h"
#include "core/tables/LogicGateTable.h"
#include "core/tables/TimingTable.h"
#include "projectfile/ProjectFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace projectfile_test;

namespace {

class TableSections : public ::testing::Test {
protected:
    void open(const QByteArray& body)
    {
        const QString path = writeProjectXml(dir.path(), QStringLiteral("t.xml"), body);
        QString error;
        ASSERT_TRUE(ProjectFile().open(state, path, &error)) << error.toStdString();
    }

    QTemporaryDir dir;
    ProjectState state;
};

QByteArray gate(const QByteArray& inner)
{
    return "<Gate>" + inner + "</Gate>";
}

QByteArray operand(const char* name, int size, int address, const QByteArray& value)
{
    return QByteArray("<") + name + "><Size>" + QByteArray::number(size) + "</Size><Address>" +
           QByteArray::number(address) + "</Address><Value>" + value + "</Value></" + name + ">";
}

TEST_F(TableSections, DefaultActionsReadTheLinesThatAreThere)
{
    open("<Edition_Mode>1</Edition_Mode><DefaultActions>"
         "<DefaultActionUp><Count>3</Count><Line2>c</Line2><Line0>a</Line0><Line5>x</Line5></DefaultActionUp>"
         "<DefaultActionDown><Count>x</Count><Line0>a</Line0></DefaultActionDown></DefaultActions>");
    EXPECT_EQ(state.swipeUpActions, (QStringList{"a", "c"}));
    EXPECT_TRUE(state.swipeDownActions.isEmpty());
}

TEST_F(TableSections, AScriptValueMissingIsThePreviousScripts)
{
    open("<Scripts><Script><Address>257</Address><Start>1</Start><Name>uno</Name><Code>a</Code></Script>"
         "<Other><Start>x</Start><Code></Code></Other><Script><Name>tres</Name></Script></Scripts>");
    ASSERT_EQ(state.Scripts.size(), 3u);
    EXPECT_EQ(state.Scripts[1].Address, 257);
    EXPECT_EQ(state.Scripts[1].Start, 1);
    EXPECT_EQ(state.Scripts[1].Name, QStringLiteral("uno"));
    EXPECT_TRUE(state.Scripts[1].Code.isEmpty());
    EXPECT_EQ(state.Scripts[2].Name, QStringLiteral("tres"));
    EXPECT_TRUE(state.Scripts[2].Code.isEmpty());
}

TEST_F(TableSections, LogicGatesAreResetThenReadWithTheirTextsBounded)
{
    const QByteArray longText = "0123456789012345678901234567890123456789";   // 40 bytes
    const QByteArray accented = "ññññññññññññññññ";                             // 32 bytes of 2-byte letters
    open("<LogicGates>" +
         gate("<Type>3</Type><NInputs>1</NInputs>" + operand("I1", 4, 70000, longText) +
              operand("I2", 4, 2, accented) + "<I3><Address>5</Address></I3>" + operand("I4", 3, 6, "") +
              "<Enable><Size>0</Size><Address>7</Address><Value>ignored</Value></Enable>"
              "<O><Filter>1</Filter><Size>3</Size><Address>65535</Address></O>") +
         "</LogicGates>");
    const ConstLogicGate g = logicGate(state.logicGateTable, 0);
    EXPECT_EQ(g.type(), 3);
    EXPECT_EQ(g.nInputs(), 1);
    EXPECT_EQ(g.input(0).address(), 70000 & 0xFFFF);
    EXPECT_EQ(g.input(0).value(), QString::fromLatin1(longText.left(31)));
    EXPECT_EQ(g.input(1).value(), QString::fromUtf8(accented.left(30)));  // cut before a split letter
    EXPECT_EQ(g.input(2).size(), 1);  // Size missing: the reset value, the rest of I3 unread
    EXPECT_EQ(g.input(2).address(), 0);
    EXPECT_EQ(g.input(3).value(), QString());
    EXPECT_EQ(g.enable().address(), 7);
    EXPECT_EQ(g.enable().value(), QStringLiteral("0"));  // never stored
    EXPECT_EQ(g.outputAddress(), 65535);
    const ConstLogicGate reset = logicGate(state.logicGateTable, 1);
    EXPECT_EQ(reset.nInputs(), 2);
    EXPECT_EQ(reset.input(0).size(), 1);
    EXPECT_EQ(reset.input(0).value(), QStringLiteral("0"));
    EXPECT_EQ(reset.outputSize(), 1);
}

TEST_F(TableSections, AGateWithoutInputCountOrSecondInputEndsTheSection)
{
    open("<LogicGates>" + gate("<Type>4</Type><NInputs>0</NInputs>" + operand("I2", 0, 1, "1")) +
         gate("<Type>5</Type>" + operand("I1", 0, 1, "1")) + gate("<Type>6</Type><NInputs>0</NInputs>") +
         "</LogicGates>");
    EXPECT_EQ(logicGate(state.logicGateTable, 0).type(), 4);
    EXPECT_EQ(logicGate(state.logicGateTable, 1).type(), 5);   // stored before the failure
    EXPECT_EQ(logicGate(state.logicGateTable, 1).nInputs(), 2);
    EXPECT_EQ(logicGate(state.logicGateTable, 2).type(), 0);   // never read

    open("<LogicGates>" + gate("<Type>4</Type><NInputs>0</NInputs>") + gate("<Type>5</Type><NInputs>0</NInputs>") +
         "</LogicGates>");
    EXPECT_EQ(logicGate(state.logicGateTable, 1).type(), 0);   // the first gate has no I2
}

TEST_F(TableSections, MoreThanAHundredGatesAreBounded)
{
    QByteArray gates;
    for (int i = 0; i < 105; ++i)
        gates += gate("<Type>" + QByteArray::number(i % 17) + "</Type><NInputs>1</NInputs>" +
                      operand("I2", 0, i, "1"));
    open("<LogicGates>" + gates + "</LogicGates>");
    EXPECT_EQ(logicGate(state.logicGateTable, 99).type(), 99 % 17);
}

TEST_F(TableSections, MacroBlocksThatDoNotMatchTheirLengthLeaveEveryMacroFree)
{
    ProjectState::MacroTableBytes table;
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = std::uint8_t(i);
    const QByteArray data = base64Encode(table.data(), table.size()).toLatin1();
    struct Case {
        QByteArray length;
        QByteArray data;
        bool read;
    };
    const Case cases[] = {
        {"15064", data, true},
        {"15064", data + "AAAA", true},               // the first Length characters count
        {"15060", data, false},                       // decodes to too few bytes
        {"15066", data, false},                       // not a multiple of four
        {"15068", data, false},                       // longer than the text
        {"15064", "!" + data.mid(1), false},          // not Base64
        {"-4", data, false},
        {"", data, false},
    };
    for (const Case& c : cases) {
        open("<Macros><Length>" + c.length + "</Length><Data>" + c.data + "</Data></Macros>");
        bool allFree = true;
        for (std::uint8_t b : state.macroTable)
            allFree = allFree && b == 0xFF;
        if (c.read)
            EXPECT_EQ(state.macroTable, table) << c.length.toStdString();
        else
            EXPECT_TRUE(allFree) << c.length.toStdString();
    }
}

TEST_F(TableSections, WithoutTimingsEveryRecordIsFreeWithItsEventsDatedNow)
{
    const QDate today = QDate::currentDate();
    open("<OldProject>1</OldProject>");
    EXPECT_EQ(countTimings(state.timingTable), 0);
    const DateTimeValue when = DateTimeValue::fromDays(timingRecord(state.timingTable, 63).event(255).when());
    EXPECT_GE(when.date(), today);
    EXPECT_LE(when.date(), QDate::currentDate());
    EXPECT_EQ(timingRecord(state.timingTable, 0).event(0).when(),
              timingRecord(state.timingTable, 17).event(100).when());
}

}  // namespace
