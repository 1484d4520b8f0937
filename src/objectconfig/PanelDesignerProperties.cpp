// What the panel designer's property column shows for the selected element.
#include "objectconfig/PanelDesigner.h"

#include "core/PanelButton.h"
#include "core/PanelLabel.h"
#include "objectconfig/DesignerElementFields.h"
#include "objectconfig/DesignerValueRules.h"

#include <algorithm>

ElementPropertyView PanelDesigner::properties(QChar decimalSeparator) const
{
    ElementPropertyView view;
    PlanObject* e = selectedElementObject();
    if (!e)
        return view;
    view.visible = true;
    view.kind = e->objectTypeCode;
    view.name = e->objectLabel;
    const AddressList* dn = notificationList(*e);
    if (const auto* label = dynamic_cast<const PanelLabel*>(e)) {
        view.row2Visible = true;
        view.row2Caption = QStringLiteral("Dirección de notificación");
        view.row2Address = firstEntry(dn);
        view.factorRowVisible = true;
        view.factorText = DesignerValueRules::floatText(label->Mult, decimalSeparator);
        view.offsetText = DesignerValueRules::floatText(label->Desv, decimalSeparator);
    } else if (const auto* button = dynamic_cast<const PanelButton*>(e)) {
        view.pushBoxVisible = true;
        view.pushButton = button->EsPulsador;
        view.row1Visible = true;
        view.row1Address = button->DA & 0xFFFF;
        if (button->EsPulsador) {
            view.row1Caption = QStringLiteral("Ejecución escena");
            view.valueVisible = true;
            view.dataType = std::clamp(button->TipoDato, 0, 5);
            view.valueText = QString::number(button->ValorDato);
        } else {
            view.row1Caption = QStringLiteral("Accionamiento On/Off");
            view.row1Suffix = QStringLiteral(" (1 bit)");
            view.row2Visible = true;
            view.row2Caption = QStringLiteral("Notificación On/Off");
            view.row2Suffix = QStringLiteral(" (1 bit)");
            view.row2Address = firstEntry(dn);
        }
    } else if (int* da = actuationAddress(*e)) {
        view.row1Visible = view.row2Visible = true;
        view.row1Caption = QStringLiteral("Dirección de accionamiento");
        view.row2Caption = QStringLiteral("Dirección de notificación");
        view.row1Address = *da;
        view.row2Address = firstEntry(dn);
    }
    view.row1Address &= 0xFFFF;
    view.row2Address &= 0xFFFF;
    return view;
}

void PanelDesigner::setPushButton(bool on)
{
    auto* button = dynamic_cast<PanelButton*>(selectedElementObject());
    if (!button || button->EsPulsador == on)
        return;
    button->EsPulsador = on;
    markModified();
}
