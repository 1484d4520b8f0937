// "Instal.dat" and "InstalRooms.dat": the panel's object lists, checked byte
// for byte against files worked out by hand.

#include "DeviceFixture.h"

#include "core/BlindObject.h"
#include "core/CameraObject.h"
#include "core/ChartObject.h"
#include "core/ColourPickerObject.h"
#include "core/CustomPanelObject.h"
#include "core/DimmerObject.h"
#include "core/OnOffObject.h"
#include "core/PanelButton.h"
#include "core/PanelLabel.h"
#include "core/PanelSlider.h"
#include "core/PanelStepper.h"
#include "core/SceneObject.h"
#include "core/SoundObject.h"
#include "core/ThermostatObject.h"
#include "device/panelfiles/ObjectRecordWriter.h"
#include "device/panelfiles/PanelFileWriter.h"
#include "device/panelfiles/PlanPositions.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using namespace device_test;

namespace {

template <class T>
T& add(ProjectState& state, int plan, int left, int top, const QString& label, int icon)
{
    auto object = std::make_unique<T>();
    object->planIndex = plan;
    object->Left = left;
    object->Top = top;
    object->objectLabel = label;
    object->iconNumber = icon;
    T& ref = *object;
    state.objects.push_back(std::move(object));
    return ref;
}

template <class T>
T& addElement(CustomPanelObject& panel, int left, int top, const QString& label, int icon)
{
    auto element = std::make_unique<T>();
    element->Left = left;
    element->Top = top;
    element->objectLabel = label;
    element->iconNumber = icon;
    T& ref = *element;
    panel.Elements.push_back(std::move(element));
    return ref;
}

// The (slot, value) lines of every record in a file after its header.
struct Record {
    QByteArray plan, label, x, y, value, slot, kind, icon;
};
std::vector<Record> records(const QByteArray& file)
{
    QList<QByteArray> lines = file.split('\n');
    std::vector<Record> out;
    for (qsizetype i = 1; i + 8 <= lines.size(); i += 8) {
        auto at = [&](int k) { return lines[i + k].chopped(1); };  // drop the CR
        out.push_back({at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)});
    }
    return out;
}

using SlotValues = std::vector<std::pair<int, qint64>>;
SlotValues slotValues(const std::vector<Record>& recs)
{
    SlotValues out;
    for (const Record& r : recs)
        out.emplace_back(r.slot.toInt(), r.value.toLongLong());
    return out;
}

}  // namespace

class DeviceObjectList : public DeviceProject {};

// A plan project with one object of most kinds on a 1600 × 960 JPEG plan and a
// 1920 × 1080 PNG plan (stored with a backslash), a project never saved and
// reopened, so data types go out with the panel's codes (DPT 6 → 3, DPT 7 → 2).
TEST_F(DeviceObjectList, PlanProjectInstalDatByteForByte)
{
    savePicture("planos/planta.jpg", 1600, 960, "JPG");
    savePicture("planos/sotano.png", 1920, 1080, "PNG");
    state.planImagePaths[0] = "planos/planta.jpg";
    state.planImagePaths[2] = "planos\\sotano.png";
    state.deviceIndividualAddress = 4353;  // 1.1.1
    state.enableChronos = 1;
    ASSERT_EQ(state.currentFormatProject, 1);

    auto& onOff = add<OnOffObject>(state, 0, 400, 300, QString::fromUtf8("Salón"), 5);
    onOff.DA = 2563;
    onOff.DAPress = 10;
    onOff.DARelease = 11;
    onOff.DN = {2564, 2565};
    onOff.Clase = 1;
    onOff.TipoDatoPress = 2;    // DPT 6 in the property panel's order
    onOff.TipoDatoRelease = 3;  // DPT 7
    auto& chart = add<ChartObject>(state, 2, 12, 24, "0", 9);
    chart.DN = 100;
    chart.Tipo_grafica = 2;
    add<PlanObject>(state, 0, 1, 1, "sin tipo", 1);
    auto& blind = add<BlindObject>(state, 0, 0, 0, "Persiana\r\nnorte", 20);
    blind.TPersiana = 1;
    blind.DA = 1, blind.DN = {2}, blind.DANivel = 3, blind.DNNivel = {4}, blind.DALama = 5, blind.DNLama = {6};

    auto& thermo = add<ThermostatObject>(state, 0, 800, 480, "Termo", 30);
    thermo.DA = {100};
    thermo.DN = {101, 102};
    thermo.DAConsigna = {103};
    thermo.DNConsigna = {104};
    thermo.DAAmbiente = {105};
    thermo.DNAmbiente = {106};
    thermo.ControlRow1 = 7, thermo.ControlRow2 = 8, thermo.DRef = 9, thermo.DLock = 10;
    thermo.TempDesv = -2.3, thermo.TempMin = 21.5, thermo.TempMax = std::numeric_limits<double>::quiet_NaN();
    thermo.CalorON = 11, thermo.FrioON = 12, thermo.PWMC = 13, thermo.PWMF = 14, thermo.Desv = 15;
    thermo.SensorEnabled = 16, thermo.SensorDir = 17, thermo.SensorWeight = 18, thermo.ShowSonda = 19;
    thermo.Buttons[0].Exist = true, thermo.Buttons[0].Icon = 40, thermo.Buttons[0].DA = 200;
    thermo.Buttons[0].DN = 201, thermo.Buttons[0].Value = 1;
    thermo.Buttons[3].Exist = true, thermo.Buttons[3].Icon = 43, thermo.Buttons[3].DA = 230;
    thermo.Buttons[3].DN = 231, thermo.Buttons[3].Value = 4;

    auto& panel = add<CustomPanelObject>(state, 0, 100, 50, "Panel", 60);
    panel.ImageBG = "fondos\\salon.png";
    auto& value = addElement<PanelLabel>(panel, 10, 20, "T", 0);
    value.DN = {300}, value.Mult = 0.5f, value.Desv = -1.25f;
    auto& push = addElement<PanelButton>(panel, 30, 40, "B", 3);
    push.EsPulsador = true, push.DA = 301, push.TipoDato = 3, push.ValorDato = 7;
    auto& slider = addElement<PanelSlider>(panel, 50, 60, "S", 4);
    slider.DA = 302, slider.DN = {303}, slider.TipoSlider = 1;

    auto& web = add<CustomPanelObject>(state, 0, 0, 0, "Web", 61);
    web.isURL = true;
    web.ImageBG = "https://cam.example/img.jpg";
    web.UserConf = "ana";
    web.PassConf = "p@ss:1";
    auto& stepper = addElement<PanelStepper>(web, 1, 2, "St", 5);
    stepper.DA = 400, stepper.DN = {401};

    auto& camera = add<CameraObject>(state, 0, 2, 3, "Cam", 70);
    camera.URL = QString::fromUtf8("http://10.0.0.5/vídeo");

    const QByteArray salon = "Sal\xc3\xb3n";
    QByteArray expected = crlf({"KNX:4353"});
    const std::pair<int, int> onOffValues[] = {{0, 2563}, {1, 10}, {2, 11}, {3, 2564}, {4, 1}, {5, 3},
                                               {6, 2},    {7, 1},  {8, 0},  {9, 1},    {10, 300}};
    for (auto [slot, v] : onOffValues)
        expected += rec(0, salon, 200, 150, v, slot, 1, 5);
    expected += rec(2, "", 4, 10, 100, 0, 10, 9);
    expected += rec(2, "", 4, 10, 2, 1, 10, 9);
    for (int slot = 0; slot <= 5; ++slot)
        expected += rec(0, "Persiana  norte", 0, 0, slot + 1, slot, 5, 20);
    const std::pair<int, int> thermoValues[] = {
        {0, 100},   {1, 101},   {2, 103},   {3, 104},   {6, 105},   {4, 106}, {7, 2},    {8, 1},    {5, 0},
        {113, 7},   {114, 8},   {116, 0},   {115, 2},   {108, 0},   {109, -11}, {112, 9}, {110, 107}, {111, 0},
        {117, 1},   {118, 10},  {119, 0},   {100, 11},  {101, 12},  {102, 13}, {103, 14}, {104, 20}, {105, 10},
        {106, 15},  {107, 1},   {200, 16},  {201, 17},  {202, 18},  {203, 19}};
    for (auto [slot, v] : thermoValues)
        expected += rec(0, "Termo", 400, 240, v, slot, 3, 30);
    expected += rec(0, "Termo", 400, 240, 200, 10, 3, 40);
    expected += rec(0, "Termo", 400, 240, 201, 20, 3, 40);
    expected += rec(0, "Termo", 400, 240, 1, 30, 3, 40);
    expected += rec(0, "Termo", 400, 240, 230, 13, 3, 43);
    expected += rec(0, "Termo", 400, 240, 231, 23, 3, 43);
    expected += rec(0, "Termo", 400, 240, 4, 33, 3, 43);
    expected += rec(0, "salon_conf.png", 50, 25, 0, 0, 6, 60);
    expected += rec(0, "Panel", 50, 25, 0, 1, 6, 60);
    expected += rec(0, "Panel", 50, 25, 3, 2, 6, 60);
    expected += rec(0, "Panel", 50, 25, 0, 3, 6, 60);
    expected += rec(0, "T", 10, 20, 300, 1, 100, 0);
    expected += rec(0, "T", 10, 20, QByteArray("0.500000"), 2, 100, 0);
    expected += rec(0, "T", 10, 20, QByteArray("-1.250000"), 3, 100, 0);
    expected += rec(0, "B", 30, 40, 301, 0, 104, 3);
    expected += rec(0, "B", 30, 40, 2, 2, 104, 3);
    expected += rec(0, "B", 30, 40, 7, 3, 104, 3);
    expected += rec(0, "S", 50, 60, 302, 0, 102, 4);
    expected += rec(0, "S", 50, 60, 303, 1, 102, 4);
    expected += rec(0, "S", 50, 60, 1, 2, 102, 4);
    expected += rec(0, "https://ana:p%40ss:1@cam.example/img.jpg", 0, 0, 0, 0, 6, 61);
    expected += rec(0, "Web", 0, 0, 0, 1, 6, 61);
    expected += rec(0, "Web", 0, 0, 1, 2, 6, 61);
    expected += rec(0, "Web", 0, 0, 1, 3, 6, 61);
    expected += rec(1, "St", 1, 2, 400, 0, 103, 5);  // the second complete panel of the file
    expected += rec(1, "St", 1, 2, 401, 1, 103, 5);
    expected += rec(0, "Cam", 1, 1, 0, 0, 8, 70);
    expected += rec(0, "http://10.0.0.5/v\xed" "deo", 1, 1, 0, 1, 8, 70);

    PanelFileWriter files(state);
    QString error;
    ASSERT_TRUE(files.writeObjectList(path("Instal.dat"), &error)) << error.toStdString();
    const QByteArray written = readAll(path("Instal.dat"));
    EXPECT_BYTES(written, expected);
}

// The slot order of the kinds the file above leaves out.
TEST_F(DeviceObjectList, SlotOrderOfEveryOtherKind)
{
    state.lumiqProject = 1;  // positions unscaled: no picture needed
    auto& dimmer = add<DimmerObject>(state, 0, 0, 0, "d", 0);
    dimmer.DA = 1, dimmer.DN = {2}, dimmer.DANivel = 3, dimmer.DNNivel = {4};
    auto& sound = add<SoundObject>(state, 0, 0, 0, "s", 0);
    sound.DA = 1, sound.DN = {2}, sound.DAVolumen = 3, sound.DNVolumen = {4}, sound.DACanal = 5, sound.DNCanal = {6};
    auto& scene = add<SceneObject>(state, 0, 0, 0, "p", 0);
    scene.DA = 1, scene.DN = {2}, scene.TipoDato = 2, scene.ValorDato = 4, scene.SaveScene = true;
    scene.TimeScene = 500;
    auto& colour = add<ColourPickerObject>(state, 0, 0, 0, "c", 0);
    colour.DAR = 1, colour.DNR = {2}, colour.DAG = 3, colour.DNG = {4}, colour.DAB = 5, colour.DNB = {6};
    colour.DAO = 7, colour.DNO = {8};
    auto& venetianless = add<BlindObject>(state, 0, 0, 0, "b", 0);
    venetianless.TPersiana = 0;
    auto& button = add<CustomPanelObject>(state, 0, 0, 0, "u", 0);
    button.isURL = true;
    auto& plain = addElement<PanelButton>(button, 0, 0, "x", 0);
    plain.DA = 9, plain.DN = {10};

    PanelFileWriter files(state);
    ASSERT_TRUE(files.writeObjectList(path("Instal.dat")));
    const std::vector<Record> recs = records(readAll(path("Instal.dat")));
    ASSERT_EQ(recs.size(), 4u + 6 + 6 + 8 + 4 + 4 + 2);
    const SlotValues all = slotValues(recs);
    const SlotValues expected = {
        {0, 1}, {1, 2}, {2, 3}, {3, 4},                                          // dimmer
        {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6},                          // sound
        {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 500},                        // scene: DPT 6 → 3
        {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8},          // colour picker
        {0, 0}, {1, 0}, {2, 0}, {3, 0},                                          // blind without slats
        {0, 0}, {1, 0}, {2, 1}, {3, 1},                                          // custom panel
        {0, 9}, {1, 10},                                                         // its plain button
    };
    EXPECT_EQ(all, expected);
    EXPECT_EQ(recs.back().kind, "101");
    EXPECT_EQ(recs.back().plan, "0");
}

// A door-phone project by rooms: "InstalRooms.dat" groups the records by room
// and numbers the custom panels room by room; "Instal.dat" numbers them in list order.
TEST_F(DeviceObjectList, DoorPhoneRoomsFiles)
{
    state.yatuProject = true;
    state.roomsMode = true;
    savePicture("cocina.jpg", 800, 480, "JPG");
    savePicture("bano.bmp", 400, 240, "BMP");
    state.planImagePaths[0] = "cocina.jpg";
    state.planImagePaths[2] = "bano.bmp";
    state.planNames[0] = "Cocina";
    state.planNames[2] = QString::fromUtf8("Baño\nplanta");
    state.planNames[5] = "Trastero";

    add<OnOffObject>(state, 2, 10, 20, "Luz", 1);
    auto& dimmer = add<DimmerObject>(state, 0, 5, 5, "Regulador", 2);
    dimmer.DA = 10, dimmer.DN = {11}, dimmer.DANivel = 12, dimmer.DNNivel = {13};
    add<PlanObject>(state, 5, 0, 0, "", 0);
    auto& p2 = add<CustomPanelObject>(state, 2, 0, 0, "P2", 3);
    p2.isURL = true, p2.ImageBG = "http://x/y";
    auto& s2 = addElement<PanelStepper>(p2, 7, 8, "S2", 0);
    s2.DA = 30, s2.DN = {31};
    auto& p0 = add<CustomPanelObject>(state, 0, 0, 0, "P0", 4);
    p0.isURL = true, p0.ImageBG = "rtsp://z";
    auto& s0 = addElement<PanelStepper>(p0, 7, 8, "S0", 0);
    s0.DA = 20, s0.DN = {21};

    QByteArray dimmerRecs, onOffRecs, p0Recs, p2Recs;
    for (int slot = 0; slot < 4; ++slot)
        dimmerRecs += rec(0, "Regulador", 5, 5, 10 + slot, slot, 2, 2);
    const int onOffValues[] = {0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 300};
    for (int slot = 0; slot < 11; ++slot)
        onOffRecs += rec(2, "Luz", 20, 40, onOffValues[slot], slot, 1, 1);
    auto panelRecs = [](const QByteArray& label, const QByteArray& reference, int plan, int icon) {
        return rec(plan, reference, 0, 0, 0, 0, 6, icon) + rec(plan, label, 0, 0, 0, 1, 6, icon) +
               rec(plan, label, 0, 0, 1, 2, 6, icon) + rec(plan, label, 0, 0, 1, 3, 6, icon);
    };
    auto stepperRecs = [](const QByteArray& label, int panel, int da) {
        return rec(panel, label, 7, 8, da, 0, 103, 0) + rec(panel, label, 7, 8, da + 1, 1, 103, 0);
    };

    const QByteArray expectedRooms = crlf({"KNX:254", "1.Cocina", "{"}) + dimmerRecs +
                                     panelRecs("P0", "rtsp://:@z", 0, 4) + stepperRecs("S0", 0, 20) +
                                     crlf({"}", "3.Ba\xc3\xb1o planta", "{"}) + onOffRecs +
                                     panelRecs("P2", "http://:@x/y", 2, 3) + stepperRecs("S2", 1, 30) +
                                     crlf({"}", "6.Trastero", "{", "}"});
    const QByteArray expectedInstal = crlf({"KNX:254"}) + onOffRecs + dimmerRecs + panelRecs("P2", "http://:@x/y", 2, 3) +
                                      stepperRecs("S2", 0, 30) + panelRecs("P0", "rtsp://:@z", 0, 4) +
                                      stepperRecs("S0", 1, 20);

    PanelFileWriter files(state);
    QString error;
    ASSERT_TRUE(files.writeObjectListByRoom(path("InstalRooms.dat"), &error)) << error.toStdString();
    ASSERT_TRUE(files.writeObjectList(path("Instal.dat"), &error)) << error.toStdString();
    ASSERT_TRUE(files.writeForceRooms(path("ForceRooms.dat"), &error)) << error.toStdString();
    EXPECT_BYTES(readAll(path("InstalRooms.dat")), expectedRooms);
    EXPECT_BYTES(readAll(path("Instal.dat")), expectedInstal);
    EXPECT_EQ(readAll(path("ForceRooms.dat")), QByteArray("Force Rooms\r\n"));
}

// A Lumiq project: positions are key column and row, and an internal
// thermostat carries the values of the panel's own thermostat, objects[0].
TEST_F(DeviceObjectList, LumiqInternalThermostatTakesThePanelThermostat)
{
    state.lumiqProject = 1;
    state.statusBarMode = 0;
    auto& own = add<ThermostatObject>(state, 0, -1, -1, "", 0);
    own.Interno = true;
    own.DA = {500}, own.DN = {501}, own.DAConsigna = {502}, own.DNConsigna = {503};
    own.DAAmbiente = {504}, own.DNAmbiente = {505};
    own.Kp = 30, own.TempMin = 18.0, own.TempMax = 26.0, own.ControlRow1 = 5;
    own.Buttons_Interno[6].DA = 600, own.Buttons_Interno[6].DN = 601;
    own.Buttons_Interno[7].DA = 610, own.Buttons_Interno[7].DN = 611;
    own.Buttons_Interno[8].DA = 620, own.Buttons_Interno[8].DN = 621;
    auto& key = add<ThermostatObject>(state, 1, 1, 2, "Clima", 12);
    key.Interno = true;
    key.Kp = 99, key.ControlRow1 = 3, key.DA = {7};
    key.Buttons_Interno[7].Exist = false;
    key.Buttons_Interno[6].Icon = 90;

    auto fixed = [](int plan, const QByteArray& label, int x, int y, int icon) {
        const std::pair<int, int> values[] = {
            {0, 500},  {1, 501},  {2, 502},  {3, 503},  {6, 504},  {4, 505}, {7, 0},   {8, 0},   {5, 1},
            {113, 0},  {114, 0},  {116, 0},  {115, 2},  {108, 0},  {109, 15}, {112, 0}, {110, 90}, {111, 130},
            {117, 1},  {118, 0},  {119, 0},  {100, 0},  {101, 0},  {102, 0}, {103, 0},  {104, 30}, {105, 10},
            {106, 0},  {107, 1},  {200, 0},  {201, 0},  {202, 0},  {203, 0}};
        QByteArray out;
        for (auto [slot, v] : values)
            out += rec(plan, label, x, y, v, slot, 3, icon);
        return out;
    };
    const QByteArray expected = crlf({"KNX:254"}) + fixed(0, "", -1, -1, 0) +
                                rec(0, "", -1, -1, 600, 16, 3, 77) + rec(0, "", -1, -1, 601, 26, 3, 77) +
                                rec(0, "", -1, -1, 610, 17, 3, 78) + rec(0, "", -1, -1, 611, 27, 3, 78) +
                                rec(0, "", -1, -1, 620, 18, 3, 79) + rec(0, "", -1, -1, 621, 28, 3, 79) +
                                fixed(1, "Clima", 1, 2, 12) + rec(1, "Clima", 1, 2, 600, 16, 3, 90) +
                                rec(1, "Clima", 1, 2, 601, 26, 3, 90) + rec(1, "Clima", 1, 2, 620, 18, 3, 79) +
                                rec(1, "Clima", 1, 2, 621, 28, 3, 79);

    PanelFileWriter files(state);
    ASSERT_TRUE(files.writeObjectList(path("Instal.dat")));
    EXPECT_BYTES(readAll(path("Instal.dat")), expected);
}

// When the first object of a Lumiq project is not a thermostat, an internal
// thermostat keeps its own values instead of reading the wrong object.
TEST_F(DeviceObjectList, LumiqFirstObjectIsCheckedBeforeUseAsThermostat)
{
    state.lumiqProject = 1;
    add<OnOffObject>(state, 0, 0, 0, "luz", 1).DA = 1;
    auto& thermo = add<ThermostatObject>(state, 0, 1, 1, "t", 2);
    thermo.Interno = true;
    thermo.DA = {77};
    thermo.Kp = 42;

    PanelFileWriter files(state);
    ASSERT_TRUE(files.writeObjectList(path("Instal.dat")));
    const std::vector<Record> recs = records(readAll(path("Instal.dat")));
    ASSERT_EQ(recs.size(), 11u + 33 + 3 * 2);
    EXPECT_EQ(recs[11].value, "77");
    EXPECT_EQ(recs[11 + 25].slot, "104");
    EXPECT_EQ(recs[11 + 25].value, "42");
}

// The panel's scale factors are single-precision, so some products fall just
// below a whole number.
class DevicePlanPositions : public SpanishLocale {};

TEST_F(DevicePlanPositions, ScaleFactorsAreSinglePrecision)
{
    struct Case {
        QSize picture;
        int left, top;
        QPoint expected;
    } cases[] = {
        {{1600, 960}, 400, 300, {200, 150}},
        {{1920, 1080}, 12, 0, {4, 0}},
        {{1920, 1080}, 24, 0, {9, 0}},
        {{1366, 768}, 683, 0, {399, 0}},
        {{1366, 768}, 1366, 768, {799, 480}},
        {{800, 480}, -3, 7, {-3, 7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanPositions::scale(c.left, c.top, c.picture), c.expected)
            << c.picture.width() << "x" << c.picture.height() << " at " << c.left;
}

// Objects stand on the panel where the user placed them on the canvas: a
// door-phone project's ".jpg" picture is shown on the canvas at 800 × 480,
// whatever its own size, so its positions go to the panel as they are; any other
// picture is shown, and scaled, at its own size.
TEST_F(DeviceObjectList, DoorPhonePositionsFollowTheCanvas)
{
    savePicture("sala.jpg", 1024, 768, "JPG");
    savePicture("sala.png", 1024, 768, "PNG");
    savePicture("cocina.JPG", 1024, 768, "JPG");
    state.planImagePaths[0] = "sala.jpg";
    state.planImagePaths[1] = "sala.png";
    state.planImagePaths[2] = "cocina.JPG";
    for (int plan = 0; plan < 3; ++plan)
        add<OnOffObject>(state, plan, 400, 240, "luz", 0);

    const struct {
        bool doorPhone;
        QByteArray x[3], y[3];
    } cases[] = {
        {true, {"400", "312", "312"}, {"240", "150", "150"}},
        {false, {"312", "312", "312"}, {"150", "150", "150"}},
    };
    for (const auto& c : cases) {
        state.yatuProject = c.doorPhone;
        PanelFileWriter files(state);
        ASSERT_TRUE(files.writeObjectList(path("Instal.dat")));
        int seen = 0;
        for (const Record& r : records(readAll(path("Instal.dat")))) {
            if (r.label != "luz")
                continue;
            const int plan = r.plan.toInt();
            ASSERT_TRUE(plan >= 0 && plan < 3) << r.plan.toStdString();
            EXPECT_EQ(r.x, c.x[plan]) << "door-phone " << c.doorPhone << ", plan " << plan;
            EXPECT_EQ(r.y, c.y[plan]) << "door-phone " << c.doorPhone << ", plan " << plan;
            ++seen;
        }
        EXPECT_GE(seen, 3);
    }
}

// Plan pictures are read by content: a JPEG named ".JPG" or ".jpeg" and a
// PNG all give the same positions; an unreadable one names itself and writes no file.
TEST_F(DeviceObjectList, PlanPicturesAreReadByContentAndFailuresNamed)
{
    savePicture("a.JPG", 1600, 960, "JPG");
    savePicture("b.jpeg", 1600, 960, "JPG");
    savePicture("c.png", 1600, 960, "PNG");
    writeText("roto.jpg", "not a picture");
    state.planImagePaths[0] = "a.JPG";
    state.planImagePaths[1] = "b.jpeg";
    state.planImagePaths[2] = path("c.png");  // absolute paths are taken as they are
    for (int plan = 0; plan < 3; ++plan)
        add<ChartObject>(state, plan, 400, 300, "g", 0);

    PanelFileWriter files(state);
    ASSERT_TRUE(files.writeObjectList(path("Instal.dat")));
    for (const Record& r : records(readAll(path("Instal.dat")))) {
        EXPECT_EQ(r.x, "200");
        EXPECT_EQ(r.y, "150");
    }

    state.planImagePaths[1] = "roto.jpg";
    QString error;
    PanelFileWriter again(state);
    EXPECT_FALSE(again.writeObjectList(path("Instal2.dat"), &error));
    EXPECT_TRUE(error.contains("roto.jpg")) << error.toStdString();
    EXPECT_TRUE(error.contains("Instal2.dat")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path("Instal2.dat")));

    // An object on a plan without picture is not left out silently either.
    state.planImagePaths[1].clear();
    EXPECT_FALSE(again.writeObjectList(path("Instal3.dat"), &error));
    EXPECT_TRUE(error.contains("plano 1")) << error.toStdString();
}

TEST_F(DeviceObjectList, InvalidIndividualAddressIsRefused)
{
    for (const int address : {-1, 65536}) {
        state.deviceIndividualAddress = address;
        PanelFileWriter files(state);
        QString error;
        EXPECT_FALSE(files.writeObjectList(path("Instal.dat"), &error));
        EXPECT_TRUE(error.contains(QString::number(address))) << error.toStdString();
        EXPECT_FALSE(QFile::exists(path("Instal.dat")));
    }
    state.deviceIndividualAddress = 0xFFFF;
    PanelFileWriter files(state);
    EXPECT_TRUE(files.writeObjectList(path("Instal.dat")));
    EXPECT_EQ(readAll(path("Instal.dat")), QByteArray("KNX:65535\r\n"));
}

// The update marker is written whatever the project holds.
TEST_F(DeviceObjectList, UpdateMarker)
{
    state.deviceIndividualAddress = -5;  // would be refused in an object list
    add<ChartObject>(state, 0, 0, 0, "no picture", 0);
    PanelFileWriter files(state);
    ASSERT_TRUE(QDir().mkpath(path("rooms")));
    ASSERT_TRUE(files.writeObjectList(path("actualizado")));
    ASSERT_TRUE(files.writeObjectListByRoom(path("rooms/actualizado")));
    EXPECT_EQ(readAll(path("actualizado")), QByteArray("Fichero para indicar actualizacion\r\n"));
    EXPECT_EQ(readAll(path("rooms/actualizado")), QByteArray("Fichero para indicar actualizacion\r\n"));
}

// A URL whose scheme is not seven characters long still gets the credentials
// right after "://", empty ones included; only the characters that would break
// the address are escaped, so a password such as "Pa$$w0rd!" reaches the panel as typed.
class DeviceBackgroundReference : public SpanishLocale {};

TEST_F(DeviceBackgroundReference, CredentialsFollowTheScheme)
{
    struct Case {
        const char* url;
        const char* user;
        const char* password;
        const char* expected;
    } cases[] = {
        {"http://cam/a.jpg", "u", "p", "http://u:p@cam/a.jpg"},
        {"https://cam/a.jpg", "u", "p", "https://u:p@cam/a.jpg"},
        {"rtsp://10.0.0.1/s", "ana", "a/b@c", "rtsp://ana:a%2Fb%40c@10.0.0.1/s"},
        {"cam.local/a.jpg", "u", "p", "u:p@cam.local/a.jpg"},
        {"https://cam/a.jpg", "", "", "https://:@cam/a.jpg"},
        {"http://cam/a.jpg", "", "", "http://:@cam/a.jpg"},
        {"http://cam/a.jpg", "admin", "Pa$$w0rd!&(x)*+,;='~", "http://admin:Pa$$w0rd!&(x)*+,;='~@cam/a.jpg"},
        {"http://cam/a.jpg", "a:b", "c:d", "http://a%3Ab:c:d@cam/a.jpg"},
        {"http://cam/a.jpg", "u", "50% #1?", "http://u:50%25%20%231%3F@cam/a.jpg"},
        {"cam.local/a.jpg", "", "", "cam.local/a.jpg"},
        {"cam.local/go?to=http://x", "u", "p", "u:p@cam.local/go?to=http://x"},
        {"0", "", "", ""},
    };
    for (const Case& c : cases) {
        CustomPanelObject panel;
        panel.isURL = true;
        panel.ImageBG = c.url;
        panel.UserConf = c.user;
        panel.PassConf = c.password;
        EXPECT_EQ(ObjectRecordWriter::backgroundReference(panel), QByteArray(c.expected)) << c.url;
    }
}
