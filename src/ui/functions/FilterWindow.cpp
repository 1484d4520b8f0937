#include "ui/functions/FilterWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormFiltrado::TFormFiltrado(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("FilterWindow"));
    setWindowTitle(translate("Filtrado"));
}
