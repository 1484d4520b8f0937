/*
 * Keeps the intrusion dialog's four group addresses, two times and repeat flag as editable copies,
 * and writes them to the project's intrusion settings only through ok(). show() fills the copies
 * from the stored settings and drops any edits that were not confirmed. The edit methods change
 * only the copies, and times are clamped while the user types. ok() reads each address in row
 * order and then both times, and returns the first refusal together with the objectName of its
 * edit. Only when every value passes does it replace the stored settings.
 */
#include "functions/IntrusionController.h"

#include "core/NumberText.h"
#include "core/ProjectState.h"
#include "core/TypedNumber.h"
#include "functions/IntrusionWindowNames.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"

#include <iterator>

namespace {

// Indexed by row like IntrusionWindowNames::kAddressCombos and kAddressEdits. The static_asserts
// keep the three tables the same length, so roleKey, comboName and editName can share a row index.
// The index is not checked, so callers pass 0-3.
const char* const kRoles[IntrusionController::kAddressRows] = {
    "Accionamiento Armado/Desarmado", "Notificación Armado/Desarmado", "Disparo alarma", "Activación alarma"};
static_assert(std::size(IntrusionWindowNames::kAddressCombos) == IntrusionController::kAddressRows);
static_assert(std::size(IntrusionWindowNames::kAddressEdits) == IntrusionController::kAddressRows);

}  // namespace

IntrusionController::IntrusionController(ProjectState& state) : state_(state)
{
    // The texts hold the stored settings before the window first reads them.
    show();
}

QString IntrusionController::roleKey(int row)
{
    return QString::fromUtf8(kRoles[row]);
}

QString IntrusionController::comboName(int row)
{
    return QString::fromLatin1(IntrusionWindowNames::kAddressCombos[row]);
}

QString IntrusionController::editName(int row)
{
    return QString::fromLatin1(IntrusionWindowNames::kAddressEdits[row]);
}

void IntrusionController::show()
{
    const ProjectState::IntrusionSettings& s = state_.intrusionSettings;
    // This order (0 Accionamiento, 1 Notificacion, 2 Disparo, 3 Activacion) must match kRoles and
    // the pointer array in ok().
    const int stored[kAddressRows] = {s.Accionamiento, s.Notificacion, s.Disparo, s.Activacion};
    for (int row = 0; row < kAddressRows; ++row)
        addresses_[static_cast<std::size_t>(row)] = GroupAddressEntry::text(stored[row]);
    arming_ = QString::number(s.Tarmado);
    disarming_ = QString::number(s.Tdesarmado);
    repeat_ = s.RepetirNot;
}

QString IntrusionController::limitedTime(const QString& text)
{
    // Traces: "2500" becomes "1800", "-5" becomes "0", and "12a" stays as typed. When strictToInt
    // rejects a run of digits too long for an int, such as "99999999999", the result is "1800",
    // and with a leading '-' it is "0". A lone "-" has no digits and is returned as typed.
    const std::optional<int> value = strictToInt(text);
    if (!value) {
        // Digits beyond what an int holds are still far above the limit.
        const QString digits = text.startsWith(u'-') ? text.mid(1) : text;
        bool allDigits = !digits.isEmpty();
        for (QChar ch : digits)
            allDigits = allDigits && ch.isDigit();
        if (!allDigits)
            return text;
        return text.startsWith(u'-') ? QStringLiteral("0") : QString::number(kMaximumSeconds);
    }
    if (*value > kMaximumSeconds)
        return QString::number(kMaximumSeconds);
    if (*value < 0)
        return QStringLiteral("0");
    return text;
}

QString IntrusionController::editArming(const QString& text)
{
    arming_ = limitedTime(text);
    return arming_;
}

QString IntrusionController::editDisarming(const QString& text)
{
    disarming_ = limitedTime(text);
    return disarming_;
}

RuleOutcome IntrusionController::readTime(const QString& text, const QString& control, const char* captionKey,
                                          int* seconds) const
{
    // The range check is left to TypedNumber::wholeNumber with bounds 0..kMaximumSeconds. The
    // refusal joins the translated "invalid value" text, the translated caption and the hint, and
    // names `control` as the edit to mark. On success it writes through `seconds` and returns a
    // default outcome, which ok() reads as not refused.
    const std::optional<int> value = TypedNumber::wholeNumber(text, 0, kMaximumSeconds);
    if (!value)
        return RuleOutcome::refusal(translate("Valor no válido") + QStringLiteral(": ") +
                                        translate(QString::fromUtf8(captionKey)) + QStringLiteral("\n") +
                                        translate("Escriba un número entero de segundos entre 0 y 1800."),
                                    control);
    *seconds = *value;
    return {};
}

RuleOutcome IntrusionController::ok()
{
    // Works on a copy, so a refusal part-way through leaves the stored settings untouched.
    ProjectState::IntrusionSettings next = state_.intrusionSettings;
    int* addresses[kAddressRows] = {&next.Accionamiento, &next.Notificacion, &next.Disparo, &next.Activacion};
    for (int row = 0; row < kAddressRows; ++row) {
        // The translated role text is the caption the address reader puts into its refusal
        // message.
        const AddressReading reading = GroupAddressEntry::read(addressText(row), translate(roleKey(row)));
        if (!reading.ok())
            return RuleOutcome::refusal(reading.refusal, editName(row));
        *addresses[row] = *reading.address;
    }
    if (RuleOutcome refused = readTime(arming_, QLatin1String(IntrusionWindowNames::kArmingTimeEdit),
                                       "Tiempo de armado", &next.Tarmado);
        refused.refused)
        return refused;
    if (RuleOutcome refused = readTime(disarming_, QLatin1String(IntrusionWindowNames::kDisarmingTimeEdit),
                                       "Tiempo de desarmado", &next.Tdesarmado);
        refused.refused)
        return refused;
    next.RepetirNot = repeat_;
    // When nothing differs, it returns a default outcome and the project is not marked modified.
    if (next == state_.intrusionSettings)
        return {};
    state_.intrusionSettings = next;
    state_.markModified();
    return RuleOutcome::done();
}
