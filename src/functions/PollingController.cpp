/*
 * Stores the polling window's two settings in ProjectState. setMinutes runs the PollingMinutes
 * check and stores either the typed text or the reset text. Both setters mark the project modified
 * only when the stored value really differs.
 */
#include "functions/PollingController.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

PollingController::PollingController(ProjectState& state) : state_(state) {}

PollingController::Check PollingController::check(const QString& text)
{
    return PollingMinutes::check(text);
}

PollingController::Check PollingController::setMinutes(const QString& text)
{
    const Check result = check(text);
    // On ResetToOne, the reset text is stored instead of the typed one, so the setting matches
    // what the window then shows.
    const QString stored = result == Check::ResetToOne ? QString::fromLatin1(PollingMinutes::kReset) : text;
    if (state_.pollingMinutes != stored) {
        state_.pollingMinutes = stored;
        state_.markModified();
    }
    return result;
}

void PollingController::setInitialPolling(bool on)
{
    if (state_.initialPolling == on)
        return;
    state_.initialPolling = on;
    state_.markModified();
}

QString PollingController::notPositiveMessage()
{
    return PollingMinutes::notPositiveMessage();
}

QString PollingController::closeRefusedMessage()
{
    return translate(QStringLiteral("Comprueba que el \"Tiempo entre polling\" introducido es un número válido"));
}
