/*
 * Keeps two views of the filter: busFilterLines in the project state and memo_, the list text as
 * the user sees and edits it. add() writes both at once; hand edits stay in memo_ until close()
 * checks and stores them, and putBackStored() discards them.
 */
#include "functions/BusFilterController.h"

#include "core/KnxAddress.h"
#include "core/ProjectState.h"
#include "functions/BusFilterWindowNames.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"

namespace {

// Treats "\r\n" breaks as "\n" so no line keeps a trailing carriage return.
QStringList linesOf(const QString& memo)
{
    QString text = memo;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.split(u'\n');
}

}  // namespace

BusFilterController::BusFilterController(ProjectState& state) : state_(state)
{
    show();
}

void BusFilterController::show()
{
    addressText_ = GroupAddressEntry::emptyText();
    memo_ = state_.busFilterLines.join(u'\n');
}

bool BusFilterController::isAddressLine(const QString& line)
{
    const int address = parseGroupAddress(line);
    return address != 0 && address != -1 && address != -2;
}

RuleOutcome BusFilterController::add()
{
    if (!isAddressLine(addressText_))
        return RuleOutcome::refusal(
            translate("Dirección de grupo inválida") + QStringLiteral(": ") + addressText_,
            QLatin1String(BusFilterWindowNames::kAddressEdit));
    state_.busFilterLines.append(addressText_);
    // A break is added only when the text does not already end a line, so an empty list gets no
    // leading blank line.
    if (!memo_.isEmpty() && !memo_.endsWith(u'\n'))
        memo_ += u'\n';
    memo_ += addressText_;
    state_.markModified();
    return RuleOutcome::done();
}

RuleOutcome BusFilterController::close()
{
    if (memo_ == state_.busFilterLines.join(u'\n'))
        return {};  // no hand edit: the stored lines stay exactly as they are
    QStringList kept;
    for (const QString& line : linesOf(memo_)) {
        // Blank or whitespace-only lines are dropped rather than refused.
        if (line.trimmed().isEmpty())
            continue;
        if (!isAddressLine(line))
            return RuleOutcome::refusal(
                translate("Dirección de grupo inválida") + QStringLiteral(": ") + line,
                QLatin1String(BusFilterWindowNames::kLines));
        kept << line;
    }
    // Dropping blank lines alone can leave the stored list as it was; then nothing is marked
    // modified.
    if (kept == state_.busFilterLines)
        return {};
    state_.busFilterLines = kept;
    memo_ = kept.join(u'\n');
    state_.markModified();
    return RuleOutcome::done();
}

void BusFilterController::putBackStored()
{
    memo_ = state_.busFilterLines.join(u'\n');
}
