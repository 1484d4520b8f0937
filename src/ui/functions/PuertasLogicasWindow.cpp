#include "ui/functions/PuertasLogicasWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormPuertasLogicas::TFormPuertasLogicas(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("PuertasLogicasWindow"));
    setWindowTitle(translate("Puertas lógicas"));
}
