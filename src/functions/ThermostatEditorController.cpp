#include "functions/ThermostatEditorController.h"

#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/ObjetoTermostato.h"
#include "core/PictureLoader.h"
#include "core/ProjectState.h"
#include "functions/PidPresets.h"
#include "functions/ThermostatButtonRows.h"
#include "functions/ThermostatEditorNames.h"
#include "functions/ThermostatIcons.h"
#include "functions/ThermostatRowPainter.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace names = ThermostatEditorNames;

namespace {

constexpr ThermostatAddressField kAddressFields[] = {
    {1, names::kButtonSendingList, names::kButtonSendingEdit, "Dirección de accionamiento"},
    {2, names::kButtonStatusList, names::kButtonStatusEdit, "Dirección de notificación"},
    {3, names::kHeatSendingList, names::kHeatSendingEdit, "Dirección de accionamiento"},
    {4, names::kHeatStatusList, names::kHeatStatusEdit, "Dirección de notificación"},
    {5, names::kCoolSendingList, names::kCoolSendingEdit, "Dirección de accionamiento"},
    {6, names::kCoolStatusList, names::kCoolStatusEdit, "Dirección de notificación"},
    {7, names::kAutoSendingList, names::kAutoSendingEdit, "Dirección de accionamiento"},
    {8, names::kAutoStatusList, names::kAutoStatusEdit, "Dirección de notificación"},
    {9, names::kLockAddressList, names::kLockAddressEdit, "Dirección de accionamiento"},
    {11, names::kHeatPwmList, names::kHeatPwmEdit, "Calor PWM (1 bit)"},
    {12, names::kCoolPwmList, names::kCoolPwmEdit, "Frío PWM (1 bit)"},
    {13, names::kHeatContinuousList, names::kHeatContinuousEdit, "Calor continuo (1 byte)"},
    {14, names::kCoolContinuousList, names::kCoolContinuousEdit, "Frío continuo (1 byte)"},
    {15, names::kReferenceList, names::kReferenceEdit, "Objeto referencia"},
    {16, names::kCalibrationList, names::kCalibrationEdit, "Calibración"},
    {17, names::kProbeAddressList, names::kProbeAddressEdit, "Dirección Grupo"},
};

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
    {names::kLockAddressEdit, 0, nullptr, "Función de bloqueo/desbloqueo"},
    {names::kButtonSendingEdit, 1, "Configuración de los botones", "Dirección de accionamiento"},
    {names::kButtonStatusEdit, 1, "Configuración de los botones", "Dirección de notificación"},
    {names::kHeatSendingEdit, 1, "Calor", "Dirección de accionamiento"},
    {names::kHeatStatusEdit, 1, "Calor", "Dirección de notificación"},
    {names::kCoolSendingEdit, 1, "Frío", "Dirección de accionamiento"},
    {names::kCoolStatusEdit, 1, "Frío", "Dirección de notificación"},
    {names::kAutoSendingEdit, 1, "Auto", "Dirección de accionamiento"},
    {names::kAutoStatusEdit, 1, "Auto", "Dirección de notificación"},
    {names::kDeviationEdit, 2, nullptr, "Desviación permitida"},
    {names::kReferenceEdit, 2, nullptr, "Cambio de referencia"},
    {names::kMinimumEdit, 2, nullptr, "Temperatura mínima"},
    {names::kMaximumEdit, 2, nullptr, "Temperatura máxima"},
    {names::kHeatPwmEdit, 3, nullptr, "Calor PWM (1 bit)"},
    {names::kCoolPwmEdit, 3, nullptr, "Frío PWM (1 bit)"},
    {names::kHeatContinuousEdit, 3, nullptr, "Calor continuo (1 byte)"},
    {names::kCoolContinuousEdit, 3, nullptr, "Frío continuo (1 byte)"},
    {names::kKpEdit, 3, nullptr, "Constante proporcional (Kp)"},
    {names::kKiEdit, 3, nullptr, "Constante integral (Ki)"},
    {names::kPeriodEdit, 3, nullptr, "Periodo (T)"},
    {names::kCalibrationEdit, 4, nullptr, "Calibración"},
    {names::kProbeAddressEdit, 4, nullptr, "Dirección sonda externa"},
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
    return edit == QLatin1String(names::kKpEdit) || edit == QLatin1String(names::kKiEdit) ||
           edit == QLatin1String(names::kPeriodEdit);
}

bool isLimit(const QString& edit)
{
    return edit == QLatin1String(names::kDeviationEdit) || edit == QLatin1String(names::kMinimumEdit) ||
           edit == QLatin1String(names::kMaximumEdit);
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
    model_[names::kWeightBar].index = 0;
    model_[names::kWeightValue].text = QStringLiteral("0.0");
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
    ++modifications_;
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
    caption(names::kGeneralEntry, "General");
    caption(names::kModesEntry, "Configuración de modos");
    caption(names::kLimitsEntry, "Límites");
    caption(names::kPidEntry, "Regulador PID");
    caption(names::kSensorEntry, "Sensor de temperatura");
    caption(names::kCalibrationCaption, "Calibración");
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

    model_[names::kTypeList].enabled = !fullCase_;
    // The limited case shows and copies only its own controls; the others are
    // loaded as well so that they never hold another thermostat's values.
    loadLimitedCaseControls();
    loadFullCaseControls();
    return true;
}

void ThermostatEditorController::loadLimitedCaseControls()
{
    const ObjetoTermostato& t = *edited();
    loadAddress(names::kReferenceEdit, t.DRef);
    loadAddress(names::kLockAddressEdit, t.DLock);
    fillLimitList();
    model_[names::kPlaceboList].index = t.Placebo;
    load(QLatin1String(names::kDeviationEdit), decimalText(t.TempDesv));
    load(QLatin1String(names::kMinimumEdit), decimalText(t.TempMin));
    load(QLatin1String(names::kMaximumEdit), decimalText(t.TempMax));
    model_[names::kRowControlLists[0]].index = t.ControlRow1;
    model_[names::kRowControlLists[1]].index = t.ControlRow2;
}

void ThermostatEditorController::loadFullCaseControls()
{
    const ObjetoTermostato& t = *edited();
    loadAddress(names::kHeatPwmEdit, t.CalorON);
    loadAddress(names::kCoolPwmEdit, t.FrioON);
    loadAddress(names::kHeatContinuousEdit, t.PWMC);
    loadAddress(names::kCoolContinuousEdit, t.PWMF);
    load(QLatin1String(names::kKpEdit), QString::number(t.Kp));
    load(QLatin1String(names::kKiEdit), QString::number(t.Ki));
    load(QLatin1String(names::kPeriodEdit), QString::number(t.T));
    loadAddress(names::kCalibrationEdit, t.Desv);
    loadSensorControls();
}

void ThermostatEditorController::loadSensorControls()
{
    const ObjetoTermostato& t = *edited();
    fillList(names::kProbeEnabledList, {"No", "Sí"});
    model_[names::kProbeEnabledList].index = t.SensorEnabled;
    loadAddress(names::kProbeAddressEdit, t.SensorDir);
    moveWeight(t.SensorWeight);
    model_.show(QLatin1String(names::kProbePanel), t.SensorEnabled != 0);
    caption(names::kInternalSensorTitle, "Sensor de temperatura interno");
    caption(names::kExternalSensorTitle, "Sensor de temperatura externo");
    caption(names::kProbeEnabledCaption, "Habilitar sonda externa");
    caption(names::kProbeAddressCaption, "Dirección sonda externa");
    caption(names::kWeightCaption, "Peso de la medida externa");
    caption(names::kShownProbeCaption, "Mostrar temperatura");
    fillList(names::kShownProbeList, {"Sonda interna", "Sonda externa", "Medida ponderada"});
    model_[names::kShownProbeList].index = t.ShowSonda;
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
    for (const char* entry : names::kPageEntries)
        model_[latin(entry)].highlighted = false;
}

void ThermostatEditorController::showThermostatPage()
{
    resetPageLabels();
    model_.show(QLatin1String(names::kInternalNote), false);
    setRowsShown({names::kModesEntry, names::kLimitsEntry, names::kPidEntry}, true);
    model_[latin(names::kPageEntries[currentPage_])].highlighted = true;
    buildPage(currentPage_);
    // Only the panel's own thermostat has a controller and a sensor.
    const bool own = internal();
    setRowsShown({names::kPidEntry, names::kSensorEntry, names::kCalibrationCaption, names::kCalibrationEdit,
                  names::kCalibrationList},
                 own);
}

void ThermostatEditorController::showInternalThermostatNote()
{
    resetPageLabels();
    model_[names::kGeneralEntry].highlighted = true;
    buildGeneralPage();
    setRowsShown({names::kModesEntry, names::kLimitsEntry, names::kPidEntry, names::kSensorEntry,
                  names::kInfoPanelCaption, names::kInfoPanelList, names::kChronosCaption,
                  names::kChronosList, names::kLockCaption, names::kLockList},
                 false);
    showField(names::kLockAddressList, names::kLockAddressEdit, false);
    setRowsShown({names::kCalibrationCaption, names::kCalibrationEdit, names::kCalibrationList}, false);
    caption(
        names::kInternalNote,
        "Acceda a la configuración del termostato interno desde la parte inferior de la ventana de edición");
    model_.show(QLatin1String(names::kInternalNote));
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
    caption(names::kTypeCaption, "Tipo de termostato");
    caption(names::kInfoPanelCaption, "Información en el panel inferior");
    caption(names::kChronosCaption, "Habilitar cronotermostatos");
    caption(names::kLockCaption, "Función de bloqueo/desbloqueo");
    fillList(names::kTypeList, {"Interno", "Externo"});
    fillList(names::kInfoPanelList, {"Sólo el reloj", "Sólo el termostato", "Reloj y termostato"});
    fillList(names::kChronosList, {"Sí", "No"});
    fillList(names::kLockList, {"Habilitada", "Deshabilitada"});
    model_.frontPanel = QLatin1String(names::kGeneralPage);

    const bool own = t.Interno;
    setRowsShown({names::kInfoPanelCaption, names::kInfoPanelList, names::kChronosCaption,
                  names::kChronosList, names::kLockCaption, names::kLockList, names::kCalibrationCaption,
                  names::kCalibrationEdit, names::kCalibrationList},
                 own);
    model_[names::kTypeList].index = own ? 0 : 1;
    if (!own) {
        showField(names::kLockAddressList, names::kLockAddressEdit, false);
        return;
    }
    model_[names::kInfoPanelList].index = state_.statusBarMode;
    model_[names::kChronosList].index = state_.enableChronos;
    model_[names::kLockList].index = t.LockEnabled;
    const bool lockInUse = t.LockEnabled == 0;
    showField(names::kLockAddressList, names::kLockAddressEdit, lockInUse);
    if (lockInUse)
        reloadAddress(names::kLockAddressEdit, t.DLock);
}

void ThermostatEditorController::buildModesPage()
{
    const ObjetoTermostato& t = *edited();
    model_[names::kRowTitles[0]].text = tr8("Fila") + QStringLiteral(" 1");
    model_[names::kRowTitles[1]].text = tr8("Fila") + QStringLiteral(" 2");
    caption(names::kRowControlCaptions[0], "Tipo de control");
    caption(names::kRowControlCaptions[1], "Tipo de control");
    caption(names::kRowButtonsCaptions[0], "Configuración de los botones");
    caption(names::kRowButtonsCaptions[1], "Configuración de los botones");
    caption(names::kButtonPanelTitle, "configuración");
    caption(names::kDeleteButton, "Eliminar");
    caption(names::kButtonValueCaption, "Valor a enviar (1 byte)");
    caption(names::kIconPickerTitle, "Selección de icono");
    caption(names::kAddButton, "Añadir nuevo botón");
    caption(names::kControllerCaption, "Tipo de controlador habilitado");
    caption(names::kControllerChangeCaption, "Cambio de controlador");
    caption(names::kChangeAddressTitle, "Objetos de comunicación para el cambio de controlador");
    caption(names::kHeatCaption, "Calor");
    caption(names::kCoolCaption, "Frío");
    caption(names::kAutoCaption, "Auto");
    fillList(names::kRowControlLists[0], {"Binario", "Byte"});
    fillList(names::kRowControlLists[1], {"Binario", "Byte"});
    fillList(names::kControllerList, {"Modo calor", "Modo frío", "Modo auto"});
    fillList(names::kControllerChangeList, {"Manual y bus", "Sólo bus"});

    if (!t.Interno) {
        model_.frontPanel = QLatin1String(names::kModesPage);
        hideButtonPanels();
        model_[names::kRowControlLists[0]].index = t.ControlRow1;
        model_[names::kRowControlLists[1]].index = t.ControlRow2;
        return;
    }
    model_.frontPanel = QLatin1String(names::kControllerModesPage);
    model_[names::kControllerList].index = t.TypeController;
    const bool automatic = t.TypeController == kAutoController;
    if (automatic)
        model_[names::kControllerChangeList].index = t.PerController;
    setRowsShown({names::kControllerChangeCaption, names::kControllerChangeList, names::kChangeAddressPanel},
                 automatic);
    const auto entry = [&t](int index) -> const Componente_Termostato* {
        return std::size_t(index) < t.Buttons_Interno.size() ? &t.Buttons_Interno[std::size_t(index)] : nullptr;
    };
    const auto loadPair = [this, &entry](int index, const char* sending, const char* status) {
        const Componente_Termostato* button = entry(index);
        reloadAddress(sending, button ? button->DA : 0);
        reloadAddress(status, button ? button->DN : 0);
    };
    loadPair(kHeatEntry, names::kHeatSendingEdit, names::kHeatStatusEdit);
    loadPair(kCoolEntry, names::kCoolSendingEdit, names::kCoolStatusEdit);
    loadPair(kAutoEntry, names::kAutoSendingEdit, names::kAutoStatusEdit);
}

void ThermostatEditorController::fillLimitList()
{
    const ObjetoTermostato& t = *edited();
    if (t.Interno) {
        fillList(names::kLimitKindList, {"Ningún límite", "Consigna relativa", "Límites absolutos", "Ambos"});
        model_[names::kLimitKindList].index =
            t.LimitEnabled >= 0 && t.LimitEnabled <= 3 ? t.LimitEnabled : -1;
    } else {
        // An external thermostat knows no relative setpoint: any limit shows as the absolute one.
        fillList(names::kLimitKindList, {"Ningún límite", "Límites absolutos"});
        model_[names::kLimitKindList].index = t.LimitEnabled == kLimitNone ? 0 : 1;
    }
}

void ThermostatEditorController::buildLimitsPage()
{
    const ObjetoTermostato& t = *edited();
    model_.frontPanel = QLatin1String(names::kLimitsPage);
    caption(names::kLimitKindCaption, "Límites de consigna");
    caption(names::kPlaceboCaption, "Mostrar consigna limitada");
    caption(names::kRelativeTitle, "Consigna relativa");
    caption(names::kAbsoluteTitle, "Límites absolutos");
    caption(names::kDeviationCaption, "Desviación permitida");
    caption(names::kMinimumCaption, "Temperatura mínima");
    caption(names::kMaximumCaption, "Temperatura máxima");
    caption(names::kReferenceCaption, "Cambio de referencia");
    caption(names::kPidEntry, "Regulador PID");
    fillLimitList();
    fillList(names::kPlaceboList, {"Sí", "No"});
    model_.show(QLatin1String(names::kLimitKindList));
    model_[names::kPlaceboList].index = t.Placebo;
    reload(QLatin1String(names::kDeviationEdit), decimalText(t.TempDesv));
    reload(QLatin1String(names::kMinimumEdit), decimalText(t.TempMin));
    reload(QLatin1String(names::kMaximumEdit), decimalText(t.TempMax));
    placeLimitPanels(model_.index(QLatin1String(names::kLimitKindList)));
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
    ThermostatControl& relativePanel = model_[names::kRelativePanel];
    relativePanel.visible = relative;
    relativePanel.top = relative ? kLimitPanelTop : -1;
    ThermostatControl& absolutePanel = model_[names::kAbsolutePanel];
    absolutePanel.visible = absolute;
    absolutePanel.top = !absolute ? -1 : relative ? kLimitPanelLowerTop : kLimitPanelTop;
    setRowsShown({names::kPlaceboCaption, names::kPlaceboList}, relative || absolute);
}

void ThermostatEditorController::buildPidPage()
{
    const ObjetoTermostato& t = *edited();
    model_.frontPanel = QLatin1String(names::kPidPage);
    caption(names::kOutputsTitle, "Objetos de comunicación");
    caption(names::kParametersTitle, "Parámetros del regulador PID");
    caption(names::kKpCaption, "Constante proporcional (Kp)");
    caption(names::kKiCaption, "Constante integral (Ki)");
    caption(names::kPeriodCaption, "Periodo (T)");
    caption(names::kCalibrationCaption, "Calibración");
    model_[names::kPresetCaption].text = QStringLiteral("Presets");
    QStringList presets;
    for (const PidPreset& preset : PidPresets::all())
        presets << tr8(preset.caption);
    model_[names::kPresetList].items = presets;
    model_[names::kPresetList].index = t.Preset >= 0 && t.Preset < int(presets.size()) ? t.Preset : -1;
}

void ThermostatEditorController::buildSensorPage()
{
    model_.frontPanel = QLatin1String(names::kSensorPage);
}

// --- choices ---

void ThermostatEditorController::choose(const QString& list, int index)
{
    ObjetoTermostato* t = edited();
    ThermostatControl& control = model_[list];
    if (!t || index < 0 || index >= int(control.items.size()) || !control.enabled)
        return;
    control.index = index;
    if (list == QLatin1String(names::kTypeList)) {
        chooseType(index);
    } else if (list == QLatin1String(names::kInfoPanelList)) {
        if (assign(state_.statusBarMode, index) && onStatusBarModeChanged)
            onStatusBarModeChanged();
    } else if (list == QLatin1String(names::kChronosList)) {
        assign(state_.enableChronos, index);
    } else if (list == QLatin1String(names::kLockList)) {
        assign(t->LockEnabled, index);
        buildGeneralPage();
    } else if (list == QLatin1String(names::kControllerList)) {
        assign(t->TypeController, index);
        buildModesPage();
    } else if (list == QLatin1String(names::kControllerChangeList)) {
        assign(t->PerController, index);
        buildModesPage();
    } else if (list == QLatin1String(names::kRowControlLists[0]) ||
               list == QLatin1String(names::kRowControlLists[1])) {
        chooseRowControl(list == QLatin1String(names::kRowControlLists[0]) ? 1 : 2, index);
    } else if (list == QLatin1String(names::kLimitKindList)) {
        chooseLimitKind(index);
    } else if (list == QLatin1String(names::kPlaceboList)) {
        assign(t->Placebo, index);
    } else if (list == QLatin1String(names::kPresetList)) {
        choosePreset(index);
    } else if (list == QLatin1String(names::kProbeEnabledList) ||
               list == QLatin1String(names::kShownProbeList)) {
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
    load(QLatin1String(names::kKpEdit), QString::number(kp));
    load(QLatin1String(names::kKiEdit), QString::number(ki));
    load(QLatin1String(names::kPeriodEdit), QString::number(period));
    assign(t.Kp, kp);
    assign(t.Ki, ki);
    assign(t.T, period);
    // The choice stays chosen: writing its values is not typing them by hand.
    assign(t.Preset, index);
    model_[names::kPresetList].index = index;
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
    if (model_.index(QLatin1String(names::kProbeEnabledList)) != 0) {
        model_.show(QLatin1String(names::kProbePanel));
        return;
    }
    model_.show(QLatin1String(names::kProbePanel), false);
    // Without a probe its settings go back to none; the closing copy stores them.
    put(QLatin1String(names::kProbeAddressEdit), GroupAddressEntry::emptyText());
    moveWeight(0);
    model_[names::kShownProbeList].index = 0;
    updateMarks();
}

void ThermostatEditorController::moveWeight(int position)
{
    const int p = std::clamp(position, 0, kWeightMax);
    model_[names::kWeightBar].index = p;
    model_[names::kWeightValue].text = QString::asprintf("%0.1f", p / 100.0);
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
    else if (control == QLatin1String(names::kButtonValueEdit))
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
    if (edit == QLatin1String(names::kLockAddressEdit))
        return &t->DLock;
    if (edit == QLatin1String(names::kHeatSendingEdit))
        return entry(kHeatEntry, true);
    if (edit == QLatin1String(names::kHeatStatusEdit))
        return entry(kHeatEntry, false);
    if (edit == QLatin1String(names::kCoolSendingEdit))
        return entry(kCoolEntry, true);
    if (edit == QLatin1String(names::kCoolStatusEdit))
        return entry(kCoolEntry, false);
    if (edit == QLatin1String(names::kAutoSendingEdit))
        return entry(kAutoEntry, true);
    if (edit == QLatin1String(names::kAutoStatusEdit))
        return entry(kAutoEntry, false);
    if (edit == QLatin1String(names::kHeatPwmEdit))
        return &t->CalorON;
    if (edit == QLatin1String(names::kCoolPwmEdit))
        return &t->FrioON;
    if (edit == QLatin1String(names::kHeatContinuousEdit))
        return &t->PWMC;
    if (edit == QLatin1String(names::kCoolContinuousEdit))
        return &t->PWMF;
    if (edit == QLatin1String(names::kReferenceEdit))
        return &t->DRef;
    if (edit == QLatin1String(names::kCalibrationEdit))
        return &t->Desv;
    return nullptr;  // the row edits store through the selected button; the probe only when closing
}

void ThermostatEditorController::storeAddress(const QString& edit, int address)
{
    if (edit == QLatin1String(names::kButtonSendingEdit) || edit == QLatin1String(names::kButtonStatusEdit)) {
        ObjetoTermostato& t = *edited();
        if (selectedSlot_ >= 0 &&
            ThermostatButtonRows::setAddress(t, selectedSlot_,
                                             edit == QLatin1String(names::kButtonSendingEdit), address))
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
    int& field = edit == QLatin1String(names::kKpEdit)   ? t.Kp
                 : edit == QLatin1String(names::kKiEdit) ? t.Ki
                                                         : t.T;
    assign(field, *value);
    // A value typed by hand is the user's own: "Personalizado".
    assign(t.Preset, 0);
    model_[names::kPresetList].index = 0;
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
    const std::pair<const char*, double*> limits[] = {{names::kDeviationEdit, &t.TempDesv},
                                                      {names::kMinimumEdit, &t.TempMin},
                                                      {names::kMaximumEdit, &t.TempMax}};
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
    put(QLatin1String(names::kButtonValueEdit), kept);
    ObjetoTermostato& t = *edited();
    if (kept.isEmpty() || selectedSlot_ < 0 || std::size_t(selectedSlot_) >= t.Buttons.size())
        return kept;
    assign(t.Buttons[std::size_t(selectedSlot_)].Value, kept.toInt());
    return kept;
}

// --- buttons ---

void ThermostatEditorController::hideButtonPanels()
{
    model_.show(QLatin1String(names::kButtonPanel), false);
    model_.show(QLatin1String(names::kIconPicker), false);
}

void ThermostatEditorController::showIconPicker()
{
    model_.show(QLatin1String(names::kIconPicker));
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
    model_.show(QLatin1String(names::kButtonPanel));
    // Showing a button's addresses stores nothing: only typing does.
    const Componente_Termostato& button = t.Buttons[std::size_t(slot)];
    loadAddress(names::kButtonSendingEdit, button.DA);
    loadAddress(names::kButtonStatusEdit, button.DN);
    const bool byteRow = ThermostatButtonRows::isByteRow(t, slot);
    setRowsShown({names::kButtonValueEdit, names::kButtonValueCaption}, byteRow);
    if (byteRow)
        load(QLatin1String(names::kButtonValueEdit), QString::number(button.Value));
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
    if (edit == QLatin1String(names::kDeviationEdit))
        return *value < 0 ? std::optional<QString>(tr8("no puede ser negativa")) : std::nullopt;
    // The other bound as its field shows it, or as stored while that text is no number.
    if (edit == QLatin1String(names::kMinimumEdit)) {
        const double maximum = limitValue(QLatin1String(names::kMaximumEdit)).value_or(t.TempMax);
        return *value > maximum ? std::optional<QString>(tr8("es mayor que la temperatura máxima")) : std::nullopt;
    }
    const double minimum = limitValue(QLatin1String(names::kMinimumEdit)).value_or(t.TempMin);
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
    if (edit == QLatin1String(names::kButtonSendingEdit) || edit == QLatin1String(names::kButtonStatusEdit)) {
        if (selectedSlot_ < 0 || std::size_t(selectedSlot_) >= t.Buttons.size())
            return GroupAddressEntry::emptyText();
        const Componente_Termostato& button = t.Buttons[std::size_t(selectedSlot_)];
        return GroupAddressEntry::text(edit == QLatin1String(names::kButtonSendingEdit) ? button.DA
                                                                                        : button.DN);
    }
    if (edit == QLatin1String(names::kProbeAddressEdit))
        return GroupAddressEntry::text(t.SensorDir);
    if (int* setting = addressSetting(edit))
        return GroupAddressEntry::text(*setting);
    if (edit == QLatin1String(names::kKpEdit))
        return QString::number(t.Kp);
    if (edit == QLatin1String(names::kKiEdit))
        return QString::number(t.Ki);
    if (edit == QLatin1String(names::kPeriodEdit))
        return QString::number(t.T);
    if (edit == QLatin1String(names::kDeviationEdit))
        return decimalText(t.TempDesv);
    if (edit == QLatin1String(names::kMinimumEdit))
        return decimalText(t.TempMin);
    if (edit == QLatin1String(names::kMaximumEdit))
        return decimalText(t.TempMax);
    return model_.text(edit);
}

void ThermostatEditorController::goToField(const QString& edit)
{
    for (const FieldName& field : kFieldNames)
        if (edit == QLatin1String(field.edit) && model_.visible(latin(names::kPageEntries[field.page])))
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

RuleOutcome ThermostatEditorController::close()
{
    if (!edited())
        return RuleOutcome::unchanged();
    const QStringList refused = refusedFields();
    if (!refused.isEmpty()) {
        marked_.insert(refused.begin(), refused.end());
        updateMarks();
        QStringList lines;
        for (const QString& edit : refused)
            lines << QStringLiteral("• ") + fieldName(edit) + QStringLiteral(": ") + *refusal(edit);
        return RuleOutcome::refusal(tr8("Estos campos no tienen un valor válido y no se han guardado:") +
                                        QStringLiteral("\n") + lines.join(u'\n') + QStringLiteral("\n\n") +
                                        tr8("Corríjalos o descarte lo escrito en ellos."),
                                    refused);
    }
    const int before = modifications_;
    if (fullCase_)
        copyFullCase();
    else
        copyLimitedCase();
    return modifications_ != before ? RuleOutcome::done() : RuleOutcome::unchanged();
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
    copyAddress(names::kReferenceEdit, t.DRef);
    const int limitIndex = model_.index(QLatin1String(names::kLimitKindList));
    if (limitIndex >= 0)
        assign(t.LimitEnabled, limitKindOf(limitIndex));
    if (model_.index(QLatin1String(names::kPlaceboList)) >= 0)
        assign(t.Placebo, model_.index(QLatin1String(names::kPlaceboList)));
    copyDecimal(names::kDeviationEdit, t.TempDesv);
    copyDecimal(names::kMinimumEdit, t.TempMin);
    copyDecimal(names::kMaximumEdit, t.TempMax);
    if (model_.index(names::kRowControlLists[0]) >= 0)
        assign(t.ControlRow1, model_.index(names::kRowControlLists[0]));
    if (model_.index(names::kRowControlLists[1]) >= 0)
        assign(t.ControlRow2, model_.index(names::kRowControlLists[1]));
}

void ThermostatEditorController::copyFullCase()
{
    ObjetoTermostato& t = *edited();
    // The probe settings live in the controls until now.
    if (model_.index(QLatin1String(names::kProbeEnabledList)) >= 0)
        assign(t.SensorEnabled, model_.index(QLatin1String(names::kProbeEnabledList)));
    copyAddress(names::kProbeAddressEdit, t.SensorDir);
    assign(t.SensorWeight, model_.index(QLatin1String(names::kWeightBar)));
    if (model_.index(QLatin1String(names::kShownProbeList)) >= 0)
        assign(t.ShowSonda, model_.index(QLatin1String(names::kShownProbeList)));
    copyAddress(names::kHeatPwmEdit, t.CalorON);
    copyAddress(names::kCoolPwmEdit, t.FrioON);
    copyAddress(names::kHeatContinuousEdit, t.PWMC);
    copyAddress(names::kCoolContinuousEdit, t.PWMF);
    copyWhole(names::kKpEdit, t.Kp);
    copyWhole(names::kKiEdit, t.Ki);
    copyWhole(names::kPeriodEdit, t.T);
    copyAddress(names::kCalibrationEdit, t.Desv);
    copyLimitedCase();
}
