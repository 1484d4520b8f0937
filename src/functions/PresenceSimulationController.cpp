/*
 * Holds the typed address text and the selected line for the presence-simulation window, while
 * adds and removes change ProjectState's address list directly. add reads the text through
 * GroupAddressEntry and refuses unreadable text, 0/0/0 and a duplicate, naming the address edit
 * each time. remove erases the selected entry and lets ListSelection choose the new selection.
 */
#include "functions/PresenceSimulationController.h"

#include "core/ProjectState.h"
#include "functions/ListSelection.h"
#include "functions/PresenceSimulationWindowNames.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"

#include <algorithm>

PresenceSimulationController::PresenceSimulationController(ProjectState& state) : state_(state)
{
    // A new controller starts in the same state as a fresh showing of the window.
    show();
}

void PresenceSimulationController::show()
{
    addressText_ = GroupAddressEntry::emptyText();
    selection_ = -1;
}

QStringList PresenceSimulationController::lines() const
{
    QStringList lines;
    for (const int address : state_.presenceSimulationAddresses)
        lines << GroupAddressEntry::text(address);
    return lines;
}

RuleOutcome PresenceSimulationController::add()
{
    const AddressReading reading = GroupAddressEntry::read(addressText_, translate(addressCaptionKey()));
    if (!reading.ok())
        return RuleOutcome::refusal(reading.refusal,
                                    QLatin1String(PresenceSimulationWindowNames::kAddressEdit));
    const int address = *reading.address;
    // The reader accepts 0/0/0, so this rule alone keeps it out of the list.
    if (address == 0)
        return RuleOutcome::refusal(translate("Indique una dirección de grupo distinta de 0/0/0."),
                                    QLatin1String(PresenceSimulationWindowNames::kAddressEdit));
    auto& addresses = state_.presenceSimulationAddresses;
    if (std::find(addresses.begin(), addresses.end(), address) != addresses.end())
        return RuleOutcome::refusal(
            translate("La dirección %1 ya está en la lista.").arg(GroupAddressEntry::text(address)),
            QLatin1String(PresenceSimulationWindowNames::kAddressEdit));
    addresses.push_back(address);
    selection_ = static_cast<int>(addresses.size()) - 1;
    state_.markModified();
    // The entry is reset only after a success; a refusal keeps the typed text so the user can
    // correct it.
    addressText_ = GroupAddressEntry::emptyText();
    return RuleOutcome::done();
}

RuleOutcome PresenceSimulationController::remove()
{
    auto& addresses = state_.presenceSimulationAddresses;
    // select stores any line unchecked, so -1 or a stale line lands here and returns a default
    // outcome.
    if (selection_ < 0 || selection_ >= static_cast<int>(addresses.size()))
        return {};
    addresses.erase(addresses.begin() + selection_);
    selection_ = ListSelection::afterRemoval(selection_, static_cast<int>(addresses.size()));
    state_.markModified();
    return RuleOutcome::done();
}
