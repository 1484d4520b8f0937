#include "ui/editor/ImportarIconoWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormImportarIcono::TFormImportarIcono(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("ImportarIconoWindow"));
    setWindowTitle(translate("Importar icono"));
}
