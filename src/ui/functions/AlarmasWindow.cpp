#include "ui/functions/AlarmasWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormAlarmas::TFormAlarmas(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("AlarmasWindow"));
    setWindowTitle(translate("Configuración alarmas"));
}
