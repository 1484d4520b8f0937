// The save of the panel designer's property column into the selected element.
#include "objectconfig/PanelDesigner.h"

#include "core/PanelButton.h"
#include "core/PanelLabel.h"
#include "i18n/Translation.h"
#include "objectconfig/DesignerElementFields.h"
#include "objectconfig/DesignerValueRules.h"
#include "objectconfig/GroupAddressEntry.h"
#include "objectconfig/PanelDesignerNames.h"

#include <QLocale>
#include <algorithm>

namespace {

QString caption(const QString& key, const QString& suffix)
{
    return translate(key) + suffix;
}

}  // namespace

RuleOutcome PanelDesigner::save(const ElementPropertyInput& input)
{
    PlanObject* e = selectedElementObject();
    if (!e)
        return RuleOutcome::unchanged();
    const ElementPropertyView shown = properties(QLocale().decimalPoint().front());

    // Everything is read first: a refusal stores nothing.
    std::optional<int> row1;
    std::optional<int> row2;
    if (shown.row1Visible) {
        const AddressReading r = GroupAddressEntry::read(input.row1Text, caption(shown.row1Caption, shown.row1Suffix));
        if (!r.ok())
            return RuleOutcome::refusal(r.refusal, QLatin1String(PanelDesignerNames::kRow1Address));
        row1 = r.address;
    }
    if (shown.row2Visible) {
        const AddressReading r = GroupAddressEntry::read(input.row2Text, caption(shown.row2Caption, shown.row2Suffix));
        if (!r.ok())
            return RuleOutcome::refusal(r.refusal, QLatin1String(PanelDesignerNames::kRow2Address));
        row2 = r.address;
    }
    std::optional<float> factor;
    std::optional<float> offset;
    if (shown.factorRowVisible) {
        factor = DesignerValueRules::readFloat(input.factorText);
        if (!factor)
            return RuleOutcome::refusal(
                translate("El factor no es un número") + QStringLiteral(": ") + input.factorText,
                QLatin1String(PanelDesignerNames::kFactor));
        offset = DesignerValueRules::readFloat(input.offsetText);
        if (!offset)
            return RuleOutcome::refusal(
                translate("El desplazamiento no es un número") + QStringLiteral(": ") + input.offsetText,
                QLatin1String(PanelDesignerNames::kOffset));
    }
    std::optional<int> value;
    if (shown.valueVisible) {
        const int code = std::clamp(input.dataType, 0, 5);
        value = DesignerValueRules::storedValue(input.valueText, code);
        if (!value) {
            const DesignerValueRules::Range r = DesignerValueRules::range(code);
            return RuleOutcome::refusal(
                translate("El valor debe ser un número entero entre %1 y %2").arg(r.minimum).arg(r.maximum) +
                    QStringLiteral(": ") + input.valueText,
                QLatin1String(PanelDesignerNames::kValue));
        }
    }

    const std::unique_ptr<PlanObject> before = e->clone();
    e->objectLabel = input.name;
    if (row1)
        if (int* da = actuationAddress(*e))
            *da = *row1;
    if (row2)
        if (AddressList* dn = notificationList(*e))
            setFirstEntry(*dn, *row2);
    if (auto* label = dynamic_cast<PanelLabel*>(e)) {
        label->Mult = *factor;
        label->Desv = *offset;
    }
    if (auto* button = dynamic_cast<PanelButton*>(e); button && value) {
        button->TipoDato = std::clamp(input.dataType, 0, 5);
        button->ValorDato = *value;
    }

    if (sameObject(*before, *e))
        return RuleOutcome::unchanged();
    markModified();
    return RuleOutcome::done();
}
