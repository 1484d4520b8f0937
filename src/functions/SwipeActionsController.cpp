/*
 * Builds, checks and stores the swipe-up and swipe-down telegram lines held in ProjectState.
 * lineFor() turns an address text, an offered type and a value into an "address:code:first:second"
 * line, or a refusal that names the control to blame. add() appends such a line to the chosen list
 * at once. Lines typed by hand go through store(), which trims them, drops blank ones and checks
 * each with problemOf(). It replaces both lists only when every line passes, and marks the project
 * modified only on a real change.
 */
#include "functions/SwipeActionsController.h"

#include "core/KnxAddress.h"
#include "core/ProjectState.h"
#include "core/TypedNumber.h"
#include "functions/OfferedTypeValues.h"
#include "functions/SwipeActionsWindowNames.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"

namespace {

// Offered-type index whose two-byte value is signed; lineFor() shifts its high byte as a signed
// number.
constexpr int kDpt8Index = 4;

// Trims every line and keeps only those with text, so a stored line never carries surrounding
// blanks and blank lines between entries vanish; an empty list gives an empty list.
QStringList withoutEmptyLines(const QStringList& lines)
{
    QStringList kept;
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            kept << line.trimmed();
    return kept;
}

// The first line of `lines` that cannot reach the panel, named with its list.
RuleOutcome firstProblem(const QStringList& lines, const char* listName, const QString& control)
{
    // Lines are checked in order, so only the earliest bad line is reported. The message names the
    // list by its translated caption, quotes the trimmed line and adds problemOf()'s reason; the
    // refusal points at `control`.
    for (const QString& line : lines)
        if (const std::optional<QString> problem = SwipeActionsController::problemOf(line))
            return RuleOutcome::refusal(translate("Línea no válida en %1: \"%2\" (%3)")
                                            .arg(translate(QString::fromUtf8(listName)), line, *problem),
                                        control);
    // An empty outcome means no line of this list is refused.
    return {};
}

}  // namespace

SwipeActionsController::SwipeActionsController(ProjectState& state) : state_(state) {}

SwipeActionsController::Line SwipeActionsController::lineFor(const QString& addressText, const QString& fieldCaption,
                                                             int typeIndex, const QString& valueText)
{
    // The type is checked before the address, so with no type chosen the refusal names the type
    // list even when the address is also wrong.
    if (OfferedTypeValues::deviceType(typeIndex) < 0)
        return {{},
                RuleOutcome::refusal(OfferedTypeValues::typeNeeded(),
                                     QLatin1String(SwipeActionsWindowNames::kTypeCombo))};
    const AddressReading reading = GroupAddressEntry::read(addressText, fieldCaption);
    if (!reading.ok())
        return {{},
                RuleOutcome::refusal(reading.refusal, QLatin1String(SwipeActionsWindowNames::kAddressEdit))};
    // An address that reads correctly but is 0 is still refused here, matching problemOf(), which
    // refuses a zero address in a typed line too.
    if (*reading.address == 0)
        return {{},
                RuleOutcome::refusal(translate("Escriba la dirección de grupo del telegrama."),
                                     QLatin1String(SwipeActionsWindowNames::kAddressEdit))};
    const std::optional<std::uint16_t> value = OfferedTypeValues::stepValue(valueText, typeIndex);
    if (!value)
        return {{},
                RuleOutcome::refusal(translate("Valor no válido") + QStringLiteral(": \"%1\"").arg(valueText),
                                     QLatin1String(SwipeActionsWindowNames::kValueEdit))};
    // Codes 33 and 34 carry one byte: the low byte goes into `first` and `second` stays 0. Other
    // codes split the 16-bit value into high byte, then low byte; for example 300 (0x012C) gives
    // first 1 and second 44.
    const int code = OfferedTypeValues::commandCode(typeIndex);
    int first = 0;
    int second = 0;
    if (code == 33 || code == 34) {
        first = *value & 0xFF;
    } else {
        // The high byte keeps its sign for DPT 8 (-300 gives -2), as the panel reads it.
        first = typeIndex == kDpt8Index ? int(std::int16_t(*value)) >> 8 : *value >> 8;
        second = *value & 0xFF;
    }
    // The address is formatted by formatGroupAddress() and followed by the code and both bytes,
    // all joined by colons.
    const QString text = QStringLiteral("%1:%2:%3:%4")
                             .arg(formatGroupAddress(*reading.address))
                             .arg(code)
                             .arg(first)
                             .arg(second);
    return {text, {}};
}

std::optional<QString> SwipeActionsController::problemOf(const QString& line)
{
    // The line is split on every colon, so one with extra or missing colons fails the count check
    // before any field is read.
    const QStringList fields = line.trimmed().split(QLatin1Char(':'));
    if (fields.size() != 4)
        return translate("se esperan cuatro campos separados por \":\"");
    const std::optional<int> address = GroupAddressEntry::storedAddress(fields[0]);
    if (!address || *address == 0)
        return translate("la dirección de grupo no es válida");
    // The fields take the C library's blanks around them, no other spaces.
    using TypedNumber::Blanks;
    const std::optional<int> code = TypedNumber::wholeNumber(fields[1], Blanks::CLibrary);
    const std::optional<int> first = TypedNumber::wholeNumber(fields[2], Blanks::CLibrary);
    const std::optional<int> second = TypedNumber::wholeNumber(fields[3], Blanks::CLibrary);
    // Only these four codes are accepted; any other code, or text that is not a number, is refused
    // before the bytes are looked at.
    if (!code || (*code != 33 && *code != 34 && *code != 35 && *code != 200))
        return translate("el código debe ser 33, 34, 35 o 200");
    // Two-byte values keep the sign of their high byte (DPT 8).
    const int lowestFirst = *code == 35 ? -128 : 0;
    // With code 35 the first byte may run from -128 to 255; with every other code both bytes must
    // be 0..255, so "…:33:-1:0" is refused.
    if (!first || !second || *first < lowestFirst || *first > 255 || *second < 0 || *second > 255)
        return translate("valor fuera de rango");
    return std::nullopt;
}

// Returns a copy of the stored list, so changing the result does not touch the project.
QStringList SwipeActionsController::lines(Direction direction) const
{
    return direction == Up ? state_.swipeUpActions : state_.swipeDownActions;
}

SwipeActionsController::Line SwipeActionsController::add(Direction direction, const QString& addressText,
                                                         const QString& fieldCaption, int typeIndex,
                                                         const QString& valueText)
{
    const Line line = lineFor(addressText, fieldCaption, typeIndex, valueText);
    // A refused line comes back with its refusal, and nothing is appended or marked.
    if (line.refusal.refused)
        return line;
    (direction == Up ? state_.swipeUpActions : state_.swipeDownActions).append(line.text);
    state_.markModified();
    return line;
}

RuleOutcome SwipeActionsController::store(const QStringList& up, const QStringList& down)
{
    const QStringList keptUp = withoutEmptyLines(up);
    const QStringList keptDown = withoutEmptyLines(down);
    if (RuleOutcome refused =
            firstProblem(keptUp, "deslizar arriba", QLatin1String(SwipeActionsWindowNames::kUpLines));
        refused.refused)
        return refused;
    if (RuleOutcome refused =
            firstProblem(keptDown, "deslizar abajo", QLatin1String(SwipeActionsWindowNames::kDownLines));
        refused.refused)
        return refused;
    // When both lists are equal after trimming, the project is left untouched and an empty outcome
    // is returned rather than done().
    if (keptUp == state_.swipeUpActions && keptDown == state_.swipeDownActions)
        return {};
    // Both lists are replaced only after both have passed, so a bad line in either list leaves
    // both stored lists as they were.
    state_.swipeUpActions = keptUp;
    state_.swipeDownActions = keptDown;
    state_.markModified();
    return RuleOutcome::done();
}
