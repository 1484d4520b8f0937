// Byte layouts of the three fixed tables: the panel reads them raw, so every field
// must land at its offset in its byte order, and no text may spill out of its field.
#include "core/ProjectState.h"
#include "core/tables/FixedText.h"
#include "core/tables/LogicGateTable.h"
#include "core/tables/MacroTable.h"
#include "core/tables/TimingTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace {

std::vector<int> bytesAt(const std::uint8_t* p, std::size_t n)
{
    return std::vector<int>(p, p + n);
}

}  // namespace

TEST(FixedTableLayout, TimingFieldsAreLittleEndianAtTheirOffsets)
{
    auto state = std::make_unique<ProjectState>();
    const Timing timing = timingRecord(state->timingTable, 2);
    timing.setId(0x01020304);
    timing.setMacro(-2);
    timing.setEnabled(true);
    timing.event(1).setKind(13);
    timing.event(1).setWhen(1.5);

    const std::uint8_t* rec = state->timingTable.data() + 2 * 4104;
    EXPECT_EQ(bytesAt(rec, 8), (std::vector<int>{0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0x01, 0xFF}));
    const std::uint8_t* ev = rec + 8 + 16;
    EXPECT_EQ(bytesAt(ev, 8), (std::vector<int>{13, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    // 1.5 as an IEEE 754 double, least significant byte first.
    EXPECT_EQ(bytesAt(ev + 8, 8), (std::vector<int>{0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
    // Neighbouring records untouched.
    EXPECT_TRUE(std::all_of(rec - 4104, rec, [](auto b) { return b == 0xFF; }));
    EXPECT_TRUE(std::all_of(rec + 4104, rec + 2 * 4104, [](auto b) { return b == 0xFF; }));

    const ConstTiming view = timing;  // a writable view reads as a read-only one
    EXPECT_EQ(view.id(), 0x01020304);
    EXPECT_EQ(view.macro(), -2);
    EXPECT_EQ(view.event(1).when(), 1.5);
    EXPECT_EQ(view.usedEventCount(), 0);  // event 0 is still free and ends the list
}

TEST(FixedTableLayout, MacroStepsAreMostSignificantByteFirst)
{
    auto state = std::make_unique<ProjectState>();
    ASSERT_EQ(addMacro(state->macroTable, QStringLiteral("Luces")), 0);
    const MacroEntry entry = macroRecord(state->macroTable, 0);
    entry.step(0).setAddress(0x0A03);
    entry.step(0).setType(4);
    entry.step(0).setValue(-300);
    entry.step(63).setType(0);

    const std::uint8_t* rec = state->macroTable.data();
    EXPECT_EQ(rec[0], 0);
    EXPECT_EQ(bytesAt(rec + 1, 6), (std::vector<int>{'L', 'u', 'c', 'e', 's', 0}));
    EXPECT_EQ(bytesAt(rec + 33, 5), (std::vector<int>{0x0A, 0x03, 4, 0xFE, 0xD4}));
    EXPECT_EQ(rec[348 + 2], 0);  // last step's type byte is the record's third-last byte
    EXPECT_EQ(entry.stepCount(), 1);  // an empty step ends the macro whatever follows
    EXPECT_EQ(entry.step(0).value(), 0xFED4);
}

// Value bytes by device type: one-byte types keep a zero high byte, so a negative
// DPT 6 value is a single two's-complement byte.
TEST(FixedTableLayout, MacroStepValuesFollowTheirType)
{
    struct Case {
        std::uint8_t type;
        int value;
        std::vector<int> bytes;
    };
    const std::vector<Case> cases = {
        {0, 1, {0x00, 0x01}},        {1, 255, {0x00, 0xFF}},     {2, 65535, {0xFF, 0xFF}},
        {3, -5, {0x00, 0xFB}},       {3, 127, {0x00, 0x7F}},     {4, -300, {0xFE, 0xD4}},
        {4, 32767, {0x7F, 0xFF}},    {6, 60000, {0xEA, 0x60}},
    };
    std::array<std::uint8_t, 5> bytes{};
    const MacroStep step(bytes.data());
    for (const Case& c : cases) {
        bytes.fill(0xAA);
        step.setType(c.type);
        step.setTypedValue(c.value);
        EXPECT_EQ(bytesAt(bytes.data() + 3, 2), c.bytes) << int(c.type) << " " << c.value;
        EXPECT_EQ(step.typedValue(), c.value) << int(c.type);
    }
}

TEST(FixedTableLayout, LogicGateFieldsAtTheirOffsets)
{
    auto state = std::make_unique<ProjectState>();
    const LogicGate gate = logicGate(state->logicGateTable, 99);
    gate.setType(7);
    gate.input(3).setSize(GateDataType::Constant);
    gate.input(3).setAddress(-1);
    gate.input(3).setValue(QStringLiteral("-12.5"));
    gate.enable().setAddress(0x0801);
    gate.setFilter(9);
    gate.setOutputSize(GateDataType::Dpt9);
    gate.setOutputAddress(-2);

    const std::uint8_t* rec = state->logicGateTable.data() + 99 * 186;
    EXPECT_EQ(rec[0], 7);
    EXPECT_EQ(rec[1], 1);
    EXPECT_EQ(bytesAt(rec + 110, 10), (std::vector<int>{4, 0, 0xFF, 0xFF, '-', '1', '2', '.', '5', 0}));
    EXPECT_EQ(bytesAt(rec + 146, 4), (std::vector<int>{0, 0, 0x01, 0x08}));
    EXPECT_EQ(bytesAt(rec + 182, 4), (std::vector<int>{9, 3, 0xFE, 0xFF}));
    EXPECT_EQ(gate.input(3).value(), "-12.5");

    gate.reset();
    EXPECT_EQ(rec[1], 1);
    EXPECT_TRUE(std::all_of(rec + 2, rec + 186, [](auto b) { return b == 0; }));
    EXPECT_EQ(rec[0], 0);
}

TEST(FixedTableLayout, GateTextsAndInputRanges)
{
    EXPECT_EQ(gateTypeNames().size(), kGateTypes);
    EXPECT_EQ(gateTypeNames().front(), "AND");
    EXPECT_EQ(gateTypeNames().back(), "/");
    EXPECT_EQ(gateDataTypeNames(), (QStringList{"dpt1", "dpt5", "dpt7", "dpt9", "cte"}));
    EXPECT_EQ(minGateInputs(0), 1);
    EXPECT_EQ(maxGateInputs(5), 3);
    EXPECT_EQ(minGateInputs(6), 0);
    EXPECT_EQ(maxGateInputs(6), 0);
    EXPECT_EQ(minGateInputs(16), 1);
    EXPECT_EQ(maxGateInputs(16), 1);
}

// Texts in fixed fields: at most field size - 1 bytes, never a split character,
// never a byte written past the field.
TEST(FixedTableLayout, TextsAreCutAtCharacterBoundaries)
{
    struct Case {
        QString text;
        QString stored;
    };
    const QString thirtyOne(31, QLatin1Char('a'));
    const QString thirty(30, QLatin1Char('a'));
    const std::vector<Case> cases = {
        {thirtyOne, thirtyOne},                                  // exactly fits with its zero
        {thirtyOne + "b", thirtyOne},                            // one byte too many
        {thirty + QString::fromUtf8("ñ"), thirty},               // 2-byte character across the limit
        {QString(15, QChar(0x00F1)) + "x", QString(15, QChar(0x00F1)) + "x"},  // 31 bytes
        {QString(16, QChar(0x00F1)), QString(15, QChar(0x00F1))},
        {QString(11, QChar(0x20AC)), QString(10, QChar(0x20AC))},  // 3-byte euro signs: 30 bytes kept
        {thirty + QString::fromUtf8("\xF0\x9F\x92\xA1"), thirty},  // 4-byte character
        {QStringLiteral("ab") + QChar(0) + "cd", QStringLiteral("ab")},
    };
    for (const Case& c : cases) {
        std::array<std::uint8_t, 34> buffer;
        buffer.fill(0xEE);
        const QString stored = writeFixedUtf8(buffer.data() + 1, 32, c.text);
        EXPECT_EQ(stored, c.stored) << c.text.toStdString();
        EXPECT_EQ(readFixedUtf8(buffer.data() + 1, 32), c.stored);
        EXPECT_EQ(buffer.front(), 0xEE);
        EXPECT_EQ(buffer.back(), 0xEE);
        EXPECT_EQ(buffer[32], 0);  // the field's last byte is always a zero
        EXPECT_LE(stored.toUtf8().size(), 31);
    }
}

TEST(FixedTableLayout, FieldWithoutTerminatorIsReadOnlyToItsEnd)
{
    std::array<std::uint8_t, 40> buffer;
    buffer.fill('z');
    EXPECT_EQ(readFixedBytes(buffer.data(), 32).size(), 32);
    // A free macro record: its name field is 0xFF bytes and is not a deleted macro.
    auto state = std::make_unique<ProjectState>();
    EXPECT_EQ(macroRecord(state->macroTable, 5).nameBytes().size(), 32);
    EXPECT_FALSE(macroRecord(state->macroTable, 5).isDeleted());
}

TEST(FixedTableLayout, NamesAndOperandTextsStayInTheirFields)
{
    auto state = std::make_unique<ProjectState>();
    const QString longName = QString::fromUtf8("Iluminación del salón principal y terraza");
    const int index = addMacro(state->macroTable, longName);
    const MacroEntry entry = macroRecord(state->macroTable, index);
    EXPECT_TRUE(longName.startsWith(entry.name()));
    EXPECT_LE(entry.nameBytes().size(), 31);
    EXPECT_EQ(state->macroTable[33], 0xFF);  // the first step is still empty

    const LogicGate gate = logicGate(state->logicGateTable, 0);
    gate.input(0).setValue(QString(40, QLatin1Char('9')));
    EXPECT_EQ(gate.input(0).value(), QString(31, QLatin1Char('9')));
    EXPECT_EQ(state->logicGateTable[2 + 4 + 31], 0);
    EXPECT_EQ(state->logicGateTable[38], 0);  // the next operand's first byte untouched
}
