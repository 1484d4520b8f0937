#include "ui/functions/FechaHoraWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormFechaHora::TFormFechaHora(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("FechaHoraWindow"));
    setWindowTitle(translate("Date/Time"));
}
