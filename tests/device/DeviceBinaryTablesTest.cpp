// The binary tables the panel runs: logic gates, macros, packed timings and
// the extra address lists.

#include "DeviceFixture.h"

#include "core/BlindObject.h"
#include "core/CameraObject.h"
#include "core/ChartObject.h"
#include "core/ColourPickerObject.h"
#include "core/CustomPanelObject.h"
#include "core/DateTimeValue.h"
#include "core/DimmerObject.h"
#include "core/OnOffObject.h"
#include "core/PanelLabel.h"
#include "core/SceneObject.h"
#include "core/SoundObject.h"
#include "core/ThermostatObject.h"
#include "core/tables/LogicGateTable.h"
#include "core/tables/MacroTable.h"
#include "core/tables/TimingTable.h"
#include "device/panelfiles/PanelFileWriter.h"

#include <cstring>
#include <limits>

using namespace device_test;

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int v : values)
        out.append(char(v));
    return out;
}

QByteArray int32s(std::initializer_list<qint32> values)
{
    QByteArray out;
    for (const qint32 v : values)
        for (int shift = 0; shift < 32; shift += 8)
            out.append(char((quint32(v) >> shift) & 0xFF));
    return out;
}

const QByteArray kFreeEvent = bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0});

}  // namespace

class DeviceBinaryTables : public DeviceProject {};

TEST_F(DeviceBinaryTables, NewProjectTables)
{
    PanelFileWriter files(state);
    ASSERT_TRUE(files.writeScenesHidden(path("scenes_hidden.data")));
    ASSERT_TRUE(files.writeTimingsHidden(path("tempos_hidden.data")));
    ASSERT_TRUE(files.writeMultipleAssociations(path("multiple_associations")));
    EXPECT_EQ(readAll(path("scenes_hidden.data")), QByteArray(11296, char(0xFF)));
    QByteArray freeRecord = bytes({0xFF, 0xFF, 0xFF, 0x00});
    for (int e = 0; e < 256; ++e)
        freeRecord += kFreeEvent;
    EXPECT_EQ(readAll(path("tempos_hidden.data")), freeRecord.repeated(64));
    EXPECT_EQ(readAll(path("multiple_associations")), QByteArray(32, '\0'));
}

// Gate 0 set field by field; every other gate keeps the fresh state (type 0, inputs index 1).
TEST_F(DeviceBinaryTables, GatesAsHeld)
{
    auto* gate = state.logicGateTable.data();
    gate[0] = 1;                       // OR
    gate[1] = 2;                       // three inputs
    gate[2] = 0, gate[4] = 0x03, gate[5] = 0x0A;  // operand 1: DPT 1 on 1/2/3 (2563, little-endian)
    gate[2 + 4 * 36] = 4;              // enable operand: constant "12.5"
    std::memcpy(gate + 6 + 4 * 36, "12.5", 5);
    gate[182] = 1, gate[183] = 3, gate[184] = 0x04, gate[185] = 0x0A;

    QByteArray expected(18600, '\0');
    for (int g = 0; g < 100; ++g)
        expected[g * 186 + 1] = 1;
    expected[0] = 1, expected[1] = 2, expected[4] = 0x03, expected[5] = 0x0A;
    expected[146] = 4;
    expected.replace(150, 5, QByteArray("12.5\0", 5));
    expected[182] = 1, expected[183] = 3, expected[184] = 0x04, expected[185] = 0x0A;

    PanelFileWriter files(state);
    ASSERT_TRUE(files.writeGates(path("Gates.dat")));
    EXPECT_EQ(readAll(path("Gates.dat")), expected);
}

// An input of type "cte" reaches "Gates.dat" only with a number the panel reads:
// a table opened from a file written elsewhere can hold other text there, and
// the file is then refused with the gate and input named, and not written.
// Input 4 of a two-input gate counts too: its bytes are written all the same.
TEST_F(DeviceBinaryTables, GatesRefuseAConstantThatIsNoNumber)
{
    struct Case {
        int gate, input;  // input 0..3
        const char* text;
        bool written;
    } cases[] = {
        {3, 1, "21.5", true},   {3, 1, "-7", true},    {99, 0, "0", true},       {3, 1, "1/2/3", false},
        {3, 1, "", false},      {3, 1, "1.", false},   {3, 1, " 5", false},      {99, 3, "abc", false},
        {0, 3, "1e3", false},   {0, 0, "\u0663", false},  // an Arabic-Indic three: no ASCII digit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gate) + "/" + std::to_string(c.input) + " \"" + c.text + "\"");
        state.logicGateTable = ProjectState().logicGateTable;
        QFile::remove(path("Gates.dat"));
        const GateOperand operand = logicGate(state.logicGateTable, c.gate).input(c.input);
        operand.setSize(GateDataType::Constant);
        operand.setValue(QString::fromUtf8(c.text));
        PanelFileWriter files(state);
        QString error;
        EXPECT_EQ(files.writeGates(path("Gates.dat"), &error), c.written) << error.toStdString();
        if (c.written) {
            const QByteArray written = readAll(path("Gates.dat"));
            ASSERT_EQ(written.size(), 18600);
            const int at = c.gate * 186 + 2 + c.input * 36;
            EXPECT_EQ(written[at], 4) << "the type byte of the constant";
            EXPECT_EQ(written.mid(at + 4, 32), QByteArray(c.text).leftJustified(32, '\0'));
            continue;
        }
        EXPECT_FALSE(QFile::exists(path("Gates.dat")));
        EXPECT_TRUE(error.contains("Gates.dat")) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("%1, ").arg(c.gate))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("%1: ").arg(c.input + 1))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(c.text)))) << error.toStdString();
    }
}

TEST_F(DeviceBinaryTables, MacroTableAsHeld)
{
    ASSERT_EQ(addMacro(state.macroTable, "Noche"), 0);
    const MacroStep step = macroRecord(state.macroTable, 0).step(0);
    step.setAddress(2563), step.setType(6), step.setValue(1000);

    QByteArray expected(11296, char(0xFF));
    expected[0] = 0;                                       // shown
    expected.replace(1, 32, QByteArray("Noche").leftJustified(32, '\0'));
    expected.replace(33, 5, bytes({0x0A, 0x03, 6, 0x03, 0xE8}));  // big-endian address and value

    PanelFileWriter files(state);
    ASSERT_TRUE(files.writeScenesHidden(path("scenes_hidden.data")));
    EXPECT_EQ(readAll(path("scenes_hidden.data")), expected);
}

// Timings packed to 3076 bytes: macro index, enabled byte, 0, then per event
// kind, year, month, day and the time of day in whole seconds as milliseconds.
TEST_F(DeviceBinaryTables, TimingsPacked)
{
    ASSERT_EQ(createTiming(state.timingTable, 3, DateTimeValue(QDate(2020, 1, 1))), 0);
    timingRecord(state.timingTable, 0).setEnabled(false);
    const double march = DateTimeValue(QDate(2024, 3, 5), QTime(7, 30, 15, 500)).toDays();
    ASSERT_TRUE(appendTimingEvent(state.timingTable, 0, 3, march));
    ASSERT_TRUE(appendTimingEvent(state.timingTable, 0, 5, std::numeric_limits<double>::quiet_NaN()));
    ASSERT_TRUE(appendTimingEvent(state.timingTable, 0, 0, 0.75));   // 18:00, no date part
    ASSERT_TRUE(appendTimingEvent(state.timingTable, 0, 4, 1e300));  // beyond the calendar

    QByteArray first = bytes({0x03, 0x00, 0x00, 0x00});
    first += bytes({0x03, 0, 0, 0, 0xE8, 0x07, 3, 5, 0x58, 0x37, 0x9C, 0x01});
    first += bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    first += bytes({0x00, 0, 0, 0, 0x6B, 0x07, 12, 30, 0x00, 0xC5, 0xDC, 0x03});
    first += bytes({0x04, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    for (int e = 4; e < 256; ++e)
        first += kFreeEvent;
    QByteArray freeRecord = bytes({0xFF, 0xFF, 0xFF, 0x00});
    for (int e = 0; e < 256; ++e)
        freeRecord += kFreeEvent;

    PanelFileWriter files(state);
    ASSERT_TRUE(files.writeTimingsHidden(path("tempos_hidden.data")));
    const QByteArray written = readAll(path("tempos_hidden.data"));
    ASSERT_EQ(written.size(), 196864);
    EXPECT_EQ(written.left(3076), first);
    EXPECT_EQ(written.mid(3076), freeRecord.repeated(63));
}

TEST_F(DeviceBinaryTables, MultipleAssociations)
{
    auto onOff = std::make_unique<OnOffObject>();
    onOff->DN = {1, 2};
    auto dimmer = std::make_unique<DimmerObject>();
    dimmer->DN = {5};
    dimmer->DNNivel = {6, 7, 8};
    auto blind = std::make_unique<BlindObject>();
    blind->DN = {9, 10};  // never sent
    blind->DNNivel = {11};
    blind->DNLama = {12, 13, 14, 15, 16, 17, 18, 19};
    auto thermostat = std::make_unique<ThermostatObject>();
    thermostat->Interno = true;
    thermostat->DA = {20, 21};
    thermostat->DN = {22, 23};
    auto camera = std::make_unique<CameraObject>();
    state.objects.push_back(std::move(onOff));
    state.objects.push_back(std::move(dimmer));
    state.objects.push_back(std::move(blind));
    state.objects.push_back(std::move(thermostat));
    state.objects.push_back(std::move(camera));

    const QByteArray expected = int32s({1, 2, 0, 0, 0, 0, 0, 0, 6, 7, 8, 0, 0, 0, 0, 0, 12, 13, 14, 15,
                                        16, 17, 18, 19, 20, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    PanelFileWriter files(state);
    ASSERT_TRUE(files.writeMultipleAssociations(path("multiple_associations")));
    EXPECT_EQ(readAll(path("multiple_associations")), expected);

    // Nine addresses do not fit the panel's record: refused, naming the object.
    auto crowded = std::make_unique<OnOffObject>();
    crowded->objectLabel = "Pasillo";
    crowded->DN = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    state.objects.push_back(std::move(crowded));
    QString error;
    PanelFileWriter again(state);
    EXPECT_FALSE(again.writeMultipleAssociations(path("multiple_associations2"), &error));
    EXPECT_TRUE(error.contains("Pasillo")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path("multiple_associations2")));
}

// The lists of the kinds the test above leaves out, in the panel's order: an
// external thermostat sends its status lists, a chart's single address and a
// custom panel's elements send none.
TEST_F(DeviceBinaryTables, MultipleAssociationsOfTheOtherKinds)
{
    auto sound = std::make_unique<SoundObject>();
    sound->DN = {30, 31};
    sound->DNVolumen = {32, 33};
    sound->DNCanal = {34};
    auto scene = std::make_unique<SceneObject>();
    scene->DN = {40, 41};
    auto colour = std::make_unique<ColourPickerObject>();
    colour->DNR = {50, 51};
    colour->DNG = {52};
    colour->DNB = {53, 54};
    colour->DNO = {55, 56, 57};
    auto thermostat = std::make_unique<ThermostatObject>();
    thermostat->DA = {60, 61};
    thermostat->DN = {62, 63};
    thermostat->DAConsigna = {64, 65};
    thermostat->DNConsigna = {66, 67};
    thermostat->DAAmbiente = {68, 69};
    thermostat->DNAmbiente = {70, 71};
    auto chart = std::make_unique<ChartObject>();
    chart->DN = 80;
    auto panel = std::make_unique<CustomPanelObject>();
    auto label = std::make_unique<PanelLabel>();
    label->DN = {90, 91};
    panel->Elements.push_back(std::move(label));
    state.objects.push_back(std::move(sound));
    state.objects.push_back(std::move(scene));
    state.objects.push_back(std::move(colour));
    state.objects.push_back(std::move(thermostat));
    state.objects.push_back(std::move(chart));
    state.objects.push_back(std::move(panel));

    const QByteArray expected = int32s({30, 31, 0, 0, 0, 0, 0, 0, 32, 33, 0, 0, 0, 0, 0, 0, 40, 41, 0, 0, 0, 0, 0, 0,
                                        50, 51, 0, 0, 0, 0, 0, 0, 53, 54, 0, 0, 0, 0, 0, 0, 55, 56, 57, 0, 0, 0, 0, 0,
                                        62, 63, 0, 0, 0, 0, 0, 0, 66, 67, 0, 0, 0, 0, 0, 0, 70, 71, 0, 0, 0, 0, 0, 0,
                                        0,  0,  0, 0, 0, 0, 0, 0});
    PanelFileWriter files(state);
    ASSERT_TRUE(files.writeMultipleAssociations(path("multiple_associations")));
    EXPECT_EQ(readAll(path("multiple_associations")), expected);
}
