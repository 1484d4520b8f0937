/*
 * Holds the alarms window's name and address texts and its selected line, while the alarm list
 * itself lives in the project state and add() and remove() change it directly. show() resets the
 * texts and the selection, and the constructor calls it.
 */
#include "functions/AlarmsController.h"

#include "core/ProjectState.h"
#include "functions/AlarmsWindowNames.h"
#include "functions/ListSelection.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"

AlarmsController::AlarmsController(ProjectState& state) : state_(state)
{
    show();
}

void AlarmsController::show()
{
    name_.clear();
    addressText_ = GroupAddressEntry::emptyText();
    selection_ = -1;  // the list is filled afresh, nothing selected
}

QStringList AlarmsController::lines() const
{
    QStringList lines;
    for (const NamedAddress& alarm : state_.technicalAlarms)
        lines << alarm.name + QStringLiteral(" (") + GroupAddressEntry::text(alarm.address) +
                     QStringLiteral(")");
    return lines;
}

QString AlarmsController::editName(const QString& text)
{
    name_ = text;
    // Colons are dropped wherever they stand, so "a:b" is kept as "ab".
    name_.remove(QLatin1Char(':'));
    return name_;
}

RuleOutcome AlarmsController::add()
{
    // A name of only spaces counts as empty; the name is checked before the address.
    if (name_.trimmed().isEmpty())
        return RuleOutcome::refusal(translate("El nombre no puede ser vacío"),
                                    QLatin1String(AlarmsWindowNames::kNameEdit));
    const AddressReading reading = GroupAddressEntry::read(addressText_, translate(addressCaptionKey()));
    if (!reading.ok())
        return RuleOutcome::refusal(reading.refusal, QLatin1String(AlarmsWindowNames::kAddressEdit));
    if (*reading.address == 0)
        return RuleOutcome::refusal(translate("Indique una dirección de grupo distinta de 0/0/0."),
                                    QLatin1String(AlarmsWindowNames::kAddressEdit));
    state_.technicalAlarms.push_back(NamedAddress{name_, *reading.address});
    selection_ = static_cast<int>(state_.technicalAlarms.size()) - 1;
    state_.markModified();
    // After a successful add both entries return to their empty state for the next alarm.
    name_.clear();
    addressText_ = GroupAddressEntry::emptyText();
    return RuleOutcome::done();
}

RuleOutcome AlarmsController::remove()
{
    auto& alarms = state_.technicalAlarms;
    // Without a valid selection nothing is removed and the project stays unmodified.
    if (selection_ < 0 || selection_ >= static_cast<int>(alarms.size()))
        return {};
    alarms.erase(alarms.begin() + selection_);
    // The new selection comes from ListSelection::afterRemoval with the shortened list's size.
    selection_ = ListSelection::afterRemoval(selection_, static_cast<int>(alarms.size()));
    state_.markModified();
    return RuleOutcome::done();
}
