/*
 * Keeps one edit text per row for the four date and time addresses, which are stored in
 * ProjectState fields reached through fieldOf(). Each edit is read at once and, when it reads,
 * written to its field; read() is the one check shared by editing, closing and restoring. Callers
 * pass rows 0..3, and every per-row table is indexed directly by row.
 */
#include "functions/DateTimeController.h"

#include "core/ProjectState.h"
#include "functions/DateTimeWindowNames.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"

#include <iterator>

namespace {

const char* const kCaptions[DateTimeController::kRows] = {"Accionamiento Hora", "Notificación Hora",
                                                          "Accionamiento Fecha", "Notificación Fecha"};
// The name tables must hold one entry per row, or comboName() and editName() would index past
// them.
static_assert(std::size(DateTimeWindowNames::kRowCombos) == DateTimeController::kRows);
static_assert(std::size(DateTimeWindowNames::kRowEdits) == DateTimeController::kRows);

}  // namespace

DateTimeController::DateTimeController(ProjectState& state) : state_(state)
{
    show();
}

QString DateTimeController::captionKey(int row)
{
    return QString::fromUtf8(kCaptions[row]);
}

QString DateTimeController::typeLabel(int row)
{
    // Rows 0 and 1 are time rows, rows 2 and 3 date rows.
    return row < 2 ? QStringLiteral("(dpt 10.001)") : QStringLiteral("(dpt 11.001)");
}

QString DateTimeController::comboName(int row)
{
    return QLatin1String(DateTimeWindowNames::kRowCombos[row]);
}

QString DateTimeController::editName(int row)
{
    return QLatin1String(DateTimeWindowNames::kRowEdits[row]);
}

int ProjectState::*DateTimeController::fieldOf(int row)
{
    // Member pointers in row order, so row 2 reads and writes dateActuationAddress.
    static constexpr int ProjectState::*kFields[kRows] = {
        &ProjectState::timeActuationAddress, &ProjectState::timeNotificationAddress,
        &ProjectState::dateActuationAddress, &ProjectState::dateNotificationAddress};
    return kFields[row];
}

int DateTimeController::stored(int row) const
{
    return state_.*fieldOf(row);
}

void DateTimeController::show()
{
    for (int row = 0; row < kRows; ++row)
        texts_[static_cast<std::size_t>(row)] = GroupAddressEntry::text(stored(row));
}

RuleOutcome DateTimeController::read(int row) const
{
    // The refusal names the row by its translated caption; a text that reads gives unchanged,
    // since reading stores nothing.
    const AddressReading reading = GroupAddressEntry::read(text(row), translate(captionKey(row)));
    if (!reading.ok())
        return RuleOutcome::refusal(reading.refusal, editName(row));
    return RuleOutcome::unchanged();
}

RuleOutcome DateTimeController::editText(int row, const QString& text)
{
    texts_[static_cast<std::size_t>(row)] = text;
    const RuleOutcome outcome = read(row);
    if (outcome.refused)
        return outcome;
    const int address = *GroupAddressEntry::storedAddress(text);
    // An address equal to the stored one neither writes nor marks the project modified.
    if (address == stored(row))
        return RuleOutcome::unchanged();
    state_.*fieldOf(row) = address;
    state_.markModified();
    return RuleOutcome::done();
}

RuleOutcome DateTimeController::close() const
{
    // Stops at the first refused row in row order; later rows are not read.
    for (int row = 0; row < kRows; ++row) {
        const RuleOutcome outcome = read(row);
        if (outcome.refused)
            return outcome;
    }
    return RuleOutcome::unchanged();
}

void DateTimeController::putBackStored()
{
    for (int row = 0; row < kRows; ++row)
        if (read(row).refused)
            texts_[static_cast<std::size_t>(row)] = GroupAddressEntry::text(stored(row));
}
