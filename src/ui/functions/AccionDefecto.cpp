#include "ui/functions/AccionDefecto.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormDefaultAction::TFormDefaultAction(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("AccionDefecto"));
    setWindowTitle(translate("Acción por defecto"));
}
