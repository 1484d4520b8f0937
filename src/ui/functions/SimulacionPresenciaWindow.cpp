#include "ui/functions/SimulacionPresenciaWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormSimulacionPresencia::TFormSimulacionPresencia(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("SimulacionPresenciaWindow"));
    setWindowTitle(translate("Simulación de presencia"));
}
