#include "core/PollingMinutes.h"

#include "core/NumberText.h"
#include "i18n/Translation.h"

#include <limits>

PollingMinutes::Check PollingMinutes::check(const QString& text)
{
    // Only an optional sign and decimal digits: no hexadecimal, no empty text.
    const std::optional<int> minutes = strictToInt(text);
    if (!minutes || *minutes > std::numeric_limits<int>::max() / 60)
        return Check::Marked;
    return *minutes > 0 ? Check::Valid : Check::ResetToOne;
}

QString PollingMinutes::notPositiveMessage()
{
    return translate(QStringLiteral("El número debe ser mayor de 0"));
}
