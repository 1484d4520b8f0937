#include "functions/PollingController.h"

#include "core/Global.h"
#include "core/ProjectState.h"
#include "i18n/Translation.h"

#include <limits>

PollingController::PollingController(ProjectState& state) : state_(state) {}

PollingController::Check PollingController::check(const QString& text)
{
    // Only an optional sign and decimal digits: no hexadecimal, no empty text.
    const std::optional<int> minutes = strictToInt(text);
    // The panel's file holds the period in seconds as a 32-bit number.
    if (!minutes || *minutes > std::numeric_limits<int>::max() / 60)
        return Check::Marked;
    return *minutes > 0 ? Check::Valid : Check::ResetToOne;
}

PollingController::Check PollingController::setMinutes(const QString& text)
{
    const Check result = check(text);
    const QString stored = result == Check::ResetToOne ? QStringLiteral("1") : text;
    if (state_.pollingMinutes != stored) {
        state_.pollingMinutes = stored;
        state_.projectModified = true;
    }
    return result;
}

void PollingController::setInitialPolling(bool on)
{
    if (state_.initialPolling == on)
        return;
    state_.initialPolling = on;
    state_.projectModified = true;
}

QString PollingController::notPositiveMessage()
{
    return translate(QStringLiteral("El número debe ser mayor de 0"));
}

QString PollingController::closeRefusedMessage()
{
    return translate(QStringLiteral("Comprueba que el \"Tiempo entre polling\" introducido es un número válido"));
}
