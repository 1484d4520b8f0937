#include "ui/editor/SeleccionIconoWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormSeleccionIcono::TFormSeleccionIcono(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("SeleccionIconoWindow"));
    setWindowTitle(translate("Selección icono"));
}
