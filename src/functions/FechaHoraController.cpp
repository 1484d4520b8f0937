/*
 * Applies the date and time rules over the same four ProjectState fields: one edit text per row,
 * read at once and stored when it reads, checked again on close and reset when refused. Here the
 * controls' objectNames are built from the row number rather than taken from a names table.
 */
#include "functions/FechaHoraController.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"

namespace {

const char* const kCaptions[FechaHoraController::kRows] = {
    "Accionamiento Hora", "Notificación Hora", "Accionamiento Fecha", "Notificación Fecha"};

}  // namespace

FechaHoraController::FechaHoraController(ProjectState& state) : state_(state)
{
    show();
}

QString FechaHoraController::captionKey(int row)
{
    return QString::fromUtf8(kCaptions[row]);
}

QString FechaHoraController::typeLabel(int row)
{
    return row < 2 ? QStringLiteral("(dpt 10.001)") : QStringLiteral("(dpt 11.001)");
}

QString FechaHoraController::comboName(int row)
{
    // The number is row + 1, so row 0 gives "Label_1" and row 3 gives "Label_4".
    return QStringLiteral("Label_%1").arg(row + 1);
}

QString FechaHoraController::editName(int row)
{
    return QStringLiteral("LabeledEdit%1").arg(row + 1);
}

int ProjectState::*FechaHoraController::fieldOf(int row)
{
    // Member pointers in row order: time actuation, time notification, date actuation, date
    // notification.
    static constexpr int ProjectState::*kFields[kRows] = {
        &ProjectState::timeActuationAddress, &ProjectState::timeNotificationAddress,
        &ProjectState::dateActuationAddress, &ProjectState::dateNotificationAddress};
    return kFields[row];
}

int FechaHoraController::stored(int row) const
{
    return state_.*fieldOf(row);
}

void FechaHoraController::show()
{
    for (int row = 0; row < kRows; ++row)
        texts_[static_cast<std::size_t>(row)] = GroupAddressEntry::text(stored(row));
}

RuleOutcome FechaHoraController::read(int row) const
{
    const AddressReading reading = GroupAddressEntry::read(text(row), translate(captionKey(row)));
    // The refusal names this row's edit, built like editName(), so the window can mark it.
    if (!reading.ok())
        return RuleOutcome::refusal(reading.refusal, editName(row));
    return RuleOutcome::unchanged();
}

RuleOutcome FechaHoraController::editText(int row, const QString& text)
{
    texts_[static_cast<std::size_t>(row)] = text;
    const RuleOutcome outcome = read(row);
    if (outcome.refused)
        return outcome;
    const int address = *GroupAddressEntry::storedAddress(text);
    // An address equal to the stored one changes nothing and leaves the project unmodified.
    if (address == stored(row))
        return RuleOutcome::unchanged();
    state_.*fieldOf(row) = address;
    state_.markModified();
    return RuleOutcome::done();
}

RuleOutcome FechaHoraController::close() const
{
    // Stops at the first refused row in row order; later rows are not read.
    for (int row = 0; row < kRows; ++row) {
        const RuleOutcome outcome = read(row);
        if (outcome.refused)
            return outcome;
    }
    return RuleOutcome::unchanged();
}

void FechaHoraController::putBackStored()
{
    for (int row = 0; row < kRows; ++row)
        if (read(row).refused)
            texts_[static_cast<std::size_t>(row)] = GroupAddressEntry::text(stored(row));
}
