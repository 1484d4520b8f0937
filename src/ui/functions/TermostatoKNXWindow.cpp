#include "ui/functions/TermostatoKNXWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormTermostatoKNX::TFormTermostatoKNX(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("TermostatoKNXWindow"));
    setWindowTitle(translate("Configuración termostato"));
}
