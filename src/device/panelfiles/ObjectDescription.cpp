#include "device/panelfiles/ObjectDescription.h"

#include "core/Objeto.h"
#include "i18n/Translation.h"

namespace ObjectDescription {

QString describe(const Objeto& object)
{
    return translate(QStringLiteral("El objeto")) + QStringLiteral(" \"") + object.objectLabel +
           QStringLiteral("\" ") + translate(QStringLiteral("del plano")) + QLatin1Char(' ') +
           QString::number(object.planIndex);
}

}  // namespace ObjectDescription
