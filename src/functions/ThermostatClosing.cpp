/*
 * Finishes an edit of the thermostat held by ThermostatEditorSession. close() refuses while
 * ThermostatFieldChecks reports refused fields, marking them and listing each with its caption and
 * reason. Otherwise it copies the shown controls into the thermostat through session_.assign, and
 * compares the session's modification count before and after to tell done from unchanged. The full
 * case copies probe, output, PID and calibration settings and then everything of the limited case.
 * discardRefusedFields() reloads each refused field with storedText(), the text of what the
 * thermostat holds now.
 */
#include "functions/ThermostatClosing.h"

#include "core/ThermostatObject.h"
#include "core/TypedNumber.h"
#include "functions/ThermostatEditorSession.h"
#include "functions/ThermostatFieldChecks.h"
#include "functions/ThermostatFields.h"
#include "functions/ThermostatPageBuilder.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"

namespace {

using F = ThermostatField;

}  // namespace

// Button addresses come from the selected slot, or give the empty address text when no slot is
// selected; other addresses and the PID and limit numbers come from the thermostat.
QString ThermostatClosing::storedText(ThermostatField field) const
{
    const ThermostatObject& t = *session_.thermostat();
    if (field == F::ButtonSending || field == F::ButtonStatus) {
        if (session_.selectedSlot < 0 || std::size_t(session_.selectedSlot) >= t.Buttons.size())
            return GroupAddressEntry::emptyText();
        const ThermostatButton& button = t.Buttons[std::size_t(session_.selectedSlot)];
        return GroupAddressEntry::text(field == F::ButtonSending ? button.DA : button.DN);
    }
    if (field == F::ProbeAddress)
        return GroupAddressEntry::text(t.SensorDir);
    if (int* setting = ThermostatFields::addressSetting(*session_.thermostat(), field))
        return GroupAddressEntry::text(*setting);
    switch (field) {
        case F::Kp:
            return QString::number(t.Kp);
        case F::Ki:
            return QString::number(t.Ki);
        case F::Period:
            return QString::number(t.T);
        case F::Deviation:
            return ThermostatFieldChecks::decimalText(t.TempDesv);
        case F::Minimum:
            return ThermostatFieldChecks::decimalText(t.TempMin);
        case F::Maximum:
            return ThermostatFieldChecks::decimalText(t.TempMax);
        default:
            // A field with no stored setting here gets back the text its edit already shows, so
            // reloading leaves it as it is.
            return session_.view.edit(field).text;
    }
}

void ThermostatClosing::discardRefusedFields()
{
    // With no thermostat open there is nothing to reload from.
    if (!session_.thermostat())
        return;
    for (ThermostatField field : checks_.refusedFields())
        checks_.load(field, storedText(field));
    // The marks are refreshed once, after all the loads.
    checks_.updateMarks();
}

RuleOutcome ThermostatClosing::close()
{
    // With no thermostat open, closing neither refuses nor copies anything.
    if (!session_.thermostat())
        return RuleOutcome::unchanged();
    const std::vector<ThermostatField> refused = checks_.refusedFields();
    if (!refused.empty()) {
        // The refused fields are marked before returning, so the window shows them while the
        // refusal is displayed.
        checks_.mark(refused);
        checks_.updateMarks();
        QStringList lines;
        QStringList controls;
        for (ThermostatField field : refused) {
            lines << QStringLiteral("• ") + ThermostatFields::caption(field) + QStringLiteral(": ") +
                         *checks_.refusal(field);
            // Each field's objectName goes with the refusal, so the caller can find the control;
            // goToControl() switches to its page.
            controls << QLatin1String(ThermostatFields::objectName(field));
        }
        return RuleOutcome::refusal(
            translate("Estos campos no tienen un valor válido y no se han guardado:") + QStringLiteral("\n") +
                lines.join(u'\n') + QStringLiteral("\n\n") +
                translate("Corríjalos o descarte lo escrito en ellos."),
            controls);
    }
    // The outcome depends only on whether the modification count moved during the copy, not on
    // which settings were written.
    const int before = session_.modifications;
    if (session_.fullCase)
        copyFullCase();
    else
        copyLimitedCase();
    return session_.modifications != before ? RuleOutcome::done() : RuleOutcome::unchanged();
}

void ThermostatClosing::copyAddress(ThermostatField field, int& setting)
{
    // A field not typed into since it was loaded is skipped, so its stored setting is kept exactly
    // even when the shown text would read slightly differently.
    if (!checks_.changedSinceLoaded(field))
        return;
    const AddressReading reading =
        GroupAddressEntry::read(session_.view.edit(field).text, ThermostatFields::caption(field));
    // An address text that does not read is left out, and the setting stays as it was.
    if (reading.ok())
        session_.assign(setting, *reading.address);
}

void ThermostatClosing::copyWhole(ThermostatField field, int& setting)
{
    if (!checks_.changedSinceLoaded(field))
        return;
    // A text that is not a whole number stores nothing.
    if (const std::optional<int> value = TypedNumber::wholeNumber(session_.view.edit(field).text))
        session_.assign(setting, *value);
}

void ThermostatClosing::copyDecimal(ThermostatField field, double& setting)
{
    if (!checks_.changedSinceLoaded(field))
        return;
    if (const std::optional<double> value =
            ThermostatFieldChecks::readDecimal(session_.view.edit(field).text))
        session_.assign(setting, *value);
}

void ThermostatClosing::copyLimitedCase()
{
    ThermostatObject& t = *session_.thermostat();
    const ThermostatEditorView& v = session_.view;
    copyAddress(F::Reference, t.DRef);
    // An index of -1 means no item is chosen in that list, and the stored setting stays.
    if (v.limits.kind.index >= 0)
        session_.assign(t.LimitEnabled, pages_.limitKindOf(v.limits.kind.index));
    if (v.limits.placebo.index >= 0)
        session_.assign(t.Placebo, v.limits.placebo.index);
    copyDecimal(F::Deviation, t.TempDesv);
    copyDecimal(F::Minimum, t.TempMin);
    copyDecimal(F::Maximum, t.TempMax);
    if (v.modes.rows[0].control.index >= 0)
        session_.assign(t.ControlRow1, v.modes.rows[0].control.index);
    if (v.modes.rows[1].control.index >= 0)
        session_.assign(t.ControlRow2, v.modes.rows[1].control.index);
}

void ThermostatClosing::copyFullCase()
{
    ThermostatObject& t = *session_.thermostat();
    const ThermostatEditorView::Sensor& s = session_.view.sensor;
    // The probe settings live in the controls until now.
    if (s.probeEnabled.index >= 0)
        session_.assign(t.SensorEnabled, s.probeEnabled.index);
    copyAddress(F::ProbeAddress, t.SensorDir);
    // The weight is copied from the view every time, with no changed-since-loaded test.
    session_.assign(t.SensorWeight, s.weight);
    if (s.shownProbe.index >= 0)
        session_.assign(t.ShowSonda, s.shownProbe.index);
    copyAddress(F::HeatPwm, t.CalorON);
    copyAddress(F::CoolPwm, t.FrioON);
    copyAddress(F::HeatContinuous, t.PWMC);
    copyAddress(F::CoolContinuous, t.PWMF);
    copyWhole(F::Kp, t.Kp);
    copyWhole(F::Ki, t.Ki);
    copyWhole(F::Period, t.T);
    copyAddress(F::Calibration, t.Desv);
    // The full case ends with the limited case's copy, so both sets of settings are stored.
    copyLimitedCase();
}
