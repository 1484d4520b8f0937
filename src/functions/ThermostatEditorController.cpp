/*
 * Drives the thermostat editor window for the object selected in the project. open() binds the
 * session to that object and loads every control, the choose, edit and press methods apply each
 * user action to the thermostat at once, and close() is handed to ThermostatClosing. Shared state
 * lives in session_ (object index, selected slot, current page, view, modification count) and in
 * checks_ (typed texts and their refusals), while pages_ rebuilds what is shown. Changes go
 * through session_.assign or markModified, whose onModified hook reaches onProjectModified. open()
 * must succeed first; most methods return at once when no thermostat is open.
 */
#include "functions/ThermostatEditorController.h"

#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/PictureLoader.h"
#include "core/ProjectState.h"
#include "core/ThermostatObject.h"
#include "core/TypedNumber.h"
#include "functions/PidPresets.h"
#include "functions/ThermostatButtonRows.h"
#include "functions/ThermostatFields.h"
#include "functions/ThermostatIcons.h"
#include "functions/ThermostatRowPainter.h"
#include "objectconfig/GroupAddressEntry.h"

namespace {

using F = ThermostatField;

}  // namespace

ThermostatEditorController::ThermostatEditorController(ProjectState& state, EditorState& editor)
    : session_(state, editor)
{
    // The session's hook calls through to onProjectModified, which may be set or left empty after
    // construction.
    session_.onModified = [this] {
        if (onProjectModified)
            onProjectModified();
    };
}

const ThermostatObject* ThermostatEditorController::thermostat() const
{
    return session_.thermostat();
}

// --- opening ---

bool ThermostatEditorController::open()
{
    // The index comes from the project's selection at every open; a selection that is not a
    // thermostat resets it to -1, so later calls see no thermostat.
    session_.objectIndex = session_.state.selectedObject;
    ThermostatObject* t = session_.thermostat();
    if (!t) {
        session_.objectIndex = -1;
        return false;
    }
    pages_.captionPageList();

    // The row background is reloaded at every open and is then drawn under the buttons by
    // rowImage().
    rowBackground_ = PictureLoader::load(appDir() + QStringLiteral("/Resources/row.bmp"));
    // The icon being placed, the selected button and the typed texts from an earlier open are all
    // forgotten.
    pickedIcon_ = -1;
    session_.selectedSlot = -1;
    session_.currentPage = PageGeneral;
    checks_.forgetTyping();
    // It is the full case when the status-bar thermostat is edited or lumiqProject is 0; otherwise
    // closing copies only the limited case's controls.
    session_.fullCase = session_.editor.statusBarThermostat || session_.state.lumiqProject == 0;

    if (t->Interno && !session_.editor.statusBarThermostat)
        pages_.showInternalThermostatNote();
    else
        pages_.showThermostatPage();

    // The type list can be changed only in the limited case.
    session_.view.general.type.enabled = !session_.fullCase;
    // The limited case shows and copies only its own controls; the others are
    // loaded as well so that they never hold another thermostat's values.
    pages_.loadLimitedCaseControls();
    pages_.loadFullCaseControls();
    return true;
}

// --- pages and choices ---

void ThermostatEditorController::choosePage(int page)
{
    // A page outside 0..PageCount-1 is ignored.
    if (!session_.thermostat() || page < 0 || page >= PageCount)
        return;
    session_.currentPage = page;
    if (page == PageGeneral && session_.internal() && !session_.editor.statusBarThermostat)
        pages_.showInternalThermostatNote();
    else
        pages_.showThermostatPage();
}

void ThermostatEditorController::choose(ThermostatChoice choice, int index)
{
    ThermostatObject* t = session_.thermostat();
    ThermostatListView& list = session_.view.list(choice);
    // A disabled list or an index outside its items is ignored; otherwise the index is shown as
    // chosen before the setting is applied.
    if (!t || index < 0 || index >= int(list.items.size()) || !list.enabled)
        return;
    list.index = index;
    switch (choice) {
        case ThermostatChoice::Type:
            chooseType(index);
            break;
        case ThermostatChoice::InfoPanel:
            // onStatusBarModeChanged fires only when assign() reports that the mode actually
            // changed.
            if (session_.assign(session_.state.statusBarMode, index) && onStatusBarModeChanged)
                onStatusBarModeChanged();
            break;
        case ThermostatChoice::Chronos:
            session_.assign(session_.state.enableChronos, index);
            break;
        case ThermostatChoice::Lock:
            session_.assign(t->LockEnabled, index);
            // The general page is rebuilt after the lock choice, and the modes page after either
            // controller choice, so the shown controls follow the new setting.
            pages_.buildGeneralPage();
            break;
        case ThermostatChoice::Controller:
            session_.assign(t->TypeController, index);
            pages_.buildModesPage();
            break;
        case ThermostatChoice::ControllerChange:
            session_.assign(t->PerController, index);
            pages_.buildModesPage();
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
            session_.assign(t->Placebo, index);
            break;
        case ThermostatChoice::Preset:
            choosePreset(index);
            break;
        case ThermostatChoice::ProbeEnabled:
        // Both probe lists only update the panel here; their values are stored by the closing
        // copy.
        case ThermostatChoice::ShownProbe:
            updateProbePanel();
            break;
    }
}

void ThermostatEditorController::chooseType(int index)
{
    ThermostatObject& t = *session_.thermostat();
    const bool wasInternal = t.Interno;
    // Index 0 is the internal type.
    t.Interno = index == 0;
    session_.currentPage = PageGeneral;
    // The limit list means other kinds for the other type: its choice follows
    // the stored kind, so that closing keeps it.
    pages_.fillLimitList();
    if (t.Interno)
        pages_.showInternalThermostatNote();
    else
        pages_.showThermostatPage();
    // Choosing the type it already has refreshes the page but marks nothing.
    if (t.Interno == wasInternal)
        return;
    session_.markModified();
    // The property panel's pending edits belong to the object as it was.
    session_.editor.editedObjectIndex = -1;
    if (onTypeChanged)
        onTypeChanged();
}

void ThermostatEditorController::chooseLimitKind(int index)
{
    session_.assign(session_.thermostat()->LimitEnabled, pages_.limitKindOf(index));
    pages_.buildLimitsPage();
}

void ThermostatEditorController::choosePreset(int index)
{
    ThermostatObject& t = *session_.thermostat();
    const std::span<const PidPreset> presets = PidPresets::all();
    if (index < 0 || std::size_t(index) >= presets.size())
        return;
    const PidPreset& preset = presets[std::size_t(index)];
    const bool own = index == 0;
    // Index 0 keeps the thermostat's own values, so choosing it reloads the current numbers; any
    // other index takes the preset's numbers.
    const int kp = own ? t.Kp : preset.Kp;
    const int ki = own ? t.Ki : preset.Ki;
    const int period = own ? t.T : preset.T;
    // The edits are loaded with the values, which are also assigned directly here, because closing
    // copies only fields changed since they were loaded.
    checks_.load(F::Kp, QString::number(kp));
    checks_.load(F::Ki, QString::number(ki));
    checks_.load(F::Period, QString::number(period));
    session_.assign(t.Kp, kp);
    session_.assign(t.Ki, ki);
    session_.assign(t.T, period);
    // The choice stays chosen: writing its values is not typing them by hand.
    session_.assign(t.Preset, index);
    session_.view.pid.preset.index = index;
    checks_.updateMarks();
}

void ThermostatEditorController::chooseRowControl(int row, int index)
{
    ThermostatObject& t = *session_.thermostat();
    session_.assign(row == 1 ? t.ControlRow1 : t.ControlRow2, index);
    // After the row's control type changes, the selection is dropped and the button panels are
    // hidden.
    session_.selectedSlot = -1;
    pages_.hideButtonPanels();
}

void ThermostatEditorController::updateProbePanel()
{
    ThermostatEditorView::Sensor& s = session_.view.sensor;
    // Any index other than 0 shows the probe panel; 0 hides it and resets its controls.
    if (s.probeEnabled.index != 0) {
        s.probePanel.visible = true;
        return;
    }
    s.probePanel.visible = false;
    // Without a probe its settings go back to none; the closing copy stores them.
    checks_.put(F::ProbeAddress, GroupAddressEntry::emptyText());
    moveWeight(0);
    s.shownProbe.index = 0;
    checks_.updateMarks();
}

void ThermostatEditorController::moveWeight(int position)
{
    pages_.moveWeight(position);
}

void ThermostatEditorController::chooseName(ThermostatField field, int item)
{
    // Only address fields take a name, and `item` must index the project's imported group
    // addresses.
    if (!session_.thermostat() || !ThermostatFields::address(field) || item < 0 ||
        std::size_t(item) >= session_.state.importedGroupAddresses.size())
        return;
    // The address goes through editText(), so it is checked, stored and marked like typed text.
    editText(field,
             GroupAddressEntry::text(session_.state.importedGroupAddresses[std::size_t(item)].address));
    // A name chosen from the list counts as a change even when the address stays.
    session_.markModified();
}

// --- typing ---

QString ThermostatEditorController::editText(ThermostatField field, const QString& text)
{
    if (!session_.thermostat())
        return text;
    // The field's kind picks the rule; a field that is neither an address, a PID parameter nor a
    // limit is the button value.
    QString kept;
    if (ThermostatFields::address(field))
        kept = editAddress(field, text);
    else if (ThermostatFields::isPidParameter(field))
        kept = editPidParameter(field, text);
    else if (ThermostatFields::isLimit(field))
        kept = editLimit(field, text);
    else
        kept = editValue(text);
    checks_.updateMarks();
    return kept;
}

QString ThermostatEditorController::editAddress(ThermostatField field, const QString& text)
{
    // check() gives the text the edit keeps. The address is stored only when that text reads as a
    // complete address; otherwise it stays only in checks_, for closing to refuse.
    const QString kept = GroupAddressEntry::check(text).text;
    checks_.put(field, kept);
    if (const AddressReading reading = GroupAddressEntry::read(kept, ThermostatFields::caption(field));
        reading.ok())
        storeAddress(field, *reading.address);
    return kept;
}

void ThermostatEditorController::storeAddress(ThermostatField field, int address)
{
    // Button addresses go to the selected slot through ThermostatButtonRows, which spreads them
    // over a Byte row; with no slot selected nothing is stored.
    if (field == F::ButtonSending || field == F::ButtonStatus) {
        ThermostatObject& t = *session_.thermostat();
        if (session_.selectedSlot >= 0 &&
            ThermostatButtonRows::setAddress(t, session_.selectedSlot, field == F::ButtonSending, address))
            session_.markModified();
        return;
    }
    if (int* setting = ThermostatFields::addressSetting(*session_.thermostat(), field))
        session_.assign(*setting, address);
}

QString ThermostatEditorController::editPidParameter(ThermostatField field, const QString& text)
{
    checks_.put(field, text);
    const std::optional<int> value = TypedNumber::wholeNumber(text);
    if (!value)
        return text;  // not stored; closing names it
    ThermostatObject& t = *session_.thermostat();
    // Any field here other than Kp or Ki is the period T.
    int& setting = field == F::Kp ? t.Kp : field == F::Ki ? t.Ki : t.T;
    session_.assign(setting, *value);
    // A value typed by hand is the user's own: "Personalizado".
    session_.assign(t.Preset, 0);
    session_.view.pid.preset.index = 0;
    return text;
}

QString ThermostatEditorController::editLimit(ThermostatField field, const QString& text)
{
    checks_.put(field, text);
    storeLimits();
    return text;
}

void ThermostatEditorController::storeLimits()
{
    // A bound becomes valid also when the other one changes: all three are looked at.
    ThermostatObject& t = *session_.thermostat();
    const std::pair<ThermostatField, double*> limits[] = {
        {F::Deviation, &t.TempDesv}, {F::Minimum, &t.TempMin}, {F::Maximum, &t.TempMax}};
    for (const auto& [field, setting] : limits) {
        // Refused fields and fields not typed into since loading are skipped, so an untouched
        // bound is never rewritten from its shown text.
        if (checks_.refusal(field) || !checks_.changedSinceLoaded(field))
            continue;
        if (const std::optional<double> value =
                ThermostatFieldChecks::readDecimal(session_.view.edit(field).text))
            session_.assign(*setting, *value);
    }
}

QString ThermostatEditorController::editValue(const QString& text)
{
    const QString kept = ThermostatButtonRows::valueText(text);
    checks_.put(F::ButtonValue, kept);
    ThermostatObject& t = *session_.thermostat();
    // With an empty text or no valid selected slot, the text is kept only in checks_.
    if (kept.isEmpty() || session_.selectedSlot < 0 || std::size_t(session_.selectedSlot) >= t.Buttons.size())
        return kept;
    // After valueText() the text holds only digits and at most 255, so toInt() reads it.
    session_.assign(t.Buttons[std::size_t(session_.selectedSlot)].Value, kept.toInt());
    return kept;
}

// --- buttons ---

void ThermostatEditorController::showIconPicker()
{
    session_.view.modes.iconPicker.visible = true;
}

void ThermostatEditorController::pickIcon(int icon)
{
    // An icon number that ThermostatIcons does not know leaves the picked icon as it was.
    if (ThermostatIcons::at(icon))
        pickedIcon_ = icon;
}

void ThermostatEditorController::pressModesBackground()
{
    session_.selectedSlot = -1;
    pages_.hideButtonPanels();
}

void ThermostatEditorController::selectButtonSlot(int slot)
{
    pages_.hideButtonPanels();
    const ThermostatObject& t = *session_.thermostat();
    // A click on an empty or invalid slot clears the selection, and the panels stay hidden.
    if (slot < 0 || std::size_t(slot) >= t.Buttons.size() || !t.Buttons[std::size_t(slot)].Exist) {
        session_.selectedSlot = -1;
        return;
    }
    session_.selectedSlot = slot;
    ThermostatEditorView::Modes& m = session_.view.modes;
    m.buttonPanel.visible = true;
    // Showing a button's addresses stores nothing: only typing does. A refused
    // text stays, as it does when the panel is left by a click beside the rows,
    // so that closing still names it instead of it being lost.
    const ThermostatButton& button = t.Buttons[std::size_t(slot)];
    checks_.reloadAddress(F::ButtonSending, button.DA);
    checks_.reloadAddress(F::ButtonStatus, button.DN);
    const bool byteRow = ThermostatButtonRows::isByteRow(t, slot);
    // The value edit and its caption show only for a Byte row, where buttons differ by the value
    // they send.
    m.value.visible = byteRow;
    m.valueCaption.visible = byteRow;
    if (byteRow)
        checks_.load(F::ButtonValue, QString::number(button.Value));
    checks_.updateMarks();
}

void ThermostatEditorController::pressRow(int row, int x)
{
    ThermostatObject* t = session_.thermostat();
    if (!t || (row != 1 && row != 2))
        return;
    const int hit = ThermostatButtonRows::slotAt(x);
    const ThermostatIcon* icon = ThermostatIcons::at(pickedIcon_);
    // With no icon picked, a press selects the slot it hits; with an icon picked, it places a new
    // button.
    if (!icon) {
        if (hit >= 0)
            selectButtonSlot(ThermostatButtonRows::slotOf(row, hit));
        return;
    }
    // An internal thermostat takes no new buttons, and the picked icon stays picked.
    if (t->Interno)
        return;
    // The new button takes a "Byte" row's addresses before it replaces anything.
    const QImage picture = PictureLoader::load(stockIconPath(QString::fromLatin1(icon->stem)));
    ThermostatButton button = ThermostatButtonRows::newButton(*t, row, *icon, picture);
    // A press in a gap or past the row's end places nothing, but it still drops the picked icon.
    if (hit >= 0) {
        const int slot = ThermostatButtonRows::slotOf(row, hit);
        // The new button replaces whatever was in the slot, including its addresses and value.
        t->Buttons[std::size_t(slot)] = button;
        session_.markModified();
        selectButtonSlot(slot);
    }
    pickedIcon_ = -1;
}

void ThermostatEditorController::deleteButton()
{
    ThermostatObject* t = session_.thermostat();
    if (!t || session_.selectedSlot < 0 || t->Interno)
        return;
    if (ThermostatButtonRows::remove(*t, session_.selectedSlot))
        session_.markModified();
    // The panels are hidden whether or not the slot changed; selectedSlot itself is left as it
    // was.
    pages_.hideButtonPanels();
}

QImage ThermostatEditorController::rowImage(int row) const
{
    const ThermostatObject* t = session_.thermostat();
    // With no thermostat open, the row is drawn from an empty button list with nothing selected.
    if (!t)
        return ThermostatRowPainter::paint({}, row, -1, rowBackground_);
    return ThermostatRowPainter::paint(t->Buttons, row, session_.selectedSlot, rowBackground_);
}

// --- closing ---

void ThermostatEditorController::goToControl(const QString& control)
{
    // Only a field on a visible page switches the page; a control that names no field changes
    // nothing.
    for (const ThermostatFieldEntry& field : ThermostatFields::all())
        if (control == QLatin1String(field.edit) &&
            session_.view.pages.entries[std::size_t(field.page)].visible)
            choosePage(field.page);
}

void ThermostatEditorController::discardRefusedFields()
{
    closing_.discardRefusedFields();
}

RuleOutcome ThermostatEditorController::close()
{
    return closing_.close();
}
