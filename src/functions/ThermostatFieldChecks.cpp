#include "functions/ThermostatFieldChecks.h"

#include "core/ThermostatObject.h"
#include "core/TypedNumber.h"
#include "functions/ThermostatEditorSession.h"
#include "functions/ThermostatFields.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"

#include <QLocale>

namespace {

using F = ThermostatField;

}  // namespace

std::optional<double> ThermostatFieldChecks::readDecimal(const QString& text)
{
    return TypedNumber::decimalNumber(text, TypedNumber::DecimalForm::Scientific);
}

QString ThermostatFieldChecks::decimalText(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

void ThermostatFieldChecks::forgetTyping()
{
    // Nothing typed in an earlier opening is an entry of this one: the page
    // builds that follow show what this thermostat holds in every field.
    for (const ThermostatFieldEntry& field : ThermostatFields::all())
        if (field.checked)
            loaded_[field.field] = session_.view.edit(field.field).text;
    marked_.clear();
    updateMarks();
}

void ThermostatFieldChecks::load(ThermostatField field, const QString& text)
{
    session_.view.edit(field).text = text;
    loaded_[field] = text;
}

void ThermostatFieldChecks::reload(ThermostatField field, const QString& text)
{
    // A page build shows the stored value again, except over a text the user
    // typed and that was refused: that text stays until it is corrected or
    // discarded, and closing still names it.
    if (changedSinceLoaded(field) && refusal(field))
        return;
    load(field, text);
}

void ThermostatFieldChecks::reloadAddress(ThermostatField field, int address)
{
    reload(field, GroupAddressEntry::text(address));
}

void ThermostatFieldChecks::put(ThermostatField field, const QString& text)
{
    session_.view.edit(field).text = text;
}

void ThermostatFieldChecks::loadAddress(ThermostatField field, int address)
{
    load(field, GroupAddressEntry::text(address));
}

bool ThermostatFieldChecks::changedSinceLoaded(ThermostatField field) const
{
    const auto it = loaded_.find(field);
    return it == loaded_.end() || it->second != session_.view.edit(field).text;
}

std::optional<double> ThermostatFieldChecks::limitValue(ThermostatField field) const
{
    return readDecimal(session_.view.edit(field).text);
}

std::optional<QString> ThermostatFieldChecks::refusal(ThermostatField field) const
{
    const QString text = session_.view.edit(field).text;
    if (ThermostatFields::address(field)) {
        if (GroupAddressEntry::read(text, ThermostatFields::caption(field)).ok())
            return std::nullopt;
        return translate("no es una dirección de grupo completa (principal/intermedia/sub)");
    }
    if (ThermostatFields::isPidParameter(field)) {
        if (TypedNumber::wholeNumber(text))
            return std::nullopt;
        return translate("no es un número entero");
    }
    if (!ThermostatFields::isLimit(field))
        return std::nullopt;
    const std::optional<double> value = readDecimal(text);
    if (!value)
        return translate("no es un número");
    const ThermostatObject& t = *session_.thermostat();
    if (field == F::Deviation)
        return *value < 0 ? std::optional<QString>(translate("no puede ser negativa")) : std::nullopt;
    // The other bound as its field shows it, or as stored while that text is no number.
    if (field == F::Minimum) {
        const double maximum = limitValue(F::Maximum).value_or(t.TempMax);
        return *value > maximum ? std::optional<QString>(translate("es mayor que la temperatura máxima"))
                                : std::nullopt;
    }
    const double minimum = limitValue(F::Minimum).value_or(t.TempMin);
    return *value < minimum ? std::optional<QString>(translate("es menor que la temperatura mínima"))
                            : std::nullopt;
}

std::vector<ThermostatField> ThermostatFieldChecks::refusedFields() const
{
    // A text as loaded holds what the thermostat holds, whatever it is: only
    // what the user changed can be refused.
    std::vector<ThermostatField> refused;
    for (const ThermostatFieldEntry& field : ThermostatFields::all())
        if (field.checked && changedSinceLoaded(field.field) && refusal(field.field))
            refused.push_back(field.field);
    return refused;
}

void ThermostatFieldChecks::updateMarks()
{
    for (auto it = marked_.begin(); it != marked_.end();) {
        if (changedSinceLoaded(*it) && refusal(*it))
            ++it;
        else
            it = marked_.erase(it);
    }
    for (const ThermostatFieldEntry& field : ThermostatFields::all())
        if (field.checked)
            session_.view.edit(field.field).refused = marked_.count(field.field) != 0;
}

void ThermostatFieldChecks::mark(const std::vector<ThermostatField>& fields)
{
    marked_.insert(fields.begin(), fields.end());
}
