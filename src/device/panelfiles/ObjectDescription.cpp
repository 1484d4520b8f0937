#include "device/panelfiles/ObjectDescription.h"

#include "core/PlanObject.h"
#include "i18n/Translation.h"

namespace ObjectDescription {

QString describe(const PlanObject& object)
{
    return translate(QStringLiteral("El objeto")) + QStringLiteral(" \"") + object.objectLabel +
           QStringLiteral("\" ") + translate(QStringLiteral("del plano")) + QLatin1Char(' ') +
           QString::number(object.planIndex);
}

}  // namespace ObjectDescription
