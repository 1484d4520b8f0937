// Every value the project file stores comes back field by field after a save and
// an open into a new state: each is set away from its default first, so a value
// that is written but not read (or read but not written) shows up by name.

#include "ProjectFileTestSupport.h"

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
#include "core/ProjectState.h"
#include "core/SceneObject.h"
#include "core/SoundObject.h"
#include "core/ThermostatObject.h"
#include "core/tables/LogicGateTable.h"
#include "projectfile/ProjectFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace projectfile_test;

namespace {

// Hands out distinct values, so that two fields swapped on the way show up too.
class Values {
public:
    // Pre-increments from 1000, so the first value is 1001 and every later call returns one more
    // than the last; no two calls ever return the same number, so two fields swapped on the way
    // differ.
    int next() { return ++last_; }
    // Braced initializer lists evaluate left to right, so the two entries are consecutive numbers,
    // e.g. {1005, 1006}, and a reversed list shows up as a mismatch.
    AddressList list() { return {next(), next()}; }
    // Appends the next number to the prefix, e.g. text("btn_") gives "btn_1007", so each string is
    // unique even when two fields share a prefix.
    QString text(const char* prefix) { return QString::fromLatin1(prefix) + QString::number(next()); }

private:
    // Starting at 1000 keeps every handed-out number well away from zero and the small literal
    // codes the tests set by hand.
    int last_ = 1000;
};

// Fills the fields every plan object and panel element carries. Hint is set here but
// expectSameCommon does not compare it; the main test checks Hint only for top-level objects.
void setCommon(PlanObject& o, Values& v)
{
    // Negated, so a sign lost on the way shows up.
    o.Left = -v.next();
    o.Top = v.next();
    // Kept below 100 by the modulo, e.g. a draw of 1103 gives 3.
    o.planIndex = v.next() % 100;
    o.iconNumber = v.next();
    // The non-ASCII letter checks that text keeps its encoding through save and open.
    o.objectLabel = v.text("etiqueta ñ ");
    o.iconName = v.text("icono_");
    // Ends in .bmp under a folder of its own; the trailing comment says such a hint is kept
    // exactly as stored, which the main test checks with EXPECT_EQ.
    o.Hint = v.text("/opt/iconos/") + QStringLiteral(".bmp");  // not the stock folder: kept as stored
}

// Creates a T, gives it the common fields, appends it to s.objects and returns a reference for the
// caller to fill the kind's own fields.
template <typename T>
T& addObject(ProjectState& s, Values& v)
{
    auto object = std::make_unique<T>();
    // The reference is taken before the move empties `object`. It stays valid afterwards because
    // the vector owns the unique_ptr, not the object itself.
    T& ref = *object;
    setCommon(ref, v);
    s.objects.push_back(std::move(object));
    return ref;
}

// Builds one fully set thermostat button: Exist is true, and Value is negative so its sign is
// tested.
ThermostatButton button(Values& v)
{
    ThermostatButton b;
    b.Exist = true;
    b.Icon = v.next();
    b.Label = v.text("botón ");
    b.IconName = v.text("btn_");
    b.DA = v.next();
    b.DN = v.next();
    b.Value = -v.next();
    return b;
}

// Adds one object of each kind in a fixed order. The main test pairs objects by index, so the
// order written here is the order expected back.
void addEveryObjectKind(ProjectState& s, Values& v)
{
    // Only the common fields are set; expectSameKindFields compares nothing more for the kind code
    // it matches in its first case.
    addObject<PlanObject>(s, v);

    auto& onOff = addObject<OnOffObject>(s, v);
    // Type-like fields get small literal codes, while addresses and values get distinct numbers
    // from Values.
    onOff.Clase = 2;
    onOff.DA = v.next();
    onOff.DAPress = v.next();
    onOff.DARelease = v.next();
    onOff.DN = v.list();
    onOff.TipoObjetos = 2;
    onOff.TipoDatoPress = 4;
    onOff.TipoDatoRelease = 5;
    onOff.ValorPress = v.next();
    onOff.ValorRelease = -v.next();
    onOff.TiempoDeteccion = v.next();

    auto& dimmer = addObject<DimmerObject>(s, v);
    dimmer.DA = v.next();
    dimmer.DN = v.list();
    dimmer.DANivel = v.next();
    dimmer.DNNivel = v.list();

    // Every address group on the thermostat is a list, unlike the single DA on the other kinds.
    auto& t = addObject<ThermostatObject>(s, v);
    t.DA = v.list();
    t.DN = v.list();
    t.DAConsigna = v.list();
    t.DNConsigna = v.list();
    t.DAAmbiente = v.list();
    t.DNAmbiente = v.list();
    t.Interno = true;
    t.ControlRow1 = 1;
    t.ControlRow2 = 1;
    t.DRef = v.next();
    t.DLock = v.next();
    t.LockEnabled = 0;
    t.TypeController = 1;
    t.PerController = 1;
    t.LimitEnabled = 3;
    // 1.25, -7.5 and 31.0625 are exact binary fractions, so the exact EXPECT_EQ on these doubles
    // fails only if the value itself changes.
    t.TempDesv = 1.25;
    t.TempMin = -7.5;
    t.TempMax = 31.0625;
    t.Placebo = 1;
    t.CalorON = v.next();
    t.FrioON = v.next();
    t.PWMC = v.next();
    t.PWMF = v.next();
    t.Kp = v.next();
    t.Ki = v.next();
    t.T = v.next();
    t.Desv = v.next();
    t.Preset = 3;
    t.SensorEnabled = 1;
    t.SensorDir = v.next();
    t.SensorWeight = 45;
    t.ShowSonda = 2;
    // Walks Buttons at whatever size ThermostatObject gives it; the loop does not resize.
    // expectSameButtons later asserts that the sizes match.
    for (size_t i = 0; i < t.Buttons.size(); ++i)
        t.Buttons[i] = button(v);
    for (size_t i = 0; i < t.Buttons_Interno.size(); ++i)
        t.Buttons_Interno[i] = button(v);

    auto& sound = addObject<SoundObject>(s, v);
    sound.DA = v.next();
    sound.DN = v.list();
    sound.DAVolumen = v.next();
    sound.DNVolumen = v.list();
    sound.DACanal = v.next();
    sound.DNCanal = v.list();

    auto& blind = addObject<BlindObject>(s, v);
    blind.TPersiana = 1;
    blind.DA = v.next();
    blind.DN = v.list();
    blind.DANivel = v.next();
    blind.DNNivel = v.list();
    blind.DALama = v.next();
    blind.DNLama = v.list();

    auto& panel = addObject<CustomPanelObject>(s, v);
    // Also sets isURL. The other three strings carry '&' and '<', which the XML archive entry must
    // escape and unescape to get them back unchanged.
    panel.ImageBG = v.text("http://127.0.0.1/fondo");
    panel.isURL = true;
    panel.UserConf = v.text("usuario");
    panel.PassConf = v.text("clave&<");
    // Panel elements are owned by the panel's Elements vector, not by s.objects. They are compared
    // through expectSameElement, one per element kind in this order.
    auto label = std::make_unique<PanelLabel>();
    setCommon(*label, v);
    label->DN = v.list();
    // Neither 0.1f nor -273.15f is an exact binary fraction. The exact EXPECT_EQ therefore needs
    // the stored form to rebuild the very same float.
    label->Mult = 0.1f;
    label->Desv = -273.15f;
    panel.Elements.push_back(std::move(label));
    auto pushButton = std::make_unique<PanelButton>();
    setCommon(*pushButton, v);
    pushButton->EsPulsador = true;
    pushButton->DA = v.next();
    pushButton->DN = v.list();
    pushButton->TipoDato = 4;
    pushButton->ValorDato = -v.next();
    panel.Elements.push_back(std::move(pushButton));
    auto slider = std::make_unique<PanelSlider>();
    setCommon(*slider, v);
    slider->DA = v.next();
    slider->DN = v.list();
    slider->TipoSlider = 1;
    panel.Elements.push_back(std::move(slider));
    auto stepper = std::make_unique<PanelStepper>();
    setCommon(*stepper, v);
    stepper->DA = v.next();
    stepper->DN = v.list();
    panel.Elements.push_back(std::move(stepper));

    auto& scene = addObject<SceneObject>(s, v);
    scene.DA = v.next();
    scene.DN = v.list();
    scene.TipoDato = 5;
    scene.ValorDato = v.next();
    scene.SaveScene = true;
    scene.TimeScene = v.next();

    auto& camera = addObject<CameraObject>(s, v);
    camera.URL = v.text("rtsp://127.0.0.1/");

    auto& picker = addObject<ColourPickerObject>(s, v);
    picker.DAR = v.next();
    picker.DNR = v.list();
    picker.DAG = v.next();
    picker.DNG = v.list();
    picker.DAB = v.next();
    picker.DNB = v.list();
    picker.DAO = v.next();
    picker.DNO = v.list();

    auto& chart = addObject<ChartObject>(s, v);
    // For a chart, DN is a single number rather than a list.
    chart.DN = v.next();
    chart.Tipo_grafica = 3;
}

// Fills every logic gate row and both byte tables with patterns whose neighbouring entries differ,
// so a shifted or truncated table fails the comparison.
void fillEveryTable(ProjectState& s, Values& v)
{
    for (int r = 0; r < kLogicGates; ++r) {
        // The setters are called on a const handle, so they write through it into the bytes of
        // s.logicGateTable.
        const LogicGate gate = logicGate(s.logicGateTable, r);
        // The type falls in 1..16 and is never 0, e.g. r = 17 gives 2.
        gate.setType(std::uint8_t(1 + r % 16));
        // The input count ranges over 0..3. Sizes below range over 0..4, e.g. r = 3, k = 4 gives
        // (3 + 4) % 5 = 2.
        gate.setNInputs(std::uint8_t(r % 4));
        for (int k = 0; k < LogicGate::kInputs; ++k) {
            gate.input(k).setSize(std::uint8_t((r + k) % 5));
            gate.input(k).setAddress(v.next());
            gate.input(k).setValue(QStringLiteral("v%1").arg(v.next()));
        }
        gate.enable().setSize(std::uint8_t(r % 5));
        gate.enable().setAddress(v.next());
        // Per the trailing comment, the enable value is not written; expectSameGates checks only
        // that b reads "0" here.
        gate.enable().setValue(QStringLiteral("0"));  // not stored: reads back as "0"
        // The filter falls in 1..3.
        gate.setFilter(std::uint8_t(1 + r % 3));
        gate.setOutputSize(std::uint8_t(r % 5));
        gate.setOutputAddress(v.next());
    }
    // The result wraps to a byte, e.g. i = 10 gives 317 - 256 = 61. Because 31 and 17 are odd,
    // each pattern runs through all 256 byte values before repeating, so adjacent entries always
    // differ.
    for (size_t i = 0; i < s.macroTable.size(); ++i)
        s.macroTable[i] = std::uint8_t(i * 31 + 7);
    for (size_t i = 0; i < s.timingTable.size(); ++i)
        s.timingTable[i] = std::uint8_t(i * 17 + 5);
}

// dir receives the picture and icon files the state refers to. The project file is saved into the
// same folder, so relative icon paths resolve beside it.
void fillEveryValue(ProjectState& s, Values& v, const QString& dir)
{
    s.lumiqProject = 1;
    s.yatuProject = true;
    s.roomsMode = true;
    s.deviceIndividualAddress = 0x11FE;
    s.locationName = QStringLiteral("Logroño");
    s.latitude = 42.4627;
    s.longitude = -2.44498;
    s.gridSize = 17;
    s.gridEnabled = true;
    s.adminCode = QStringLiteral("7301");
    s.changeThemeAddress = v.next();
    s.deviceIp = QStringLiteral("127.0.0.9");
    s.standbyAddress = v.next();
    s.timeActuationAddress = v.next();
    s.timeNotificationAddress = v.next();
    s.dateActuationAddress = v.next();
    s.dateNotificationAddress = v.next();

    addEveryObjectKind(s, v);

    // Only plans 0 and 4 get pictures. The names below also cover plans 2 and 7, which have no
    // picture, and 7 lies past the last one.
    s.planImagePaths[0] = writeFile(dir, QStringLiteral("plano0.jpg"), pictureBytes("JPG"));
    s.planImagePaths[4] = writeFile(dir, QStringLiteral("plano4.png"), pictureBytes("PNG"));
    for (int i : {0, 2, 4, 7})
        s.planNames[size_t(i)] = v.text("habitación ");
    s.screenSaverImages = {v.text("/salvapantallas/a"), v.text("/salvapantallas/b")};
    s.screenSaverEnabled = true;
    // Four addresses from Values, then three literal values, in the member order of the aggregate.
    s.intrusionSettings = {v.next(), v.next(), v.next(), v.next(), 600, 45, true};
    // The second entry carries -2, a negative number that must come back unchanged.
    s.importedGroupAddresses = {{v.text("dirección "), v.next()}, {v.text("mala "), -2}};
    s.technicalAlarms = {{v.text("alarma "), v.next()}};
    s.presenceSimulationAddresses = {v.next(), v.next()};
    // These files must exist beside the project file. Their QImage members are left null here, and
    // the main test then asks for non-null pictures after open, which only loading these files can
    // supply.
    writeFile(dir, QStringLiteral("iconos/off.png"), pictureBytes("PNG", 4, 4));
    writeFile(dir, QStringLiteral("iconos/on.png"), pictureBytes("PNG", 4, 4));
    s.importedIcons = {{QStringLiteral("iconos/off.png"), QImage()}, {QStringLiteral("iconos/on.png"), QImage()}};
    for (size_t t = 0; t < s.themes.size(); ++t) {
        Theme& theme = s.themes[t];
        theme.skin_iconos = v.text("Iconos_");
        theme.background = v.text("/fondos/tema");
        for (int slot = 0; slot < Theme::kColorCount; ++slot) {
            // The mask keeps the low 24 bits. Values here stay far below 0xFFFFFF, so it leaves
            // them unchanged.
            theme.colors[size_t(slot)] = v.next() & 0xFFFFFF;
            theme.alpha[size_t(slot)] = v.next();
        }
        // Only radius[0] is set, and it is the only radius the main test compares.
        theme.radius[0] = -v.next();
    }
    // The empty middle entry checks that blanks are kept in place and that the list still has
    // three entries.
    s.swipeUpActions = {v.text("1/1/1:33:"), QString(), v.text("1/1/2:34:")};
    s.swipeDownActions = {v.text("2/0/0:1:")};
    s.statusBarMode = 0;
    s.enableChronos = 3;
    // The first script's code has a CR LF line break that must survive; the second has empty code.
    s.Scripts = {{v.next(), 1, v.text("guion "), QStringLiteral("a = 1;\r\nb = 2;")}, {v.next(), 0, v.text("otro "), QString()}};
    s.busFilterLines = {QStringLiteral("1/2/3"), QStringLiteral("4/5/6")};
    s.initialPolling = false;
    s.pollingMinutes = QStringLiteral("25");
    fillEveryTable(s, v);
}

// Compares the fields every object shares, under a trace naming the object. Hint is left to the
// caller.
void expectSameCommon(const PlanObject& a, const PlanObject& b, const std::string& where)
{
    SCOPED_TRACE(where);
    // The kind code is compared first, so a kind mismatch is reported by name before as<> is used
    // on the pair.
    EXPECT_EQ(a.objectTypeCode, b.objectTypeCode);
    EXPECT_EQ(a.Left, b.Left);
    EXPECT_EQ(a.Top, b.Top);
    EXPECT_EQ(a.planIndex, b.planIndex);
    EXPECT_EQ(a.iconNumber, b.iconNumber);
    EXPECT_EQ(a.objectLabel, b.objectLabel);
    EXPECT_EQ(a.iconName, b.iconName);
}

// A reference dynamic_cast throws std::bad_cast when o is not a T. Google Test catches that and
// reports the test as failed.
template <typename T>
const T& as(const PlanObject& o)
{
    return dynamic_cast<const T&>(o);
}

// ASSERT_EQ here returns only from this helper on a size mismatch, and the caller carries on with
// the remaining checks.
void expectSameButtons(const std::vector<ThermostatButton>& a, const std::vector<ThermostatButton>& b,
                       const char* list)
{
    ASSERT_EQ(a.size(), b.size()) << list;
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(std::string(list) + "[" + std::to_string(i) + "]");
        EXPECT_EQ(a[i].Exist, b[i].Exist);
        EXPECT_EQ(a[i].Icon, b[i].Icon);
        EXPECT_EQ(a[i].Label, b[i].Label);
        EXPECT_EQ(a[i].IconName, b[i].IconName);
        EXPECT_EQ(a[i].DA, b[i].DA);
        EXPECT_EQ(a[i].DN, b[i].DN);
        EXPECT_EQ(a[i].Value, b[i].Value);
    }
}

// Picks the fields to compare from a's kind code. If b has a different kind, expectSameCommon has
// already reported it, and as<> on b then throws.
void expectSameElement(const PlanObject& a, const PlanObject& b, size_t i)
{
    const std::string where = "element " + std::to_string(i);
    expectSameCommon(a, b, where);
    // The trace opens after expectSameCommon because that helper opens its own.
    SCOPED_TRACE(where);
    switch (a.objectTypeCode) {
    case KindLabel:
        EXPECT_EQ(as<PanelLabel>(a).DN, as<PanelLabel>(b).DN);
        EXPECT_EQ(as<PanelLabel>(a).Mult, as<PanelLabel>(b).Mult);
        EXPECT_EQ(as<PanelLabel>(a).Desv, as<PanelLabel>(b).Desv);
        break;
    case KindButton:
        EXPECT_EQ(as<PanelButton>(a).EsPulsador, as<PanelButton>(b).EsPulsador);
        EXPECT_EQ(as<PanelButton>(a).DA, as<PanelButton>(b).DA);
        EXPECT_EQ(as<PanelButton>(a).DN, as<PanelButton>(b).DN);
        EXPECT_EQ(as<PanelButton>(a).TipoDato, as<PanelButton>(b).TipoDato);
        EXPECT_EQ(as<PanelButton>(a).ValorDato, as<PanelButton>(b).ValorDato);
        break;
    case KindSlider:
        EXPECT_EQ(as<PanelSlider>(a).DA, as<PanelSlider>(b).DA);
        EXPECT_EQ(as<PanelSlider>(a).DN, as<PanelSlider>(b).DN);
        EXPECT_EQ(as<PanelSlider>(a).TipoSlider, as<PanelSlider>(b).TipoSlider);
        break;
    case KindStepper:
        EXPECT_EQ(as<PanelStepper>(a).DA, as<PanelStepper>(b).DA);
        EXPECT_EQ(as<PanelStepper>(a).DN, as<PanelStepper>(b).DN);
        break;
    // An element kind with no case here fails loudly instead of passing with nothing compared.
    default: ADD_FAILURE() << "unexpected element kind " << a.objectTypeCode;
    }
}

// Compares the fields of a's kind only; the common fields are checked by the caller.
void expectSameKindFields(const PlanObject& a, const PlanObject& b)
{
    switch (a.objectTypeCode) {
    case KindNone: break;
    case KindOnOff: {
        const auto &x = as<OnOffObject>(a), &y = as<OnOffObject>(b);
        EXPECT_EQ(x.Clase, y.Clase);
        EXPECT_EQ(x.DA, y.DA);
        EXPECT_EQ(x.DAPress, y.DAPress);
        EXPECT_EQ(x.DARelease, y.DARelease);
        EXPECT_EQ(x.DN, y.DN);
        EXPECT_EQ(x.TipoObjetos, y.TipoObjetos);
        EXPECT_EQ(x.TipoDatoPress, y.TipoDatoPress);
        EXPECT_EQ(x.TipoDatoRelease, y.TipoDatoRelease);
        EXPECT_EQ(x.ValorPress, y.ValorPress);
        EXPECT_EQ(x.ValorRelease, y.ValorRelease);
        EXPECT_EQ(x.TiempoDeteccion, y.TiempoDeteccion);
        break;
    }
    case KindDimmer: {
        const auto &x = as<DimmerObject>(a), &y = as<DimmerObject>(b);
        EXPECT_EQ(x.DA, y.DA);
        EXPECT_EQ(x.DN, y.DN);
        EXPECT_EQ(x.DANivel, y.DANivel);
        EXPECT_EQ(x.DNNivel, y.DNNivel);
        break;
    }
    case KindThermostat: {
        const auto &x = as<ThermostatObject>(a), &y = as<ThermostatObject>(b);
        EXPECT_EQ(x.DA, y.DA);
        EXPECT_EQ(x.DN, y.DN);
        EXPECT_EQ(x.DAConsigna, y.DAConsigna);
        EXPECT_EQ(x.DNConsigna, y.DNConsigna);
        EXPECT_EQ(x.DAAmbiente, y.DAAmbiente);
        EXPECT_EQ(x.DNAmbiente, y.DNAmbiente);
        EXPECT_EQ(x.Interno, y.Interno);
        EXPECT_EQ(x.ControlRow1, y.ControlRow1);
        EXPECT_EQ(x.ControlRow2, y.ControlRow2);
        EXPECT_EQ(x.DRef, y.DRef);
        EXPECT_EQ(x.DLock, y.DLock);
        EXPECT_EQ(x.LockEnabled, y.LockEnabled);
        EXPECT_EQ(x.TypeController, y.TypeController);
        EXPECT_EQ(x.PerController, y.PerController);
        EXPECT_EQ(x.LimitEnabled, y.LimitEnabled);
        EXPECT_EQ(x.TempDesv, y.TempDesv);
        EXPECT_EQ(x.TempMin, y.TempMin);
        EXPECT_EQ(x.TempMax, y.TempMax);
        EXPECT_EQ(x.Placebo, y.Placebo);
        EXPECT_EQ(x.CalorON, y.CalorON);
        EXPECT_EQ(x.FrioON, y.FrioON);
        EXPECT_EQ(x.PWMC, y.PWMC);
        EXPECT_EQ(x.PWMF, y.PWMF);
        EXPECT_EQ(x.Kp, y.Kp);
        EXPECT_EQ(x.Ki, y.Ki);
        EXPECT_EQ(x.T, y.T);
        EXPECT_EQ(x.Desv, y.Desv);
        EXPECT_EQ(x.Preset, y.Preset);
        EXPECT_EQ(x.SensorEnabled, y.SensorEnabled);
        EXPECT_EQ(x.SensorDir, y.SensorDir);
        EXPECT_EQ(x.SensorWeight, y.SensorWeight);
        EXPECT_EQ(x.ShowSonda, y.ShowSonda);
        expectSameButtons(x.Buttons, y.Buttons, "Buttons");
        expectSameButtons(x.Buttons_Interno, y.Buttons_Interno, "Buttons_Interno");
        break;
    }
    case KindSound: {
        const auto &x = as<SoundObject>(a), &y = as<SoundObject>(b);
        EXPECT_EQ(x.DA, y.DA);
        EXPECT_EQ(x.DN, y.DN);
        EXPECT_EQ(x.DAVolumen, y.DAVolumen);
        EXPECT_EQ(x.DNVolumen, y.DNVolumen);
        EXPECT_EQ(x.DACanal, y.DACanal);
        EXPECT_EQ(x.DNCanal, y.DNCanal);
        break;
    }
    case KindBlind: {
        const auto &x = as<BlindObject>(a), &y = as<BlindObject>(b);
        EXPECT_EQ(x.TPersiana, y.TPersiana);
        EXPECT_EQ(x.DA, y.DA);
        EXPECT_EQ(x.DN, y.DN);
        EXPECT_EQ(x.DANivel, y.DANivel);
        EXPECT_EQ(x.DNNivel, y.DNNivel);
        EXPECT_EQ(x.DALama, y.DALama);
        EXPECT_EQ(x.DNLama, y.DNLama);
        break;
    }
    case KindCustomPanel: {
        const auto &x = as<CustomPanelObject>(a), &y = as<CustomPanelObject>(b);
        EXPECT_EQ(x.ImageBG, y.ImageBG);
        EXPECT_EQ(x.isURL, y.isURL);
        EXPECT_EQ(x.UserConf, y.UserConf);
        EXPECT_EQ(x.PassConf, y.PassConf);
        // This fatal check returns from expectSameKindFields alone. The main test's loop still
        // goes on to the next object.
        ASSERT_EQ(x.Elements.size(), y.Elements.size());
        for (size_t i = 0; i < x.Elements.size(); ++i)
            expectSameElement(*x.Elements[i], *y.Elements[i], i);
        break;
    }
    case KindScene: {
        const auto &x = as<SceneObject>(a), &y = as<SceneObject>(b);
        EXPECT_EQ(x.DA, y.DA);
        EXPECT_EQ(x.DN, y.DN);
        EXPECT_EQ(x.TipoDato, y.TipoDato);
        EXPECT_EQ(x.ValorDato, y.ValorDato);
        EXPECT_EQ(x.SaveScene, y.SaveScene);
        EXPECT_EQ(x.TimeScene, y.TimeScene);
        break;
    }
    // The camera's only own field is its URL.
    case KindCamera: EXPECT_EQ(as<CameraObject>(a).URL, as<CameraObject>(b).URL); break;
    case KindColorPicker: {
        const auto &x = as<ColourPickerObject>(a), &y = as<ColourPickerObject>(b);
        EXPECT_EQ(x.DAR, y.DAR);
        EXPECT_EQ(x.DNR, y.DNR);
        EXPECT_EQ(x.DAG, y.DAG);
        EXPECT_EQ(x.DNG, y.DNG);
        EXPECT_EQ(x.DAB, y.DAB);
        EXPECT_EQ(x.DNB, y.DNB);
        EXPECT_EQ(x.DAO, y.DAO);
        EXPECT_EQ(x.DNO, y.DNO);
        break;
    }
    case KindChart:
        EXPECT_EQ(as<ChartObject>(a).DN, as<ChartObject>(b).DN);
        EXPECT_EQ(as<ChartObject>(a).Tipo_grafica, as<ChartObject>(b).Tipo_grafica);
        break;
    // Same as in expectSameElement: an object kind with no case fails.
    default: ADD_FAILURE() << "unexpected object kind " << a.objectTypeCode;
    }
}

// Compares every row of two logic gate tables through read-only views, with a trace naming the
// gate.
void expectSameGates(const ProjectState::LogicGateTableBytes& a, const ProjectState::LogicGateTableBytes& b)
{
    for (int r = 0; r < kLogicGates; ++r) {
        SCOPED_TRACE("gate " + std::to_string(r));
        const ConstLogicGate x = logicGate(a, r), y = logicGate(b, r);
        EXPECT_EQ(x.type(), y.type());
        EXPECT_EQ(x.nInputs(), y.nInputs());
        for (int k = 0; k < LogicGate::kInputs; ++k) {
            // The streamed "I1".."I4" names the input alongside the gate trace.
            EXPECT_EQ(x.input(k).size(), y.input(k).size()) << "I" << k + 1;
            EXPECT_EQ(x.input(k).address(), y.input(k).address()) << "I" << k + 1;
            EXPECT_EQ(x.input(k).value(), y.input(k).value()) << "I" << k + 1;
        }
        EXPECT_EQ(x.enable().size(), y.enable().size());
        EXPECT_EQ(x.enable().address(), y.enable().address());
        // The enable value is checked against the literal on b, not against a, because
        // fillEveryTable's value is not stored.
        EXPECT_EQ(y.enable().value(), QStringLiteral("0"));
        EXPECT_EQ(x.filter(), y.filter());
        EXPECT_EQ(x.outputSize(), y.outputSize());
        EXPECT_EQ(x.outputAddress(), y.outputAddress());
    }
}

// Fills a with non-default values, saves it, opens the file into a fresh state b, and compares
// each field. Any field written but not read, or read but not written, fails by name.
TEST(ProjectFieldRoundTrip, EveryStoredValueComesBackFieldByField)
{
    // The folder and everything written into it are removed when `dir` goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Values values;
    ProjectState a;
    fillEveryValue(a, values, dir.path());
    const QString path = dir.filePath(QStringLiteral("todo.dknx"));
    QString error;
    // A failed save stops the test here and prints the error text the call filled in.
    ASSERT_TRUE(ProjectFile().save(a, path, &error)) << error.toStdString();
    ProjectState b;  // a new state: nothing is carried over from `a` but the file
    ASSERT_TRUE(ProjectFile().open(b, path, &error)) << error.toStdString();

    // Compared with a literal because fillEveryValue never sets currentFormatProject on a; the
    // value can only come from open.
    EXPECT_EQ(b.currentFormatProject, 1);
    EXPECT_EQ(b.lumiqProject, a.lumiqProject);
    EXPECT_EQ(b.yatuProject, a.yatuProject);
    EXPECT_EQ(b.roomsMode, a.roomsMode);
    EXPECT_EQ(b.deviceIndividualAddress, a.deviceIndividualAddress);
    EXPECT_EQ(b.locationName, a.locationName);
    EXPECT_EQ(b.latitude, a.latitude);
    EXPECT_EQ(b.longitude, a.longitude);
    EXPECT_EQ(b.gridSize, a.gridSize);
    EXPECT_EQ(b.gridEnabled, a.gridEnabled);
    EXPECT_EQ(b.adminCode, a.adminCode);
    EXPECT_EQ(b.changeThemeAddress, a.changeThemeAddress);
    EXPECT_EQ(b.deviceIp, a.deviceIp);
    EXPECT_EQ(b.standbyAddress, a.standbyAddress);
    EXPECT_EQ(b.timeActuationAddress, a.timeActuationAddress);
    EXPECT_EQ(b.timeNotificationAddress, a.timeNotificationAddress);
    EXPECT_EQ(b.dateActuationAddress, a.dateActuationAddress);
    EXPECT_EQ(b.dateNotificationAddress, a.dateNotificationAddress);

    // Fatal, since the loop below indexes b with a's indices.
    ASSERT_EQ(b.objects.size(), a.objects.size());
    for (size_t i = 0; i < a.objects.size(); ++i) {
        const std::string where = "object " + std::to_string(i);
        expectSameCommon(*a.objects[i], *b.objects[i], where);
        // Hint is compared only here, for top-level objects; panel elements' hints are not
        // checked.
        EXPECT_EQ(b.objects[i]->Hint, a.objects[i]->Hint) << where;
        // Opened after expectSameCommon, so this trace covers the kind fields only.
        SCOPED_TRACE(where);
        expectSameKindFields(*a.objects[i], *b.objects[i]);
    }

    for (size_t i = 0; i < size_t(ProjectState::kPlanCount); ++i) {
        EXPECT_EQ(b.planNames[i], a.planNames[i]) << "plan " << i;
        // Paths are compared only for emptiness because b's path may point elsewhere. The picture
        // bytes are then compared through readFile.
        EXPECT_EQ(b.planImagePaths[i].isEmpty(), a.planImagePaths[i].isEmpty()) << "plan " << i;
        if (!a.planImagePaths[i].isEmpty()) {
            EXPECT_EQ(readFile(b.planImagePaths[i]), readFile(a.planImagePaths[i])) << "plan " << i;
        }
    }
    EXPECT_EQ(b.screenSaverImages, a.screenSaverImages);
    EXPECT_EQ(b.screenSaverEnabled, a.screenSaverEnabled);
    EXPECT_EQ(b.intrusionSettings, a.intrusionSettings);
    EXPECT_EQ(b.importedGroupAddresses, a.importedGroupAddresses);
    EXPECT_EQ(b.technicalAlarms, a.technicalAlarms);
    EXPECT_EQ(b.presenceSimulationAddresses, a.presenceSimulationAddresses);
    // Pictures are compared only as non-null, since a's QImages were left null and only b's are
    // loaded from the files.
    ASSERT_EQ(b.importedIcons.size(), a.importedIcons.size());
    for (size_t i = 0; i < a.importedIcons.size(); ++i) {
        EXPECT_EQ(b.importedIcons[i].path, a.importedIcons[i].path) << "icon " << i;
        EXPECT_FALSE(b.importedIcons[i].picture.isNull()) << "icon " << i;
    }
    ASSERT_EQ(b.themes.size(), a.themes.size());
    for (size_t t = 0; t < a.themes.size(); ++t) {
        SCOPED_TRACE("theme " + std::to_string(t));
        EXPECT_EQ(b.themes[t].skin_iconos, a.themes[t].skin_iconos);
        EXPECT_EQ(b.themes[t].background, a.themes[t].background);
        EXPECT_EQ(b.themes[t].radius[0], a.themes[t].radius[0]);
        for (size_t slot = 0; slot < size_t(Theme::kColorCount); ++slot) {
            EXPECT_EQ(b.themes[t].colors[slot], a.themes[t].colors[slot]) << "slot " << slot;
            EXPECT_EQ(b.themes[t].alpha[slot], a.themes[t].alpha[slot]) << "slot " << slot;
        }
    }
    EXPECT_EQ(b.swipeUpActions, a.swipeUpActions);
    EXPECT_EQ(b.swipeDownActions, a.swipeDownActions);
    EXPECT_EQ(b.statusBarMode, a.statusBarMode);
    EXPECT_EQ(b.enableChronos, a.enableChronos);
    ASSERT_EQ(b.Scripts.size(), a.Scripts.size());
    for (size_t i = 0; i < a.Scripts.size(); ++i) {
        EXPECT_EQ(b.Scripts[i].Address, a.Scripts[i].Address) << "script " << i;
        EXPECT_EQ(b.Scripts[i].Start, a.Scripts[i].Start) << "script " << i;
        EXPECT_EQ(b.Scripts[i].Name, a.Scripts[i].Name) << "script " << i;
        EXPECT_EQ(b.Scripts[i].Code, a.Scripts[i].Code) << "script " << i;
    }
    EXPECT_EQ(b.busFilterLines, a.busFilterLines);
    EXPECT_EQ(b.initialPolling, a.initialPolling);
    EXPECT_EQ(b.pollingMinutes, a.pollingMinutes);
    expectSameGates(a.logicGateTable, b.logicGateTable);
    // Compares each table as a whole, so a failure does not say which byte differs.
    EXPECT_TRUE(b.macroTable == a.macroTable);
    EXPECT_TRUE(b.timingTable == a.timingTable);
}

// Plan names past the last plan with a picture are listed in RoomNames only:
// every Map of an archive stands for a picture that travels with it.
TEST(ProjectFieldRoundTrip, NamesPastTheLastPictureAreKeptWithoutEmptyMaps)
{
    // One picture on plan 1, and names on plans 0 and 3; name 3 lies past the last picture.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProjectState a;
    a.planImagePaths[1] = writeFile(dir.path(), QStringLiteral("p1.jpg"), pictureBytes("JPG"));
    a.planNames[0] = QStringLiteral("entrada");
    a.planNames[3] = QStringLiteral("ático");
    const QString path = dir.filePath(QStringLiteral("rooms.dknx"));
    QString error;
    ASSERT_TRUE(ProjectFile().save(a, path, &error)) << error.toStdString();
    const QByteArray xml = archiveEntry(path, QStringLiteral("proyecto.dknx"));
    // Both the self-closing and the open form are counted. That gives 2: an empty Map for plan 0,
    // which comes before a picture, and one for plan 1. Plan 3 gets none.
    EXPECT_EQ(xml.count("<Map />") + xml.count("<Map>"), 2);  // plan 0 empty, plan 1
    // Four Room entries cover plans 0 through 3, so the last named plan decides the count, not the
    // last picture.
    EXPECT_EQ(xml.count("<Room />") + xml.count("<Room>"), 4);

    ProjectState b;
    ASSERT_TRUE(ProjectFile().open(b, path, &error)) << error.toStdString();
    EXPECT_EQ(b.planNames, a.planNames);
    // Plan 0 had no picture, and the empty Map written for it must not come back as one.
    EXPECT_TRUE(b.planImagePaths[0].isEmpty());
    EXPECT_FALSE(b.planImagePaths[1].isEmpty());
    // Plan 3's name comes back without a Map, so its path stays empty like every plan after 1.
    for (size_t i = 2; i < b.planImagePaths.size(); ++i)
        EXPECT_TRUE(b.planImagePaths[i].isEmpty()) << i;
}

// An icon of a folder import is named by its bare file name; the file stores
// where its picture lies, so that it loads again wherever the project is.
TEST(ProjectFieldRoundTrip, ImportedIconsKeepWhereTheirPicturesLie)
{
    // Two folders: one icon lies outside the project folder and one beside the project file, so
    // the two cases are stored differently.
    QTemporaryDir projectDir;
    QTemporaryDir iconDir;
    ASSERT_TRUE(projectDir.isValid() && iconDir.isValid());
    const QString folderIcon = writeFile(iconDir.path(), QStringLiteral("luz_off.bmp"), pictureBytes("BMP", 4, 4));
    const QString besideIcon = writeFile(projectDir.path(), QStringLiteral("iconos/on.png"), pictureBytes("PNG", 4, 4));
    ProjectState a;
    // The third member is where each picture lies. The first entry's name is a bare file name; the
    // second's is the path relative to the project folder.
    a.importedIcons = {{QStringLiteral("luz_off.bmp"), QImage(), folderIcon},
                       {QStringLiteral("iconos/on.png"), QImage(), besideIcon}};
    const QString path = projectDir.filePath(QStringLiteral("iconos.dknx"));
    QString error;
    ASSERT_TRUE(ProjectFile().save(a, path, &error)) << error.toStdString();
    const QByteArray xml = archiveEntry(path, QStringLiteral("proyecto.dknx"));
    // The folder icon is stored by its full path as element text, matched byte for byte.
    EXPECT_TRUE(xml.contains("<ImportedIcon Name=\"luz_off.bmp\">" + folderIcon.toUtf8() + "</ImportedIcon>"));
    // The icon beside the project is stored by its relative path rather than its full path.
    EXPECT_TRUE(xml.contains("<ImportedIcon Name=\"iconos/on.png\">iconos/on.png</ImportedIcon>"));

    ProjectState b;
    ASSERT_TRUE(ProjectFile().open(b, path, &error)) << error.toStdString();
    ASSERT_EQ(b.importedIcons.size(), 2u);
    // The name stays bare after open, while the picture still loads from the stored place.
    EXPECT_EQ(b.importedIcons[0].path, QStringLiteral("luz_off.bmp"));
    EXPECT_FALSE(b.importedIcons[0].picture.isNull());
    EXPECT_FALSE(b.importedIcons[1].picture.isNull());

    // Saved again, the bare name still comes with the place of its picture.
    const QString again = projectDir.filePath(QStringLiteral("otra_vez.dknx"));
    // b was only ever filled by open, so the folder path in this second file can only come from
    // what open kept. The count of 1 shows it is written exactly once.
    ASSERT_TRUE(ProjectFile().save(b, again, &error)) << error.toStdString();
    EXPECT_EQ(archiveEntry(again, QStringLiteral("proyecto.dknx")).count(folderIcon.toUtf8()), 1);
}

}  // namespace
