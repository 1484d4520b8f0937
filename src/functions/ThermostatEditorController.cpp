#include "functions/ThermostatEditorController.h"

#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/ObjetoTermostato.h"
#include "core/PictureLoader.h"
#include "core/ProjectState.h"
#include "functions/PidPresets.h"
#include "functions/ThermostatButtonRows.h"
#include "functions/ThermostatIcons.h"
#include "functions/ThermostatRowPainter.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

constexpr ThermostatAddressField kAddressFields[] = {
    {1, "ComboBoxRow1_1", "EditRow1_1", "Dirección de accionamiento"},
    {2, "ComboBoxRow1_2", "EditRow1_2", "Dirección de notificación"},
    {3, "cbCalor1", "EditCalor1", "Dirección de accionamiento"},
    {4, "cbCalor2", "EditCalor2", "Dirección de notificación"},
    {5, "cbFrio1", "EditFrio1", "Dirección de accionamiento"},
    {6, "cbFrio2", "EditFrio2", "Dirección de notificación"},
    {7, "cbMixto1", "EditMixto1", "Dirección de accionamiento"},
    {8, "cbMixto2", "EditMixto2", "Dirección de notificación"},
    {9, "cbLock1", "EditLock1", "Dirección de accionamiento"},
    {11, "Label_1_1", "LabeledEdit1_1", "Calor PWM (1 bit)"},
    {12, "Label_1_2", "LabeledEdit1_2", "Frío PWM (1 bit)"},
    {13, "Label_1_3", "LabeledEdit1_3", "Calor continuo (1 byte)"},
    {14, "Label_1_4", "LabeledEdit1_4", "Frío continuo (1 byte)"},
    {15, "ComboBoxDirRef", "EditDirRef", "Objeto referencia"},
    {16, "cbCal", "EditDesv", "Calibración"},
    {17, "cbDirSonda", "EditDirSonda", "Dirección Grupo"},
};

// The page list, in page order.
constexpr const char* kPageEntries[] = {"LabelGeneral", "LabelModos", "LabelLimites", "LabelReguladorPID",
                                        "LabelSensorTemperatura"};

// Entries of Buttons_Interno that carry the controller-change addresses.
constexpr int kCoolEntry = 6;
constexpr int kHeatEntry = 7;
constexpr int kAutoEntry = 8;

constexpr int kLimitNone = 0;
constexpr int kLimitAbsolute = 2;
constexpr int kLimitPanelTop = 136;
constexpr int kLimitPanelLowerTop = 344;
constexpr int kAutoController = 2;
constexpr int kWeightMax = 100;

// How a refused field is named: the caption of its row, and for the mode
// change addresses the mode they belong to.
struct FieldName {
    const char* edit;
    int page;             // the page the field stands on
    const char* section;  // nullptr: the caption alone
    const char* caption;
};

constexpr FieldName kFieldNames[] = {
    {"EditLock1", 0, nullptr, "Función de bloqueo/desbloqueo"},
    {"EditRow1_1", 1, "Configuración de los botones", "Dirección de accionamiento"},
    {"EditRow1_2", 1, "Configuración de los botones", "Dirección de notificación"},
    {"EditCalor1", 1, "Calor", "Dirección de accionamiento"},
    {"EditCalor2", 1, "Calor", "Dirección de notificación"},
    {"EditFrio1", 1, "Frío", "Dirección de accionamiento"},
    {"EditFrio2", 1, "Frío", "Dirección de notificación"},
    {"EditMixto1", 1, "Auto", "Dirección de accionamiento"},
    {"EditMixto2", 1, "Auto", "Dirección de notificación"},
    {"Edit6", 2, nullptr, "Desviación permitida"},
    {"EditDirRef", 2, nullptr, "Cambio de referencia"},
    {"Edit7", 2, nullptr, "Temperatura mínima"},
    {"Edit8", 2, nullptr, "Temperatura máxima"},
    {"LabeledEdit1_1", 3, nullptr, "Calor PWM (1 bit)"},
    {"LabeledEdit1_2", 3, nullptr, "Frío PWM (1 bit)"},
    {"LabeledEdit1_3", 3, nullptr, "Calor continuo (1 byte)"},
    {"LabeledEdit1_4", 3, nullptr, "Frío continuo (1 byte)"},
    {"EditKp", 3, nullptr, "Constante proporcional (Kp)"},
    {"EditKi", 3, nullptr, "Constante integral (Ki)"},
    {"EditT", 3, nullptr, "Periodo (T)"},
    {"EditDesv", 4, nullptr, "Calibración"},
    {"EditDirSonda", 4, nullptr, "Dirección sonda externa"},
};

QString tr8(const char* spanish)
{
    return translate(QString::fromUtf8(spanish));
}

QString latin(const char* name)
{
    return QString::fromLatin1(name);
}

bool isPidParameter(const QString& edit)
{
    return edit == u"EditKp" || edit == u"EditKi" || edit == u"EditT";
}

bool isLimit(const QString& edit)
{
    return edit == u"Edit6" || edit == u"Edit7" || edit == u"Edit8";
}

// A whole number as typed ("12", "-3"); none for anything else.
std::optional<int> readWhole(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A temperature as typed: "," and "." both separate the decimals, whatever the
// user's locale, so "2,5" and "2.5" are both 2.5.
std::optional<double> readDecimal(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The shortest text of a temperature in the user's locale ("3" for 3.0, "18,5"
// under a Spanish locale), without group separators, so that it reads back as
// the same number.
QString decimalText(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

}  // namespace

ThermostatEditorController::ThermostatEditorController(ProjectState& state, EditorState& editor)
    : state_(state), editor_(editor)
{
    model_["tbWeight"].index = 0;
    model_["LabelWeightValue"].text = QStringLiteral("0.0");
}

std::span<const ThermostatAddressField> ThermostatEditorController::addressFields()
{
    return kAddressFields;
}

const ThermostatAddressField* ThermostatEditorController::addressField(const QString& control)
{
    for (const ThermostatAddressField& field : kAddressFields)
        if (control == QLatin1String(field.combo) || control == QLatin1String(field.edit))
            return &field;
    return nullptr;
}

// --- state helpers ---

ObjetoTermostato* ThermostatEditorController::edited() const
{
    if (objectIndex_ < 0 || std::size_t(objectIndex_) >= state_.objects.size())
        return nullptr;
    return dynamic_cast<ObjetoTermostato*>(state_.objects[std::size_t(objectIndex_)].get());
}

const ObjetoTermostato* ThermostatEditorController::thermostat() const
{
    return edited();
}

bool ThermostatEditorController::internal() const
{
    const ObjetoTermostato* t = edited();
    return t && t->Interno;
}

void ThermostatEditorController::markModified()
{
    state_.markModified();
    if (onProjectModified)
        onProjectModified();
}

bool ThermostatEditorController::assign(int& field, int value)
{
    if (field == value)
        return false;
    field = value;
    markModified();
    return true;
}

bool ThermostatEditorController::assign(double& field, double value)
{
    if (field == value)
        return false;
    field = value;
    markModified();
    return true;
}

void ThermostatEditorController::caption(const char* control, const char* spanish)
{
    model_[latin(control)].text = tr8(spanish);
}

void ThermostatEditorController::fillList(const char* control, std::initializer_list<const char*> spanishItems)
{
    QStringList items;
    for (const char* item : spanishItems)
        items << tr8(item);
    model_[latin(control)].items = items;
}

void ThermostatEditorController::load(const QString& edit, const QString& text)
{
    model_[edit].text = text;
    loaded_[edit] = text;
}

void ThermostatEditorController::reload(const QString& edit, const QString& text)
{
    // A page build shows the stored value again, except over a text the user
    // typed and that was refused: that text stays until it is corrected or
    // discarded, and closing still names it.
    if (changedSinceLoaded(edit) && refusal(edit))
        return;
    load(edit, text);
}

void ThermostatEditorController::reloadAddress(const char* edit, int address)
{
    reload(latin(edit), GroupAddressEntry::text(address));
}

void ThermostatEditorController::put(const QString& edit, const QString& text)
{
    model_[edit].text = text;
}

void ThermostatEditorController::loadAddress(const char* edit, int address)
{
    load(latin(edit), GroupAddressEntry::text(address));
}

void ThermostatEditorController::showField(const char* combo, const char* edit, bool visible)
{
    model_.show(latin(combo), visible);
    model_.show(latin(edit), visible);
}

void ThermostatEditorController::setRowsShown(std::initializer_list<const char*> controls, bool visible)
{
    for (const char* control : controls)
        model_.show(latin(control), visible);
}

// --- opening ---

bool ThermostatEditorController::open()
{
    objectIndex_ = state_.selectedObject;
    ObjetoTermostato* t = edited();
    if (!t) {
        objectIndex_ = -1;
        return false;
    }
    caption("LabelGeneral", "General");
    caption("LabelModos", "Configuración de modos");
    caption("LabelLimites", "Límites");
    caption("LabelReguladorPID", "Regulador PID");
    caption("LabelSensorTemperatura", "Sensor de temperatura");
    caption("LabelDesv", "Calibración");
    for (const ThermostatAddressField& field : kAddressFields)
        caption(field.combo, field.placeholder);

    rowBackground_ = PictureLoader::load(appDir() + QStringLiteral("/Resources/row.bmp"));
    pickedIcon_ = -1;
    selectedSlot_ = -1;
    currentPage_ = PageGeneral;
    // Nothing typed in an earlier opening is an entry of this one: the page
    // builds below show what this thermostat holds in every field.
    for (const FieldName& field : kFieldNames)
        loaded_[latin(field.edit)] = model_.text(latin(field.edit));
    marked_.clear();
    updateMarks();
    fullCase_ = editor_.statusBarThermostat || state_.lumiqProject == 0;

    if (t->Interno && !editor_.statusBarThermostat)
        showInternalThermostatNote();
    else
        showThermostatPage();

    model_["ComboBoxTipoTermostato"].enabled = !fullCase_;
    // The limited case shows and copies only its own controls; the others are
    // loaded as well so that they never hold another thermostat's values.
    loadLimitedCaseControls();
    loadFullCaseControls();
    return true;
}

void ThermostatEditorController::loadLimitedCaseControls()
{
    const ObjetoTermostato& t = *edited();
    loadAddress("EditDirRef", t.DRef);
    loadAddress("EditLock1", t.DLock);
    fillLimitList();
    model_["cbPlacebo"].index = t.Placebo;
    load(QStringLiteral("Edit6"), decimalText(t.TempDesv));
    load(QStringLiteral("Edit7"), decimalText(t.TempMin));
    load(QStringLiteral("Edit8"), decimalText(t.TempMax));
    model_["ComboBoxControlF1"].index = t.ControlRow1;
    model_["ComboBoxControlF2"].index = t.ControlRow2;
}

void ThermostatEditorController::loadFullCaseControls()
{
    const ObjetoTermostato& t = *edited();
    loadAddress("LabeledEdit1_1", t.CalorON);
    loadAddress("LabeledEdit1_2", t.FrioON);
    loadAddress("LabeledEdit1_3", t.PWMC);
    loadAddress("LabeledEdit1_4", t.PWMF);
    load(QStringLiteral("EditKp"), QString::number(t.Kp));
    load(QStringLiteral("EditKi"), QString::number(t.Ki));
    load(QStringLiteral("EditT"), QString::number(t.T));
    loadAddress("EditDesv", t.Desv);
    loadSensorControls();
}

void ThermostatEditorController::loadSensorControls()
{
    const ObjetoTermostato& t = *edited();
    fillList("cbEnableSonda", {"No", "Sí"});
    model_["cbEnableSonda"].index = t.SensorEnabled;
    loadAddress("EditDirSonda", t.SensorDir);
    moveWeight(t.SensorWeight);
    model_.show(QStringLiteral("PanelSonda"), t.SensorEnabled != 0);
    caption("LabelSTI", "Sensor de temperatura interno");
    caption("LabelSTE", "Sensor de temperatura externo");
    caption("LabelEnableSonda", "Habilitar sonda externa");
    caption("LabelDirSonda", "Dirección sonda externa");
    caption("LabelWeight", "Peso de la medida externa");
    caption("LabelShowSonda", "Mostrar temperatura");
    fillList("cbShowSonda", {"Sonda interna", "Sonda externa", "Medida ponderada"});
    model_["cbShowSonda"].index = t.ShowSonda;
}

// --- pages ---

void ThermostatEditorController::choosePage(int page)
{
    if (!edited() || page < 0 || page >= PageCount)
        return;
    currentPage_ = page;
    if (page == PageGeneral && internal() && !editor_.statusBarThermostat)
        showInternalThermostatNote();
    else
        showThermostatPage();
}

void ThermostatEditorController::resetPageLabels()
{
    for (const char* entry : kPageEntries)
        model_[latin(entry)].highlighted = false;
}

void ThermostatEditorController::showThermostatPage()
{
    resetPageLabels();
    model_.show(QStringLiteral("LabelInfoInterno"), false);
    setRowsShown({"LabelModos", "LabelLimites", "LabelReguladorPID"}, true);
    model_[latin(kPageEntries[currentPage_])].highlighted = true;
    buildPage(currentPage_);
    // Only the panel's own thermostat has a controller and a sensor.
    const bool own = internal();
    setRowsShown({"LabelReguladorPID", "LabelSensorTemperatura", "LabelDesv", "EditDesv", "cbCal"}, own);
}

void ThermostatEditorController::showInternalThermostatNote()
{
    resetPageLabels();
    model_["LabelGeneral"].highlighted = true;
    buildGeneralPage();
    setRowsShown({"LabelModos", "LabelLimites", "LabelReguladorPID", "LabelSensorTemperatura", "LabelInfoPanel",
                  "ComboBoxInfoPanel", "LabelCronos", "ComboBoxCronos", "LabelBloqueo", "ComboBoxBloqueo"},
                 false);
    showField("cbLock1", "EditLock1", false);
    setRowsShown({"LabelDesv", "EditDesv", "cbCal"}, false);
    caption("LabelInfoInterno",
            "Acceda a la configuración del termostato interno desde la parte inferior de la ventana de edición");
    model_.show(QStringLiteral("LabelInfoInterno"));
}

void ThermostatEditorController::buildPage(int page)
{
    switch (page) {
    case PageGeneral: buildGeneralPage(); break;
    case PageModes: buildModesPage(); break;
    case PageLimits: buildLimitsPage(); break;
    case PagePid: buildPidPage(); break;
    case PageSensor: buildSensorPage(); break;
    default: break;
    }
}

void ThermostatEditorController::buildGeneralPage()
{
    const ObjetoTermostato& t = *edited();
    caption("LabelTipoTermostato", "Tipo de termostato");
    caption("LabelInfoPanel", "Información en el panel inferior");
    caption("LabelCronos", "Habilitar cronotermostatos");
    caption("LabelBloqueo", "Función de bloqueo/desbloqueo");
    fillList("ComboBoxTipoTermostato", {"Interno", "Externo"});
    fillList("ComboBoxInfoPanel", {"Sólo el reloj", "Sólo el termostato", "Reloj y termostato"});
    fillList("ComboBoxCronos", {"Sí", "No"});
    fillList("ComboBoxBloqueo", {"Habilitada", "Deshabilitada"});
    model_.frontPanel = QStringLiteral("PanelGeneral");

    const bool own = t.Interno;
    setRowsShown({"LabelInfoPanel", "ComboBoxInfoPanel", "LabelCronos", "ComboBoxCronos", "LabelBloqueo",
                  "ComboBoxBloqueo", "LabelDesv", "EditDesv", "cbCal"},
                 own);
    model_["ComboBoxTipoTermostato"].index = own ? 0 : 1;
    if (!own) {
        showField("cbLock1", "EditLock1", false);
        return;
    }
    model_["ComboBoxInfoPanel"].index = state_.statusBarMode;
    model_["ComboBoxCronos"].index = state_.enableChronos;
    model_["ComboBoxBloqueo"].index = t.LockEnabled;
    const bool lockInUse = t.LockEnabled == 0;
    showField("cbLock1", "EditLock1", lockInUse);
    if (lockInUse)
        reloadAddress("EditLock1", t.DLock);
}

void ThermostatEditorController::buildModesPage()
{
    const ObjetoTermostato& t = *edited();
    model_["LabelFila1"].text = tr8("Fila") + QStringLiteral(" 1");
    model_["LabelFila2"].text = tr8("Fila") + QStringLiteral(" 2");
    caption("LabelControlF1", "Tipo de control");
    caption("LabelControlF2", "Tipo de control");
    caption("LabelButtonsF1", "Configuración de los botones");
    caption("LabelButtonsF2", "Configuración de los botones");
    caption("Label5", "configuración");
    caption("SpeedButtonRow1", "Eliminar");
    caption("LabelRow1", "Valor a enviar (1 byte)");
    caption("Label4", "Selección de icono");
    caption("SpeedButtonAdd", "Añadir nuevo botón");
    caption("LabelControlador", "Tipo de controlador habilitado");
    caption("LabelPerControlador", "Cambio de controlador");
    caption("Label14", "Objetos de comunicación para el cambio de controlador");
    caption("LabelCalor", "Calor");
    caption("LabelFrio", "Frío");
    caption("LabelMixto", "Auto");
    fillList("ComboBoxControlF1", {"Binario", "Byte"});
    fillList("ComboBoxControlF2", {"Binario", "Byte"});
    fillList("ComboBoxTipoControlador", {"Modo calor", "Modo frío", "Modo auto"});
    fillList("ComboBoxPerControlador", {"Manual y bus", "Sólo bus"});

    if (!t.Interno) {
        model_.frontPanel = QStringLiteral("PanelModos");
        hideButtonPanels();
        model_["ComboBoxControlF1"].index = t.ControlRow1;
        model_["ComboBoxControlF2"].index = t.ControlRow2;
        return;
    }
    model_.frontPanel = QStringLiteral("PanelModosInterno");
    model_["ComboBoxTipoControlador"].index = t.TypeController;
    const bool automatic = t.TypeController == kAutoController;
    if (automatic)
        model_["ComboBoxPerControlador"].index = t.PerController;
    setRowsShown({"LabelPerControlador", "ComboBoxPerControlador", "PanelCambioControlador"}, automatic);
    const auto entry = [&t](int index) -> const Componente_Termostato* {
        return std::size_t(index) < t.Buttons_Interno.size() ? &t.Buttons_Interno[std::size_t(index)] : nullptr;
    };
    const auto loadPair = [this, &entry](int index, const char* sending, const char* status) {
        const Componente_Termostato* button = entry(index);
        reloadAddress(sending, button ? button->DA : 0);
        reloadAddress(status, button ? button->DN : 0);
    };
    loadPair(kHeatEntry, "EditCalor1", "EditCalor2");
    loadPair(kCoolEntry, "EditFrio1", "EditFrio2");
    loadPair(kAutoEntry, "EditMixto1", "EditMixto2");
}

void ThermostatEditorController::fillLimitList()
{
    const ObjetoTermostato& t = *edited();
    if (t.Interno) {
        fillList("ComboBoxTipoLimites", {"Ningún límite", "Consigna relativa", "Límites absolutos", "Ambos"});
        model_["ComboBoxTipoLimites"].index = t.LimitEnabled >= 0 && t.LimitEnabled <= 3 ? t.LimitEnabled : -1;
    } else {
        // An external thermostat knows no relative setpoint: any limit shows as the absolute one.
        fillList("ComboBoxTipoLimites", {"Ningún límite", "Límites absolutos"});
        model_["ComboBoxTipoLimites"].index = t.LimitEnabled == kLimitNone ? 0 : 1;
    }
}

void ThermostatEditorController::buildLimitsPage()
{
    const ObjetoTermostato& t = *edited();
    model_.frontPanel = QStringLiteral("PanelLimites");
    caption("LabelTipoLimites", "Límites de consigna");
    caption("LabelPlacebo", "Mostrar consigna limitada");
    caption("LabelConsignaRelativa", "Consigna relativa");
    caption("Label13", "Límites absolutos");
    caption("Label11", "Desviación permitida");
    caption("Label8", "Temperatura mínima");
    caption("Label12", "Temperatura máxima");
    caption("LabelDirRef", "Cambio de referencia");
    caption("LabelReguladorPID", "Regulador PID");
    fillLimitList();
    fillList("cbPlacebo", {"Sí", "No"});
    model_.show(QStringLiteral("ComboBoxTipoLimites"));
    model_["cbPlacebo"].index = t.Placebo;
    reload(QStringLiteral("Edit6"), decimalText(t.TempDesv));
    reload(QStringLiteral("Edit7"), decimalText(t.TempMin));
    reload(QStringLiteral("Edit8"), decimalText(t.TempMax));
    placeLimitPanels(model_.index(QStringLiteral("ComboBoxTipoLimites")));
}

void ThermostatEditorController::placeLimitPanels(int index)
{
    bool relative = false;
    bool absolute = false;
    if (internal()) {
        relative = index == 1 || index == 3;
        absolute = index == 2 || index == 3;
    } else {
        absolute = index == 1;
    }
    ThermostatControl& relativePanel = model_["PanelConsignaRelativa"];
    relativePanel.visible = relative;
    relativePanel.top = relative ? kLimitPanelTop : -1;
    ThermostatControl& absolutePanel = model_["PanelLimitesAbsolutos"];
    absolutePanel.visible = absolute;
    absolutePanel.top = !absolute ? -1 : relative ? kLimitPanelLowerTop : kLimitPanelTop;
    setRowsShown({"LabelPlacebo", "cbPlacebo"}, relative || absolute);
}

void ThermostatEditorController::buildPidPage()
{
    const ObjetoTermostato& t = *edited();
    model_.frontPanel = QStringLiteral("PanelReguladorPID");
    caption("Label6", "Objetos de comunicación");
    caption("Label7", "Parámetros del regulador PID");
    caption("LabelKp", "Constante proporcional (Kp)");
    caption("LabelKi", "Constante integral (Ki)");
    caption("LabelT", "Periodo (T)");
    caption("LabelDesv", "Calibración");
    model_["LabelPresets"].text = QStringLiteral("Presets");
    QStringList presets;
    for (const PidPreset& preset : PidPresets::all())
        presets << tr8(preset.caption);
    model_["cbPresets"].items = presets;
    model_["cbPresets"].index = t.Preset >= 0 && t.Preset < int(presets.size()) ? t.Preset : -1;
}

void ThermostatEditorController::buildSensorPage()
{
    model_.frontPanel = QStringLiteral("PanelSensorTemperatura");
}

// --- choices ---

void ThermostatEditorController::choose(const QString& list, int index)
{
    ObjetoTermostato* t = edited();
    ThermostatControl& control = model_[list];
    if (!t || index < 0 || index >= int(control.items.size()) || !control.enabled)
        return;
    control.index = index;
    if (list == u"ComboBoxTipoTermostato") {
        chooseType(index);
    } else if (list == u"ComboBoxInfoPanel") {
        if (assign(state_.statusBarMode, index) && onStatusBarModeChanged)
            onStatusBarModeChanged();
    } else if (list == u"ComboBoxCronos") {
        assign(state_.enableChronos, index);
    } else if (list == u"ComboBoxBloqueo") {
        assign(t->LockEnabled, index);
        buildGeneralPage();
    } else if (list == u"ComboBoxTipoControlador") {
        assign(t->TypeController, index);
        buildModesPage();
    } else if (list == u"ComboBoxPerControlador") {
        assign(t->PerController, index);
        buildModesPage();
    } else if (list == u"ComboBoxControlF1" || list == u"ComboBoxControlF2") {
        chooseRowControl(list == u"ComboBoxControlF1" ? 1 : 2, index);
    } else if (list == u"ComboBoxTipoLimites") {
        chooseLimitKind(index);
    } else if (list == u"cbPlacebo") {
        assign(t->Placebo, index);
    } else if (list == u"cbPresets") {
        choosePreset(index);
    } else if (list == u"cbEnableSonda" || list == u"cbShowSonda") {
        updateProbePanel();
    }
}

void ThermostatEditorController::chooseType(int index)
{
    ObjetoTermostato& t = *edited();
    const bool wasInternal = t.Interno;
    t.Interno = index == 0;
    currentPage_ = PageGeneral;
    // The limit list means other kinds for the other type: its choice follows
    // the stored kind, so that closing keeps it.
    fillLimitList();
    if (t.Interno)
        showInternalThermostatNote();
    else
        showThermostatPage();
    if (t.Interno == wasInternal)
        return;
    markModified();
    // The property panel's pending edits belong to the object as it was.
    editor_.editedObjectIndex = -1;
    if (onTypeChanged)
        onTypeChanged();
}

int ThermostatEditorController::limitKindOf(int listIndex) const
{
    if (internal())
        return listIndex;
    return listIndex == 0 ? kLimitNone : kLimitAbsolute;
}

void ThermostatEditorController::chooseLimitKind(int index)
{
    assign(edited()->LimitEnabled, limitKindOf(index));
    buildLimitsPage();
}

void ThermostatEditorController::choosePreset(int index)
{
    ObjetoTermostato& t = *edited();
    const std::span<const PidPreset> presets = PidPresets::all();
    if (index < 0 || std::size_t(index) >= presets.size())
        return;
    const PidPreset& preset = presets[std::size_t(index)];
    const bool own = index == 0;
    const int kp = own ? t.Kp : preset.Kp;
    const int ki = own ? t.Ki : preset.Ki;
    const int period = own ? t.T : preset.T;
    load(QStringLiteral("EditKp"), QString::number(kp));
    load(QStringLiteral("EditKi"), QString::number(ki));
    load(QStringLiteral("EditT"), QString::number(period));
    assign(t.Kp, kp);
    assign(t.Ki, ki);
    assign(t.T, period);
    // The choice stays chosen: writing its values is not typing them by hand.
    assign(t.Preset, index);
    model_["cbPresets"].index = index;
    updateMarks();
}

void ThermostatEditorController::chooseRowControl(int row, int index)
{
    ObjetoTermostato& t = *edited();
    assign(row == 1 ? t.ControlRow1 : t.ControlRow2, index);
    selectedSlot_ = -1;
    hideButtonPanels();
}

void ThermostatEditorController::updateProbePanel()
{
    if (model_.index(QStringLiteral("cbEnableSonda")) != 0) {
        model_.show(QStringLiteral("PanelSonda"));
        return;
    }
    model_.show(QStringLiteral("PanelSonda"), false);
    // Without a probe its settings go back to none; the closing copy stores them.
    put(QStringLiteral("EditDirSonda"), GroupAddressEntry::emptyText());
    moveWeight(0);
    model_["cbShowSonda"].index = 0;
    updateMarks();
}

void ThermostatEditorController::moveWeight(int position)
{
    const int p = std::clamp(position, 0, kWeightMax);
    model_["tbWeight"].index = p;
    model_["LabelWeightValue"].text = QString::asprintf("%0.1f", p / 100.0);
}

void ThermostatEditorController::chooseName(const QString& combo, int item)
{
    const ThermostatAddressField* field = addressField(combo);
    if (!edited() || !field || item < 0 || std::size_t(item) >= state_.importedGroupAddresses.size())
        return;
    editText(latin(field->edit), GroupAddressEntry::text(state_.importedGroupAddresses[std::size_t(item)].address));
    // A name chosen from the list counts as a change even when the address stays.
    markModified();
}

// --- typing ---

QString ThermostatEditorController::editText(const QString& control, const QString& text)
{
    if (!edited())
        return text;
    QString kept;
    if (addressField(control))
        kept = editAddress(control, text);
    else if (isPidParameter(control))
        kept = editPidParameter(control, text);
    else if (isLimit(control))
        kept = editLimit(control, text);
    else if (control == u"EditValorRow1")
        kept = editValue(text);
    else
        return text;
    updateMarks();
    return kept;
}

QString ThermostatEditorController::editAddress(const QString& edit, const QString& text)
{
    const QString kept = GroupAddressEntry::check(text).text;
    put(edit, kept);
    if (const AddressReading reading = GroupAddressEntry::read(kept, fieldName(edit)); reading.ok())
        storeAddress(edit, *reading.address);
    return kept;
}

int* ThermostatEditorController::addressSetting(const QString& edit) const
{
    ObjetoTermostato* t = edited();
    const auto entry = [t](int index, bool sending) -> int* {
        if (std::size_t(index) >= t->Buttons_Interno.size())
            return nullptr;
        Componente_Termostato& button = t->Buttons_Interno[std::size_t(index)];
        return sending ? &button.DA : &button.DN;
    };
    if (edit == u"EditLock1") return &t->DLock;
    if (edit == u"EditCalor1") return entry(kHeatEntry, true);
    if (edit == u"EditCalor2") return entry(kHeatEntry, false);
    if (edit == u"EditFrio1") return entry(kCoolEntry, true);
    if (edit == u"EditFrio2") return entry(kCoolEntry, false);
    if (edit == u"EditMixto1") return entry(kAutoEntry, true);
    if (edit == u"EditMixto2") return entry(kAutoEntry, false);
    if (edit == u"LabeledEdit1_1") return &t->CalorON;
    if (edit == u"LabeledEdit1_2") return &t->FrioON;
    if (edit == u"LabeledEdit1_3") return &t->PWMC;
    if (edit == u"LabeledEdit1_4") return &t->PWMF;
    if (edit == u"EditDirRef") return &t->DRef;
    if (edit == u"EditDesv") return &t->Desv;
    return nullptr;  // the row edits store through the selected button; the probe only when closing
}

void ThermostatEditorController::storeAddress(const QString& edit, int address)
{
    if (edit == u"EditRow1_1" || edit == u"EditRow1_2") {
        ObjetoTermostato& t = *edited();
        if (selectedSlot_ >= 0 && ThermostatButtonRows::setAddress(t, selectedSlot_, edit == u"EditRow1_1", address))
            markModified();
        return;
    }
    if (int* setting = addressSetting(edit))
        assign(*setting, address);
}

QString ThermostatEditorController::editPidParameter(const QString& edit, const QString& text)
{
    put(edit, text);
    const std::optional<int> value = readWhole(text);
    if (!value)
        return text;  // not stored; closing names it
    ObjetoTermostato& t = *edited();
    int& field = edit == u"EditKp" ? t.Kp : edit == u"EditKi" ? t.Ki : t.T;
    assign(field, *value);
    // A value typed by hand is the user's own: "Personalizado".
    assign(t.Preset, 0);
    model_["cbPresets"].index = 0;
    return text;
}

QString ThermostatEditorController::editLimit(const QString& edit, const QString& text)
{
    put(edit, text);
    storeLimits();
    return text;
}

void ThermostatEditorController::storeLimits()
{
    // A bound becomes valid also when the other one changes: all three are looked at.
    ObjetoTermostato& t = *edited();
    const std::pair<const char*, double*> limits[] = {
        {"Edit6", &t.TempDesv}, {"Edit7", &t.TempMin}, {"Edit8", &t.TempMax}};
    for (const auto& [edit, field] : limits) {
        const QString name = latin(edit);
        if (refusal(name) || !changedSinceLoaded(name))
            continue;
        if (const std::optional<double> value = readDecimal(model_.text(name)))
            assign(*field, *value);
    }
}

QString ThermostatEditorController::editValue(const QString& text)
{
    const QString kept = ThermostatButtonRows::valueText(text);
    put(QStringLiteral("EditValorRow1"), kept);
    ObjetoTermostato& t = *edited();
    if (kept.isEmpty() || selectedSlot_ < 0 || std::size_t(selectedSlot_) >= t.Buttons.size())
        return kept;
    assign(t.Buttons[std::size_t(selectedSlot_)].Value, kept.toInt());
    return kept;
}

// --- buttons ---

void ThermostatEditorController::hideButtonPanels()
{
    model_.show(QStringLiteral("PanelConfiguracion"), false);
    model_.show(QStringLiteral("PanelSeleccionIcono"), false);
}

void ThermostatEditorController::showIconPicker()
{
    model_.show(QStringLiteral("PanelSeleccionIcono"));
}

void ThermostatEditorController::pickIcon(int icon)
{
    if (ThermostatIcons::at(icon))
        pickedIcon_ = icon;
}

void ThermostatEditorController::pressModesBackground()
{
    selectedSlot_ = -1;
    hideButtonPanels();
}

void ThermostatEditorController::selectButtonSlot(int slot)
{
    hideButtonPanels();
    const ObjetoTermostato& t = *edited();
    if (slot < 0 || std::size_t(slot) >= t.Buttons.size() || !t.Buttons[std::size_t(slot)].Exist) {
        selectedSlot_ = -1;
        return;
    }
    selectedSlot_ = slot;
    model_.show(QStringLiteral("PanelConfiguracion"));
    // Showing a button's addresses stores nothing: only typing does.
    const Componente_Termostato& button = t.Buttons[std::size_t(slot)];
    loadAddress("EditRow1_1", button.DA);
    loadAddress("EditRow1_2", button.DN);
    const bool byteRow = ThermostatButtonRows::isByteRow(t, slot);
    setRowsShown({"EditValorRow1", "LabelRow1"}, byteRow);
    if (byteRow)
        load(QStringLiteral("EditValorRow1"), QString::number(button.Value));
    updateMarks();
}

void ThermostatEditorController::pressRow(int row, int x)
{
    ObjetoTermostato* t = edited();
    if (!t || (row != 1 && row != 2))
        return;
    const int hit = ThermostatButtonRows::slotAt(x);
    const ThermostatIcon* icon = ThermostatIcons::at(pickedIcon_);
    if (!icon) {
        if (hit >= 0)
            selectButtonSlot(ThermostatButtonRows::slotOf(row, hit));
        return;
    }
    if (t->Interno)
        return;
    // The new button takes a "Byte" row's addresses before it replaces anything.
    const QImage picture = PictureLoader::load(stockIconPath(QString::fromLatin1(icon->stem)));
    Componente_Termostato button = ThermostatButtonRows::newButton(*t, row, *icon, picture);
    if (hit >= 0) {
        const int slot = ThermostatButtonRows::slotOf(row, hit);
        t->Buttons[std::size_t(slot)] = button;
        markModified();
        selectButtonSlot(slot);
    }
    pickedIcon_ = -1;
}

void ThermostatEditorController::deleteButton()
{
    ObjetoTermostato* t = edited();
    if (!t || selectedSlot_ < 0 || t->Interno)
        return;
    if (ThermostatButtonRows::remove(*t, selectedSlot_))
        markModified();
    hideButtonPanels();
}

QImage ThermostatEditorController::rowImage(int row) const
{
    const ObjetoTermostato* t = edited();
    if (!t)
        return ThermostatRowPainter::paint({}, row, -1, rowBackground_);
    return ThermostatRowPainter::paint(t->Buttons, row, selectedSlot_, rowBackground_);
}

// --- checking and closing ---

bool ThermostatEditorController::changedSinceLoaded(const QString& edit) const
{
    const auto it = loaded_.find(edit);
    return it == loaded_.end() || it->second != model_.text(edit);
}

std::optional<double> ThermostatEditorController::limitValue(const QString& edit) const
{
    return readDecimal(model_.text(edit));
}

std::optional<QString> ThermostatEditorController::refusal(const QString& edit) const
{
    const QString text = model_.text(edit);
    if (addressField(edit)) {
        if (GroupAddressEntry::read(text, fieldName(edit)).ok())
            return std::nullopt;
        return tr8("no es una dirección de grupo completa (principal/intermedia/sub)");
    }
    if (isPidParameter(edit)) {
        if (readWhole(text))
            return std::nullopt;
        return tr8("no es un número entero");
    }
    if (!isLimit(edit))
        return std::nullopt;
    const std::optional<double> value = readDecimal(text);
    if (!value)
        return tr8("no es un número");
    const ObjetoTermostato& t = *edited();
    if (edit == u"Edit6")
        return *value < 0 ? std::optional<QString>(tr8("no puede ser negativa")) : std::nullopt;
    // The other bound as its field shows it, or as stored while that text is no number.
    if (edit == u"Edit7") {
        const double maximum = limitValue(QStringLiteral("Edit8")).value_or(t.TempMax);
        return *value > maximum ? std::optional<QString>(tr8("es mayor que la temperatura máxima")) : std::nullopt;
    }
    const double minimum = limitValue(QStringLiteral("Edit7")).value_or(t.TempMin);
    return *value < minimum ? std::optional<QString>(tr8("es menor que la temperatura mínima")) : std::nullopt;
}

QStringList ThermostatEditorController::refusedFields() const
{
    // A text as loaded holds what the thermostat holds, whatever it is: only
    // what the user changed can be refused.
    QStringList refused;
    for (const FieldName& field : kFieldNames) {
        const QString edit = latin(field.edit);
        if (changedSinceLoaded(edit) && refusal(edit))
            refused << edit;
    }
    return refused;
}

QString ThermostatEditorController::fieldName(const QString& edit) const
{
    for (const FieldName& field : kFieldNames) {
        if (edit != QLatin1String(field.edit))
            continue;
        if (!field.section)
            return tr8(field.caption);
        return tr8(field.section) + QStringLiteral(": ") + tr8(field.caption);
    }
    return edit;
}

void ThermostatEditorController::updateMarks()
{
    for (auto it = marked_.begin(); it != marked_.end();) {
        if (changedSinceLoaded(*it) && refusal(*it))
            ++it;
        else
            it = marked_.erase(it);
    }
    for (const FieldName& field : kFieldNames) {
        const QString edit = latin(field.edit);
        model_[edit].error = marked_.count(edit) != 0;
    }
}

QString ThermostatEditorController::storedText(const QString& edit) const
{
    const ObjetoTermostato& t = *edited();
    if (edit == u"EditRow1_1" || edit == u"EditRow1_2") {
        if (selectedSlot_ < 0 || std::size_t(selectedSlot_) >= t.Buttons.size())
            return GroupAddressEntry::emptyText();
        const Componente_Termostato& button = t.Buttons[std::size_t(selectedSlot_)];
        return GroupAddressEntry::text(edit == u"EditRow1_1" ? button.DA : button.DN);
    }
    if (edit == u"EditDirSonda")
        return GroupAddressEntry::text(t.SensorDir);
    if (int* setting = addressSetting(edit))
        return GroupAddressEntry::text(*setting);
    if (edit == u"EditKp") return QString::number(t.Kp);
    if (edit == u"EditKi") return QString::number(t.Ki);
    if (edit == u"EditT") return QString::number(t.T);
    if (edit == u"Edit6") return decimalText(t.TempDesv);
    if (edit == u"Edit7") return decimalText(t.TempMin);
    if (edit == u"Edit8") return decimalText(t.TempMax);
    return model_.text(edit);
}

void ThermostatEditorController::goToField(const QString& edit)
{
    for (const FieldName& field : kFieldNames)
        if (edit == QLatin1String(field.edit) && model_.visible(latin(kPageEntries[field.page])))
            choosePage(field.page);
}

void ThermostatEditorController::discardRefusedFields()
{
    if (!edited())
        return;
    for (const QString& edit : refusedFields())
        load(edit, storedText(edit));
    updateMarks();
}

ThermostatCloseResult ThermostatEditorController::close()
{
    ThermostatCloseResult result;
    if (!edited())
        return result;
    const QStringList refused = refusedFields();
    if (!refused.isEmpty()) {
        marked_.insert(refused.begin(), refused.end());
        updateMarks();
        QStringList lines;
        for (const QString& edit : refused)
            lines << QStringLiteral("• ") + fieldName(edit) + QStringLiteral(": ") + *refusal(edit);
        result.closed = false;
        result.fields = refused;
        result.message = tr8("Estos campos no tienen un valor válido y no se han guardado:") +
                         QStringLiteral("\n") + lines.join(u'\n') + QStringLiteral("\n\n") +
                         tr8("Corríjalos o descarte lo escrito en ellos.");
        return result;
    }
    if (fullCase_)
        copyFullCase();
    else
        copyLimitedCase();
    return result;
}

void ThermostatEditorController::copyAddress(const char* edit, int& field)
{
    const QString name = latin(edit);
    if (!changedSinceLoaded(name))
        return;
    if (const AddressReading reading = GroupAddressEntry::read(model_.text(name), fieldName(name)); reading.ok())
        assign(field, *reading.address);
}

void ThermostatEditorController::copyWhole(const char* edit, int& field)
{
    const QString name = latin(edit);
    if (!changedSinceLoaded(name))
        return;
    if (const std::optional<int> value = readWhole(model_.text(name)))
        assign(field, *value);
}

void ThermostatEditorController::copyDecimal(const char* edit, double& field)
{
    const QString name = latin(edit);
    if (!changedSinceLoaded(name))
        return;
    if (const std::optional<double> value = readDecimal(model_.text(name)))
        assign(field, *value);
}

void ThermostatEditorController::copyLimitedCase()
{
    ObjetoTermostato& t = *edited();
    copyAddress("EditDirRef", t.DRef);
    const int limitIndex = model_.index(QStringLiteral("ComboBoxTipoLimites"));
    if (limitIndex >= 0)
        assign(t.LimitEnabled, limitKindOf(limitIndex));
    if (model_.index(QStringLiteral("cbPlacebo")) >= 0)
        assign(t.Placebo, model_.index(QStringLiteral("cbPlacebo")));
    copyDecimal("Edit6", t.TempDesv);
    copyDecimal("Edit7", t.TempMin);
    copyDecimal("Edit8", t.TempMax);
    if (model_.index(QStringLiteral("ComboBoxControlF1")) >= 0)
        assign(t.ControlRow1, model_.index(QStringLiteral("ComboBoxControlF1")));
    if (model_.index(QStringLiteral("ComboBoxControlF2")) >= 0)
        assign(t.ControlRow2, model_.index(QStringLiteral("ComboBoxControlF2")));
}

void ThermostatEditorController::copyFullCase()
{
    ObjetoTermostato& t = *edited();
    // The probe settings live in the controls until now.
    if (model_.index(QStringLiteral("cbEnableSonda")) >= 0)
        assign(t.SensorEnabled, model_.index(QStringLiteral("cbEnableSonda")));
    copyAddress("EditDirSonda", t.SensorDir);
    assign(t.SensorWeight, model_.index(QStringLiteral("tbWeight")));
    if (model_.index(QStringLiteral("cbShowSonda")) >= 0)
        assign(t.ShowSonda, model_.index(QStringLiteral("cbShowSonda")));
    copyAddress("LabeledEdit1_1", t.CalorON);
    copyAddress("LabeledEdit1_2", t.FrioON);
    copyAddress("LabeledEdit1_3", t.PWMC);
    copyAddress("LabeledEdit1_4", t.PWMF);
    copyWhole("EditKp", t.Kp);
    copyWhole("EditKi", t.Ki);
    copyWhole("EditT", t.T);
    copyAddress("EditDesv", t.Desv);
    copyLimitedCase();
}
