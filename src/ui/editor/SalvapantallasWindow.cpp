#include "ui/editor/SalvapantallasWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormSalvapantallas::TFormSalvapantallas(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("SalvapantallasWindow"));
    setWindowTitle(translate("Configurarción salvapantallas"));
}
