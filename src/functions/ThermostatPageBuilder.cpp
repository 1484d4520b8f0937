/*
 * Fills the thermostat editor's view from the session's current thermostat. Captions and list
 * items come from Spanish literals passed through translate(), list choices and panel visibility
 * from the thermostat's stored fields, and field texts go through the field checks' load and
 * reload calls. showThermostatPage and showInternalThermostatNote handle a page change: each
 * clears the page highlights, builds one page, and then sets which entries and sensor controls
 * show, so their final visibility calls override what a builder set. Every builder dereferences
 * session_.thermostat(), so a thermostat must be open.
 */
#include "functions/ThermostatPageBuilder.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "core/ThermostatObject.h"
#include "functions/PidPresets.h"
#include "functions/ThermostatEditorSession.h"
#include "functions/ThermostatFieldChecks.h"
#include "functions/ThermostatFields.h"
#include "i18n/Translation.h"

#include <algorithm>

namespace {

using F = ThermostatField;
using enum ThermostatEditorView::Page;

// Values of the stored LimitEnabled field: 0 is no limit and 2 absolute limits, matching items 0
// and 2 of the internal limit list.
constexpr int kLimitNone = 0;
constexpr int kLimitAbsolute = 2;
// Vertical positions for the limit panels: the first shown panel goes at the upper top, and the
// absolute panel drops to the lower top when the relative panel is above it.
constexpr int kLimitPanelTop = 136;
constexpr int kLimitPanelLowerTop = 344;
// TypeController value of "Modo auto", item 2 of the controller list; only then are the
// controller-change controls shown.
constexpr int kAutoController = 2;
// Upper end of the weight bar; moveWeight clamps to 0..kWeightMax and shows the position divided
// by 100.
constexpr int kWeightMax = 100;

// Takes a UTF-8 Spanish literal and returns its text in the current language, so the accented
// sources survive the conversion to QString.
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

// Replaces the list's items with the translated texts and leaves its index alone, so callers set
// the choice afterwards.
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

}  // namespace

void ThermostatPageBuilder::captionPageList()
{
    ThermostatEditorView::PageList& pages = session_.view.pages;
    caption(pages.entries[PageGeneral], "General");
    caption(pages.entries[PageModes], "Configuración de modos");
    caption(pages.entries[PageLimits], "Límites");
    caption(pages.entries[PagePid], "Regulador PID");
    caption(pages.entries[PageSensor], "Sensor de temperatura");
    caption(session_.view.sensor.calibrationCaption, "Calibración");
}

// Copies the fields both cases keep into the controls when the editor opens: addresses, the limit
// list and its choice, the placebo choice, the three limit temperatures as decimal text, and the
// control type of both rows.
void ThermostatPageBuilder::loadLimitedCaseControls()
{
    const ThermostatObject& t = *session_.thermostat();
    checks_.loadAddress(F::Reference, t.DRef);
    checks_.loadAddress(F::LockAddress, t.DLock);
    fillLimitList();
    session_.view.limits.placebo.index = t.Placebo;
    checks_.load(F::Deviation, ThermostatFieldChecks::decimalText(t.TempDesv));
    checks_.load(F::Minimum, ThermostatFieldChecks::decimalText(t.TempMin));
    checks_.load(F::Maximum, ThermostatFieldChecks::decimalText(t.TempMax));
    session_.view.modes.rows[0].control.index = t.ControlRow1;
    session_.view.modes.rows[1].control.index = t.ControlRow2;
}

// Copies the PID addresses and parameters, the calibration address and the sensor controls; Kp, Ki
// and T are written as plain numbers, unlike the limit temperatures, which go through decimalText.
void ThermostatPageBuilder::loadFullCaseControls()
{
    const ThermostatObject& t = *session_.thermostat();
    checks_.loadAddress(F::HeatPwm, t.CalorON);
    checks_.loadAddress(F::CoolPwm, t.FrioON);
    checks_.loadAddress(F::HeatContinuous, t.PWMC);
    checks_.loadAddress(F::CoolContinuous, t.PWMF);
    checks_.load(F::Kp, QString::number(t.Kp));
    checks_.load(F::Ki, QString::number(t.Ki));
    checks_.load(F::Period, QString::number(t.T));
    checks_.loadAddress(F::Calibration, t.Desv);
    loadSensorControls();
}

void ThermostatPageBuilder::loadSensorControls()
{
    const ThermostatObject& t = *session_.thermostat();
    // Fills the probe list before setting its index, and hides the external probe panel whenever
    // SensorEnabled is 0.
    ThermostatEditorView::Sensor& s = session_.view.sensor;
    fillList(s.probeEnabled, {"No", "Sí"});
    s.probeEnabled.index = t.SensorEnabled;
    checks_.loadAddress(F::ProbeAddress, t.SensorDir);
    // Goes through moveWeight, so a stored weight outside 0..100 is clamped before the bar and
    // label show it.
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

// Clears every entry's highlight so that only the page the caller marks next stays highlighted.
void ThermostatPageBuilder::resetPageLabels()
{
    for (ThermostatPageEntryView& entry : session_.view.pages.entries)
        entry.highlighted = false;
}

// Order matters: the three middle entries are shown, the current entry is highlighted and its page
// built, and only then are the PID and sensor entries and the calibration controls set by
// internal(). This last step overrides the calibration visibility buildGeneralPage set from the
// thermostat's Interno flag.
void ThermostatPageBuilder::showThermostatPage()
{
    auto& entries = session_.view.pages.entries;
    resetPageLabels();
    session_.view.pages.internalNote.visible = false;
    setShown(true, entries[PageModes], entries[PageLimits], entries[PagePid]);
    entries[std::size_t(session_.currentPage)].highlighted = true;
    buildPage(session_.currentPage);
    // Only the panel's own thermostat has a controller and a sensor.
    setShown(session_.internal(), entries[PagePid], entries[PageSensor],
             session_.view.sensor.calibrationCaption, session_.view.sensor.calibration);
}

// Builds the general page and then hides what it may have shown for an internal thermostat. Hiding
// must come after buildGeneralPage, which would otherwise show the info, chronos and lock controls
// again.
void ThermostatPageBuilder::showInternalThermostatNote()
{
    auto& entries = session_.view.pages.entries;
    ThermostatEditorView::General& g = session_.view.general;
    resetPageLabels();
    entries[PageGeneral].highlighted = true;
    buildGeneralPage();
    setShown(false, entries[PageModes], entries[PageLimits], entries[PagePid], entries[PageSensor],
             g.infoPanelCaption, g.infoPanel, g.chronosCaption, g.chronos, g.lockCaption, g.lock,
             g.lockAddress, session_.view.sensor.calibrationCaption, session_.view.sensor.calibration);
    caption(
        session_.view.pages.internalNote,
        "Acceda a la configuración del termostato interno desde la parte inferior de la ventana de edición");
    session_.view.pages.internalNote.visible = true;
}

// Any page number outside the five known pages builds nothing and leaves the front panel as it
// was.
void ThermostatPageBuilder::buildPage(int page)
{
    switch (page) {
        case PageGeneral:
            buildGeneralPage();
            break;
        case PageModes:
            buildModesPage();
            break;
        case PageLimits:
            buildLimitsPage();
            break;
        case PagePid:
            buildPidPage();
            break;
        case PageSensor:
            buildSensorPage();
            break;
        default:
            break;
    }
}

// Lists are refilled on every build, so a language change shows on the next visit. For an internal
// thermostat the extra rows show the editor state's status-bar and chronos settings and the
// thermostat's lock choice.
void ThermostatPageBuilder::buildGeneralPage()
{
    const ThermostatObject& t = *session_.thermostat();
    ThermostatEditorView::General& g = session_.view.general;
    caption(g.typeCaption, "Tipo de termostato");
    caption(g.infoPanelCaption, "Información en el panel inferior");
    caption(g.chronosCaption, "Habilitar cronotermostatos");
    caption(g.lockCaption, "Función de bloqueo/desbloqueo");
    fillList(g.type, {"Interno", "Externo"});
    fillList(g.infoPanel, {"Sólo el reloj", "Sólo el termostato", "Reloj y termostato"});
    fillList(g.chronos, {"Sí", "No"});
    fillList(g.lock, {"Habilitada", "Deshabilitada"});
    session_.view.front = ThermostatEditorView::Panel::General;

    const bool own = t.Interno;
    setShown(own, g.infoPanelCaption, g.infoPanel, g.chronosCaption, g.chronos, g.lockCaption, g.lock,
             session_.view.sensor.calibrationCaption, session_.view.sensor.calibration);
    g.type.index = own ? 0 : 1;
    // An external thermostat returns before its stored choices are read, so those lists keep
    // whatever index they had.
    if (!own) {
        g.lockAddress.visible = false;
        return;
    }
    g.infoPanel.index = session_.state.statusBarMode;
    g.chronos.index = session_.state.enableChronos;
    g.lock.index = t.LockEnabled;
    // List item 0 is "Habilitada", so LockEnabled 0 means the lock is on, and only then is the
    // lock address shown and reloaded.
    const bool lockInUse = t.LockEnabled == 0;
    g.lockAddress.visible = lockInUse;
    if (lockInUse)
        checks_.reloadAddress(F::LockAddress, t.DLock);
}

// Captions both row panels and the controller panel, then picks the front panel by type: external
// thermostats get the button rows, internal ones the controller choice and its communication
// addresses.
void ThermostatPageBuilder::buildModesPage()
{
    const ThermostatObject& t = *session_.thermostat();
    ThermostatEditorView::Modes& m = session_.view.modes;
    ThermostatEditorView::ControllerModes& c = session_.view.controllerModes;
    for (std::size_t row = 0; row < m.rows.size(); ++row) {
        // Rows are numbered from 1 in their titles: row index 0 reads "Fila 1", index 1 "Fila 2".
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
        session_.view.front = ThermostatEditorView::Panel::Modes;
        hideButtonPanels();
        m.rows[0].control.index = t.ControlRow1;
        m.rows[1].control.index = t.ControlRow2;
        return;
    }
    session_.view.front = ThermostatEditorView::Panel::ControllerModes;
    c.controller.index = t.TypeController;
    const bool automatic = t.TypeController == kAutoController;
    // The change choice is only read for the automatic controller; otherwise its index is left
    // untouched and its controls are hidden.
    if (automatic)
        c.change.index = t.PerController;
    setShown(automatic, c.changeCaption, c.change, c.addressPanel);
    // The cast to size_t sends a negative index past any size, so it also gives nullptr, as does
    // an index past the internal button list.
    const auto entry = [&t](int index) -> const ThermostatButton* {
        return std::size_t(index) < t.Buttons_Interno.size() ? &t.Buttons_Interno[std::size_t(index)]
                                                             : nullptr;
    };
    // A missing button entry reloads both addresses as 0 instead of keeping stale texts from
    // another thermostat.
    const auto loadPair = [this, &entry](int index, ThermostatField sending, ThermostatField status) {
        const ThermostatButton* button = entry(index);
        checks_.reloadAddress(sending, button ? button->DA : 0);
        checks_.reloadAddress(status, button ? button->DN : 0);
    };
    loadPair(ThermostatFields::kHeatEntry, F::HeatSending, F::HeatStatus);
    loadPair(ThermostatFields::kCoolEntry, F::CoolSending, F::CoolStatus);
    loadPair(ThermostatFields::kAutoEntry, F::AutoSending, F::AutoStatus);
}

void ThermostatPageBuilder::fillLimitList()
{
    const ThermostatObject& t = *session_.thermostat();
    ThermostatListView& kind = session_.view.limits.kind;
    if (t.Interno) {
        fillList(kind, {"Ningún límite", "Consigna relativa", "Límites absolutos", "Ambos"});
        // A stored value outside 0..3 selects no item (-1), and placeLimitPanels then shows no
        // panel.
        kind.index = t.LimitEnabled >= 0 && t.LimitEnabled <= 3 ? t.LimitEnabled : -1;
    } else {
        // An external thermostat knows no relative setpoint: any limit shows as the absolute one.
        fillList(kind, {"Ningún límite", "Límites absolutos"});
        // Example: LimitEnabled 3 ("Ambos") on an external thermostat shows item 1, absolute
        // limits; limitKindOf maps item 1 back to 2.
        kind.index = t.LimitEnabled == kLimitNone ? 0 : 1;
    }
}

// fillLimitList runs before placeLimitPanels so that the panels follow the list choice just
// derived from LimitEnabled.
void ThermostatPageBuilder::buildLimitsPage()
{
    const ThermostatObject& t = *session_.thermostat();
    ThermostatEditorView::Limits& l = session_.view.limits;
    session_.view.front = ThermostatEditorView::Panel::Limits;
    caption(l.kindCaption, "Límites de consigna");
    caption(l.placeboCaption, "Mostrar consigna limitada");
    caption(l.relativeTitle, "Consigna relativa");
    caption(l.absoluteTitle, "Límites absolutos");
    caption(l.deviationCaption, "Desviación permitida");
    caption(l.minimumCaption, "Temperatura mínima");
    caption(l.maximumCaption, "Temperatura máxima");
    caption(l.referenceCaption, "Cambio de referencia");
    caption(session_.view.pages.entries[PagePid], "Regulador PID");
    fillLimitList();
    fillList(l.placebo, {"Sí", "No"});
    l.kind.visible = true;
    l.placebo.index = t.Placebo;
    checks_.reload(F::Deviation, ThermostatFieldChecks::decimalText(t.TempDesv));
    checks_.reload(F::Minimum, ThermostatFieldChecks::decimalText(t.TempMin));
    checks_.reload(F::Maximum, ThermostatFieldChecks::decimalText(t.TempMax));
    placeLimitPanels(l.kind.index);
}

// Example for an internal thermostat: index 3 shows both panels, relative at 136 and absolute at
// 344; index 2 shows only absolute at 136. A hidden panel gets top -1, and the placebo choice only
// shows while a panel is shown.
void ThermostatPageBuilder::placeLimitPanels(int index)
{
    bool relative = false;
    bool absolute = false;
    if (session_.internal()) {
        relative = index == 1 || index == 3;
        absolute = index == 2 || index == 3;
    } else {
        // The external list has only two items, so item 1 is the absolute limits and nothing is
        // relative.
        absolute = index == 1;
    }
    ThermostatEditorView::Limits& l = session_.view.limits;
    l.relativePanel.visible = relative;
    l.relativePanel.top = relative ? kLimitPanelTop : -1;
    l.absolutePanel.visible = absolute;
    l.absolutePanel.top = !absolute ? -1 : relative ? kLimitPanelLowerTop : kLimitPanelTop;
    setShown(relative || absolute, l.placeboCaption, l.placebo);
}

void ThermostatPageBuilder::buildPidPage()
{
    const ThermostatObject& t = *session_.thermostat();
    ThermostatEditorView::Pid& p = session_.view.pid;
    session_.view.front = ThermostatEditorView::Panel::Pid;
    caption(p.outputsTitle, "Objetos de comunicación");
    caption(p.parametersTitle, "Parámetros del regulador PID");
    caption(p.kpCaption, "Constante proporcional (Kp)");
    caption(p.kiCaption, "Constante integral (Ki)");
    caption(p.periodCaption, "Periodo (T)");
    caption(session_.view.sensor.calibrationCaption, "Calibración");
    p.presetCaption.text = QStringLiteral("Presets");
    QStringList presets;
    for (const PidPreset& preset : PidPresets::all())
        presets << tr8(preset.caption);
    p.preset.items = presets;
    // A stored preset outside the preset list selects nothing (-1) rather than indexing past it.
    p.preset.index = t.Preset >= 0 && t.Preset < int(presets.size()) ? t.Preset : -1;
}

void ThermostatPageBuilder::buildSensorPage()
{
    session_.view.front = ThermostatEditorView::Panel::Sensor;
}

void ThermostatPageBuilder::hideButtonPanels()
{
    session_.view.modes.buttonPanel.visible = false;
    session_.view.modes.iconPicker.visible = false;
}

void ThermostatPageBuilder::moveWeight(int position)
{
    // Example: a position of 150 is clamped to 100 and labelled "1.0"; 42 is labelled "0.4", one
    // decimal place.
    const int p = std::clamp(position, 0, kWeightMax);
    session_.view.sensor.weight = p;
    session_.view.sensor.weightValue.text = QString::asprintf("%0.1f", p / 100.0);
}

// The internal list items are the LimitEnabled values themselves; the external list's item 0 means
// no limit and any other item absolute limits.
int ThermostatPageBuilder::limitKindOf(int listIndex) const
{
    if (session_.internal())
        return listIndex;
    return listIndex == 0 ? kLimitNone : kLimitAbsolute;
}
