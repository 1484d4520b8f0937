#include "ui/editor/BorrarIconoWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormBorrarIcono::TFormBorrarIcono(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("BorrarIconoWindow"));
    setWindowTitle(translate("Borrar icono"));
}
