#include "functions/ThermostatEditorController.h"

#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/ObjetoTermostato.h"
#include "core/PictureLoader.h"
#include "core/ProjectState.h"
#include "functions/PidPresets.h"
#include "functions/ThermostatButtonRows.h"
#include "functions/ThermostatFields.h"
#include "functions/ThermostatIcons.h"
#include "functions/ThermostatRowPainter.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

using F = ThermostatField;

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

QString tr8(const char* spanish)
{
    return translate(QString::fromUtf8(spanish));
}

void caption(ThermostatCaptionView& view, const char* spanish)
{
    view.text = tr8(spanish);
}

void caption(ThermostatPageEntryView& view, const char* spanish)
{
    view.text = tr8(spanish);
}

void fillList(ThermostatListView& list, std::initializer_list<const char*> spanishItems)
{
    QStringList items;
    for (const char* item : spanishItems)
        items << tr8(item);
    list.items = items;
}

// Shows or hides every control given.
template <class... Views>
void setShown(bool visible, Views&... views)
{
    ((views.visible = visible), ...);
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

void ThermostatEditorController::load(ThermostatField field, const QString& text)
{
    view_.edit(field).text = text;
    loaded_[field] = text;
}

void ThermostatEditorController::reload(ThermostatField field, const QString& text)
{
    // A page build shows the stored value again, except over a text the user
    // typed and that was refused: that text stays until it is corrected or
    // discarded, and closing still names it.
    if (changedSinceLoaded(field) && refusal(field))
        return;
    load(field, text);
}

void ThermostatEditorController::reloadAddress(ThermostatField field, int address)
{
    reload(field, GroupAddressEntry::text(address));
}

void ThermostatEditorController::put(ThermostatField field, const QString& text)
{
    view_.edit(field).text = text;
}

void ThermostatEditorController::loadAddress(ThermostatField field, int address)
{
    load(field, GroupAddressEntry::text(address));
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
    ThermostatEditorView::PageList& pages = view_.pages;
    caption(pages.entries[PageGeneral], "General");
    caption(pages.entries[PageModes], "Configuración de modos");
    caption(pages.entries[PageLimits], "Límites");
    caption(pages.entries[PagePid], "Regulador PID");
    caption(pages.entries[PageSensor], "Sensor de temperatura");
    caption(view_.sensor.calibrationCaption, "Calibración");

    rowBackground_ = PictureLoader::load(appDir() + QStringLiteral("/Resources/row.bmp"));
    pickedIcon_ = -1;
    selectedSlot_ = -1;
    currentPage_ = PageGeneral;
    // Nothing typed in an earlier opening is an entry of this one: the page
    // builds below show what this thermostat holds in every field.
    for (const ThermostatFieldEntry& field : ThermostatFields::all())
        if (field.checked)
            loaded_[field.field] = view_.edit(field.field).text;
    marked_.clear();
    updateMarks();
    fullCase_ = editor_.statusBarThermostat || state_.lumiqProject == 0;

    if (t->Interno && !editor_.statusBarThermostat)
        showInternalThermostatNote();
    else
        showThermostatPage();

    view_.general.type.enabled = !fullCase_;
    // The limited case shows and copies only its own controls; the others are
    // loaded as well so that they never hold another thermostat's values.
    loadLimitedCaseControls();
    loadFullCaseControls();
    return true;
}

void ThermostatEditorController::loadLimitedCaseControls()
{
    const ObjetoTermostato& t = *edited();
    loadAddress(F::Reference, t.DRef);
    loadAddress(F::LockAddress, t.DLock);
    fillLimitList();
    view_.limits.placebo.index = t.Placebo;
    load(F::Deviation, decimalText(t.TempDesv));
    load(F::Minimum, decimalText(t.TempMin));
    load(F::Maximum, decimalText(t.TempMax));
    view_.modes.rows[0].control.index = t.ControlRow1;
    view_.modes.rows[1].control.index = t.ControlRow2;
}

void ThermostatEditorController::loadFullCaseControls()
{
    const ObjetoTermostato& t = *edited();
    loadAddress(F::HeatPwm, t.CalorON);
    loadAddress(F::CoolPwm, t.FrioON);
    loadAddress(F::HeatContinuous, t.PWMC);
    loadAddress(F::CoolContinuous, t.PWMF);
    load(F::Kp, QString::number(t.Kp));
    load(F::Ki, QString::number(t.Ki));
    load(F::Period, QString::number(t.T));
    loadAddress(F::Calibration, t.Desv);
    loadSensorControls();
}

void ThermostatEditorController::loadSensorControls()
{
    const ObjetoTermostato& t = *edited();
    ThermostatEditorView::Sensor& s = view_.sensor;
    fillList(s.probeEnabled, {"No", "Sí"});
    s.probeEnabled.index = t.SensorEnabled;
    loadAddress(F::ProbeAddress, t.SensorDir);
    moveWeight(t.SensorWeight);
    s.probePanel.visible = t.SensorEnabled != 0;
    caption(s.internalTitle, "Sensor de temperatura interno");
    caption(s.externalTitle, "Sensor de temperatura externo");
    caption(s.probeEnabledCaption, "Habilitar sonda externa");
    caption(s.probeAddressCaption, "Dirección sonda externa");
    caption(s.weightCaption, "Peso de la medida externa");
    caption(s.shownProbeCaption, "Mostrar temperatura");
    fillList(s.shownProbe, {"Sonda interna", "Sonda externa", "Medida ponderada"});
    s.shownProbe.index = t.ShowSonda;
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
    for (ThermostatPageEntryView& entry : view_.pages.entries)
        entry.highlighted = false;
}

void ThermostatEditorController::showThermostatPage()
{
    auto& entries = view_.pages.entries;
    resetPageLabels();
    view_.pages.internalNote.visible = false;
    setShown(true, entries[PageModes], entries[PageLimits], entries[PagePid]);
    entries[std::size_t(currentPage_)].highlighted = true;
    buildPage(currentPage_);
    // Only the panel's own thermostat has a controller and a sensor.
    setShown(internal(), entries[PagePid], entries[PageSensor], view_.sensor.calibrationCaption,
             view_.sensor.calibration);
}

void ThermostatEditorController::showInternalThermostatNote()
{
    auto& entries = view_.pages.entries;
    ThermostatEditorView::General& g = view_.general;
    resetPageLabels();
    entries[PageGeneral].highlighted = true;
    buildGeneralPage();
    setShown(false, entries[PageModes], entries[PageLimits], entries[PagePid], entries[PageSensor],
             g.infoPanelCaption, g.infoPanel, g.chronosCaption, g.chronos, g.lockCaption, g.lock,
             g.lockAddress, view_.sensor.calibrationCaption, view_.sensor.calibration);
    caption(
        view_.pages.internalNote,
        "Acceda a la configuración del termostato interno desde la parte inferior de la ventana de edición");
    view_.pages.internalNote.visible = true;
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
    ThermostatEditorView::General& g = view_.general;
    caption(g.typeCaption, "Tipo de termostato");
    caption(g.infoPanelCaption, "Información en el panel inferior");
    caption(g.chronosCaption, "Habilitar cronotermostatos");
    caption(g.lockCaption, "Función de bloqueo/desbloqueo");
    fillList(g.type, {"Interno", "Externo"});
    fillList(g.infoPanel, {"Sólo el reloj", "Sólo el termostato", "Reloj y termostato"});
    fillList(g.chronos, {"Sí", "No"});
    fillList(g.lock, {"Habilitada", "Deshabilitada"});
    view_.front = ThermostatEditorView::Panel::General;

    const bool own = t.Interno;
    setShown(own, g.infoPanelCaption, g.infoPanel, g.chronosCaption, g.chronos, g.lockCaption, g.lock,
             view_.sensor.calibrationCaption, view_.sensor.calibration);
    g.type.index = own ? 0 : 1;
    if (!own) {
        g.lockAddress.visible = false;
        return;
    }
    g.infoPanel.index = state_.statusBarMode;
    g.chronos.index = state_.enableChronos;
    g.lock.index = t.LockEnabled;
    const bool lockInUse = t.LockEnabled == 0;
    g.lockAddress.visible = lockInUse;
    if (lockInUse)
        reloadAddress(F::LockAddress, t.DLock);
}

void ThermostatEditorController::buildModesPage()
{
    const ObjetoTermostato& t = *edited();
    ThermostatEditorView::Modes& m = view_.modes;
    ThermostatEditorView::ControllerModes& c = view_.controllerModes;
    for (std::size_t row = 0; row < m.rows.size(); ++row) {
        m.rows[row].title.text = tr8("Fila") + QStringLiteral(" %1").arg(row + 1);
        caption(m.rows[row].controlCaption, "Tipo de control");
        caption(m.rows[row].buttonsCaption, "Configuración de los botones");
    }
    caption(m.buttonPanelTitle, "configuración");
    caption(m.deleteButton, "Eliminar");
    caption(m.valueCaption, "Valor a enviar (1 byte)");
    caption(m.iconPickerTitle, "Selección de icono");
    caption(m.addButton, "Añadir nuevo botón");
    caption(c.controllerCaption, "Tipo de controlador habilitado");
    caption(c.changeCaption, "Cambio de controlador");
    caption(c.addressTitle, "Objetos de comunicación para el cambio de controlador");
    caption(c.heatCaption, "Calor");
    caption(c.coolCaption, "Frío");
    caption(c.autoCaption, "Auto");
    for (ThermostatEditorView::ButtonRow& row : m.rows)
        fillList(row.control, {"Binario", "Byte"});
    fillList(c.controller, {"Modo calor", "Modo frío", "Modo auto"});
    fillList(c.change, {"Manual y bus", "Sólo bus"});

    if (!t.Interno) {
        view_.front = ThermostatEditorView::Panel::Modes;
        hideButtonPanels();
        m.rows[0].control.index = t.ControlRow1;
        m.rows[1].control.index = t.ControlRow2;
        return;
    }
    view_.front = ThermostatEditorView::Panel::ControllerModes;
    c.controller.index = t.TypeController;
    const bool automatic = t.TypeController == kAutoController;
    if (automatic)
        c.change.index = t.PerController;
    setShown(automatic, c.changeCaption, c.change, c.addressPanel);
    const auto entry = [&t](int index) -> const Componente_Termostato* {
        return std::size_t(index) < t.Buttons_Interno.size() ? &t.Buttons_Interno[std::size_t(index)] : nullptr;
    };
    const auto loadPair = [this, &entry](int index, ThermostatField sending, ThermostatField status) {
        const Componente_Termostato* button = entry(index);
        reloadAddress(sending, button ? button->DA : 0);
        reloadAddress(status, button ? button->DN : 0);
    };
    loadPair(kHeatEntry, F::HeatSending, F::HeatStatus);
    loadPair(kCoolEntry, F::CoolSending, F::CoolStatus);
    loadPair(kAutoEntry, F::AutoSending, F::AutoStatus);
}

void ThermostatEditorController::fillLimitList()
{
    const ObjetoTermostato& t = *edited();
    ThermostatListView& kind = view_.limits.kind;
    if (t.Interno) {
        fillList(kind, {"Ningún límite", "Consigna relativa", "Límites absolutos", "Ambos"});
        kind.index = t.LimitEnabled >= 0 && t.LimitEnabled <= 3 ? t.LimitEnabled : -1;
    } else {
        // An external thermostat knows no relative setpoint: any limit shows as the absolute one.
        fillList(kind, {"Ningún límite", "Límites absolutos"});
        kind.index = t.LimitEnabled == kLimitNone ? 0 : 1;
    }
}

void ThermostatEditorController::buildLimitsPage()
{
    const ObjetoTermostato& t = *edited();
    ThermostatEditorView::Limits& l = view_.limits;
    view_.front = ThermostatEditorView::Panel::Limits;
    caption(l.kindCaption, "Límites de consigna");
    caption(l.placeboCaption, "Mostrar consigna limitada");
    caption(l.relativeTitle, "Consigna relativa");
    caption(l.absoluteTitle, "Límites absolutos");
    caption(l.deviationCaption, "Desviación permitida");
    caption(l.minimumCaption, "Temperatura mínima");
    caption(l.maximumCaption, "Temperatura máxima");
    caption(l.referenceCaption, "Cambio de referencia");
    caption(view_.pages.entries[PagePid], "Regulador PID");
    fillLimitList();
    fillList(l.placebo, {"Sí", "No"});
    l.kind.visible = true;
    l.placebo.index = t.Placebo;
    reload(F::Deviation, decimalText(t.TempDesv));
    reload(F::Minimum, decimalText(t.TempMin));
    reload(F::Maximum, decimalText(t.TempMax));
    placeLimitPanels(l.kind.index);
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
    ThermostatEditorView::Limits& l = view_.limits;
    l.relativePanel.visible = relative;
    l.relativePanel.top = relative ? kLimitPanelTop : -1;
    l.absolutePanel.visible = absolute;
    l.absolutePanel.top = !absolute ? -1 : relative ? kLimitPanelLowerTop : kLimitPanelTop;
    setShown(relative || absolute, l.placeboCaption, l.placebo);
}

void ThermostatEditorController::buildPidPage()
{
    const ObjetoTermostato& t = *edited();
    ThermostatEditorView::Pid& p = view_.pid;
    view_.front = ThermostatEditorView::Panel::Pid;
    caption(p.outputsTitle, "Objetos de comunicación");
    caption(p.parametersTitle, "Parámetros del regulador PID");
    caption(p.kpCaption, "Constante proporcional (Kp)");
    caption(p.kiCaption, "Constante integral (Ki)");
    caption(p.periodCaption, "Periodo (T)");
    caption(view_.sensor.calibrationCaption, "Calibración");
    p.presetCaption.text = QStringLiteral("Presets");
    QStringList presets;
    for (const PidPreset& preset : PidPresets::all())
        presets << tr8(preset.caption);
    p.preset.items = presets;
    p.preset.index = t.Preset >= 0 && t.Preset < int(presets.size()) ? t.Preset : -1;
}

void ThermostatEditorController::buildSensorPage()
{
    view_.front = ThermostatEditorView::Panel::Sensor;
}

// --- choices ---

void ThermostatEditorController::choose(ThermostatChoice choice, int index)
{
    ObjetoTermostato* t = edited();
    ThermostatListView& list = view_.list(choice);
    if (!t || index < 0 || index >= int(list.items.size()) || !list.enabled)
        return;
    list.index = index;
    switch (choice) {
        case ThermostatChoice::Type:
            chooseType(index);
            break;
        case ThermostatChoice::InfoPanel:
            if (assign(state_.statusBarMode, index) && onStatusBarModeChanged)
                onStatusBarModeChanged();
            break;
        case ThermostatChoice::Chronos:
            assign(state_.enableChronos, index);
            break;
        case ThermostatChoice::Lock:
            assign(t->LockEnabled, index);
            buildGeneralPage();
            break;
        case ThermostatChoice::Controller:
            assign(t->TypeController, index);
            buildModesPage();
            break;
        case ThermostatChoice::ControllerChange:
            assign(t->PerController, index);
            buildModesPage();
            break;
        case ThermostatChoice::Row1Control:
            chooseRowControl(1, index);
            break;
        case ThermostatChoice::Row2Control:
            chooseRowControl(2, index);
            break;
        case ThermostatChoice::LimitKind:
            chooseLimitKind(index);
            break;
        case ThermostatChoice::Placebo:
            assign(t->Placebo, index);
            break;
        case ThermostatChoice::Preset:
            choosePreset(index);
            break;
        case ThermostatChoice::ProbeEnabled:
        case ThermostatChoice::ShownProbe:
            updateProbePanel();
            break;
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
    load(F::Kp, QString::number(kp));
    load(F::Ki, QString::number(ki));
    load(F::Period, QString::number(period));
    assign(t.Kp, kp);
    assign(t.Ki, ki);
    assign(t.T, period);
    // The choice stays chosen: writing its values is not typing them by hand.
    assign(t.Preset, index);
    view_.pid.preset.index = index;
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
    ThermostatEditorView::Sensor& s = view_.sensor;
    if (s.probeEnabled.index != 0) {
        s.probePanel.visible = true;
        return;
    }
    s.probePanel.visible = false;
    // Without a probe its settings go back to none; the closing copy stores them.
    put(F::ProbeAddress, GroupAddressEntry::emptyText());
    moveWeight(0);
    s.shownProbe.index = 0;
    updateMarks();
}

void ThermostatEditorController::moveWeight(int position)
{
    const int p = std::clamp(position, 0, kWeightMax);
    view_.sensor.weight = p;
    view_.sensor.weightValue.text = QString::asprintf("%0.1f", p / 100.0);
}

void ThermostatEditorController::chooseName(ThermostatField field, int item)
{
    if (!edited() || !ThermostatFields::address(field) || item < 0 ||
        std::size_t(item) >= state_.importedGroupAddresses.size())
        return;
    editText(field, GroupAddressEntry::text(state_.importedGroupAddresses[std::size_t(item)].address));
    // A name chosen from the list counts as a change even when the address stays.
    markModified();
}

// --- typing ---

QString ThermostatEditorController::editText(ThermostatField field, const QString& text)
{
    if (!edited())
        return text;
    QString kept;
    if (ThermostatFields::address(field))
        kept = editAddress(field, text);
    else if (ThermostatFields::isPidParameter(field))
        kept = editPidParameter(field, text);
    else if (ThermostatFields::isLimit(field))
        kept = editLimit(field, text);
    else
        kept = editValue(text);
    updateMarks();
    return kept;
}

QString ThermostatEditorController::editAddress(ThermostatField field, const QString& text)
{
    const QString kept = GroupAddressEntry::check(text).text;
    put(field, kept);
    if (const AddressReading reading = GroupAddressEntry::read(kept, ThermostatFields::caption(field));
        reading.ok())
        storeAddress(field, *reading.address);
    return kept;
}

int* ThermostatEditorController::addressSetting(ThermostatField field) const
{
    ObjetoTermostato* t = edited();
    const auto entry = [t](int index, bool sending) -> int* {
        if (std::size_t(index) >= t->Buttons_Interno.size())
            return nullptr;
        Componente_Termostato& button = t->Buttons_Interno[std::size_t(index)];
        return sending ? &button.DA : &button.DN;
    };
    switch (field) {
        case F::LockAddress:
            return &t->DLock;
        case F::HeatSending:
            return entry(kHeatEntry, true);
        case F::HeatStatus:
            return entry(kHeatEntry, false);
        case F::CoolSending:
            return entry(kCoolEntry, true);
        case F::CoolStatus:
            return entry(kCoolEntry, false);
        case F::AutoSending:
            return entry(kAutoEntry, true);
        case F::AutoStatus:
            return entry(kAutoEntry, false);
        case F::HeatPwm:
            return &t->CalorON;
        case F::CoolPwm:
            return &t->FrioON;
        case F::HeatContinuous:
            return &t->PWMC;
        case F::CoolContinuous:
            return &t->PWMF;
        case F::Reference:
            return &t->DRef;
        case F::Calibration:
            return &t->Desv;
        default:
            return nullptr;  // the row edits store through the selected button; the probe only when closing
    }
}

void ThermostatEditorController::storeAddress(ThermostatField field, int address)
{
    if (field == F::ButtonSending || field == F::ButtonStatus) {
        ObjetoTermostato& t = *edited();
        if (selectedSlot_ >= 0 &&
            ThermostatButtonRows::setAddress(t, selectedSlot_, field == F::ButtonSending, address))
            markModified();
        return;
    }
    if (int* setting = addressSetting(field))
        assign(*setting, address);
}

QString ThermostatEditorController::editPidParameter(ThermostatField field, const QString& text)
{
    put(field, text);
    const std::optional<int> value = readWhole(text);
    if (!value)
        return text;  // not stored; closing names it
    ObjetoTermostato& t = *edited();
    int& setting = field == F::Kp ? t.Kp : field == F::Ki ? t.Ki : t.T;
    assign(setting, *value);
    // A value typed by hand is the user's own: "Personalizado".
    assign(t.Preset, 0);
    view_.pid.preset.index = 0;
    return text;
}

QString ThermostatEditorController::editLimit(ThermostatField field, const QString& text)
{
    put(field, text);
    storeLimits();
    return text;
}

void ThermostatEditorController::storeLimits()
{
    // A bound becomes valid also when the other one changes: all three are looked at.
    ObjetoTermostato& t = *edited();
    const std::pair<ThermostatField, double*> limits[] = {
        {F::Deviation, &t.TempDesv}, {F::Minimum, &t.TempMin}, {F::Maximum, &t.TempMax}};
    for (const auto& [field, setting] : limits) {
        if (refusal(field) || !changedSinceLoaded(field))
            continue;
        if (const std::optional<double> value = readDecimal(view_.edit(field).text))
            assign(*setting, *value);
    }
}

QString ThermostatEditorController::editValue(const QString& text)
{
    const QString kept = ThermostatButtonRows::valueText(text);
    put(F::ButtonValue, kept);
    ObjetoTermostato& t = *edited();
    if (kept.isEmpty() || selectedSlot_ < 0 || std::size_t(selectedSlot_) >= t.Buttons.size())
        return kept;
    assign(t.Buttons[std::size_t(selectedSlot_)].Value, kept.toInt());
    return kept;
}

// --- buttons ---

void ThermostatEditorController::hideButtonPanels()
{
    view_.modes.buttonPanel.visible = false;
    view_.modes.iconPicker.visible = false;
}

void ThermostatEditorController::showIconPicker()
{
    view_.modes.iconPicker.visible = true;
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
    ThermostatEditorView::Modes& m = view_.modes;
    m.buttonPanel.visible = true;
    // Showing a button's addresses stores nothing: only typing does.
    const Componente_Termostato& button = t.Buttons[std::size_t(slot)];
    loadAddress(F::ButtonSending, button.DA);
    loadAddress(F::ButtonStatus, button.DN);
    const bool byteRow = ThermostatButtonRows::isByteRow(t, slot);
    setShown(byteRow, m.value, m.valueCaption);
    if (byteRow)
        load(F::ButtonValue, QString::number(button.Value));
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

bool ThermostatEditorController::changedSinceLoaded(ThermostatField field) const
{
    const auto it = loaded_.find(field);
    return it == loaded_.end() || it->second != view_.edit(field).text;
}

std::optional<double> ThermostatEditorController::limitValue(ThermostatField field) const
{
    return readDecimal(view_.edit(field).text);
}

std::optional<QString> ThermostatEditorController::refusal(ThermostatField field) const
{
    const QString text = view_.edit(field).text;
    if (ThermostatFields::address(field)) {
        if (GroupAddressEntry::read(text, ThermostatFields::caption(field)).ok())
            return std::nullopt;
        return tr8("no es una dirección de grupo completa (principal/intermedia/sub)");
    }
    if (ThermostatFields::isPidParameter(field)) {
        if (readWhole(text))
            return std::nullopt;
        return tr8("no es un número entero");
    }
    if (!ThermostatFields::isLimit(field))
        return std::nullopt;
    const std::optional<double> value = readDecimal(text);
    if (!value)
        return tr8("no es un número");
    const ObjetoTermostato& t = *edited();
    if (field == F::Deviation)
        return *value < 0 ? std::optional<QString>(tr8("no puede ser negativa")) : std::nullopt;
    // The other bound as its field shows it, or as stored while that text is no number.
    if (field == F::Minimum) {
        const double maximum = limitValue(F::Maximum).value_or(t.TempMax);
        return *value > maximum ? std::optional<QString>(tr8("es mayor que la temperatura máxima")) : std::nullopt;
    }
    const double minimum = limitValue(F::Minimum).value_or(t.TempMin);
    return *value < minimum ? std::optional<QString>(tr8("es menor que la temperatura mínima")) : std::nullopt;
}

std::vector<ThermostatField> ThermostatEditorController::refusedFields() const
{
    // A text as loaded holds what the thermostat holds, whatever it is: only
    // what the user changed can be refused.
    std::vector<ThermostatField> refused;
    for (const ThermostatFieldEntry& field : ThermostatFields::all())
        if (field.checked && changedSinceLoaded(field.field) && refusal(field.field))
            refused.push_back(field.field);
    return refused;
}

void ThermostatEditorController::updateMarks()
{
    for (auto it = marked_.begin(); it != marked_.end();) {
        if (changedSinceLoaded(*it) && refusal(*it))
            ++it;
        else
            it = marked_.erase(it);
    }
    for (const ThermostatFieldEntry& field : ThermostatFields::all())
        if (field.checked)
            view_.edit(field.field).refused = marked_.count(field.field) != 0;
}

QString ThermostatEditorController::storedText(ThermostatField field) const
{
    const ObjetoTermostato& t = *edited();
    if (field == F::ButtonSending || field == F::ButtonStatus) {
        if (selectedSlot_ < 0 || std::size_t(selectedSlot_) >= t.Buttons.size())
            return GroupAddressEntry::emptyText();
        const Componente_Termostato& button = t.Buttons[std::size_t(selectedSlot_)];
        return GroupAddressEntry::text(field == F::ButtonSending ? button.DA : button.DN);
    }
    if (field == F::ProbeAddress)
        return GroupAddressEntry::text(t.SensorDir);
    if (int* setting = addressSetting(field))
        return GroupAddressEntry::text(*setting);
    switch (field) {
        case F::Kp:
            return QString::number(t.Kp);
        case F::Ki:
            return QString::number(t.Ki);
        case F::Period:
            return QString::number(t.T);
        case F::Deviation:
            return decimalText(t.TempDesv);
        case F::Minimum:
            return decimalText(t.TempMin);
        case F::Maximum:
            return decimalText(t.TempMax);
        default:
            return view_.edit(field).text;
    }
}

void ThermostatEditorController::goToControl(const QString& control)
{
    for (const ThermostatFieldEntry& field : ThermostatFields::all())
        if (control == QLatin1String(field.edit) && view_.pages.entries[std::size_t(field.page)].visible)
            choosePage(field.page);
}

void ThermostatEditorController::discardRefusedFields()
{
    if (!edited())
        return;
    for (ThermostatField field : refusedFields())
        load(field, storedText(field));
    updateMarks();
}

RuleOutcome ThermostatEditorController::close()
{
    if (!edited())
        return RuleOutcome::unchanged();
    const std::vector<ThermostatField> refused = refusedFields();
    if (!refused.empty()) {
        marked_.insert(refused.begin(), refused.end());
        updateMarks();
        QStringList lines;
        QStringList controls;
        for (ThermostatField field : refused) {
            lines << QStringLiteral("• ") + ThermostatFields::caption(field) + QStringLiteral(": ") +
                         *refusal(field);
            controls << QLatin1String(ThermostatFields::objectName(field));
        }
        return RuleOutcome::refusal(tr8("Estos campos no tienen un valor válido y no se han guardado:") +
                                        QStringLiteral("\n") + lines.join(u'\n') + QStringLiteral("\n\n") +
                                        tr8("Corríjalos o descarte lo escrito en ellos."),
                                    controls);
    }
    const int before = modifications_;
    if (fullCase_)
        copyFullCase();
    else
        copyLimitedCase();
    return modifications_ != before ? RuleOutcome::done() : RuleOutcome::unchanged();
}

void ThermostatEditorController::copyAddress(ThermostatField field, int& setting)
{
    if (!changedSinceLoaded(field))
        return;
    const AddressReading reading =
        GroupAddressEntry::read(view_.edit(field).text, ThermostatFields::caption(field));
    if (reading.ok())
        assign(setting, *reading.address);
}

void ThermostatEditorController::copyWhole(ThermostatField field, int& setting)
{
    if (!changedSinceLoaded(field))
        return;
    if (const std::optional<int> value = readWhole(view_.edit(field).text))
        assign(setting, *value);
}

void ThermostatEditorController::copyDecimal(ThermostatField field, double& setting)
{
    if (!changedSinceLoaded(field))
        return;
    if (const std::optional<double> value = readDecimal(view_.edit(field).text))
        assign(setting, *value);
}

void ThermostatEditorController::copyLimitedCase()
{
    ObjetoTermostato& t = *edited();
    const ThermostatEditorView& v = view_;
    copyAddress(F::Reference, t.DRef);
    if (v.limits.kind.index >= 0)
        assign(t.LimitEnabled, limitKindOf(v.limits.kind.index));
    if (v.limits.placebo.index >= 0)
        assign(t.Placebo, v.limits.placebo.index);
    copyDecimal(F::Deviation, t.TempDesv);
    copyDecimal(F::Minimum, t.TempMin);
    copyDecimal(F::Maximum, t.TempMax);
    if (v.modes.rows[0].control.index >= 0)
        assign(t.ControlRow1, v.modes.rows[0].control.index);
    if (v.modes.rows[1].control.index >= 0)
        assign(t.ControlRow2, v.modes.rows[1].control.index);
}

void ThermostatEditorController::copyFullCase()
{
    ObjetoTermostato& t = *edited();
    const ThermostatEditorView::Sensor& s = view_.sensor;
    // The probe settings live in the controls until now.
    if (s.probeEnabled.index >= 0)
        assign(t.SensorEnabled, s.probeEnabled.index);
    copyAddress(F::ProbeAddress, t.SensorDir);
    assign(t.SensorWeight, s.weight);
    if (s.shownProbe.index >= 0)
        assign(t.ShowSonda, s.shownProbe.index);
    copyAddress(F::HeatPwm, t.CalorON);
    copyAddress(F::CoolPwm, t.FrioON);
    copyAddress(F::HeatContinuous, t.PWMC);
    copyAddress(F::CoolContinuous, t.PWMF);
    copyWhole(F::Kp, t.Kp);
    copyWhole(F::Ki, t.Ki);
    copyWhole(F::Period, t.T);
    copyAddress(F::Calibration, t.Desv);
    copyLimitedCase();
}
