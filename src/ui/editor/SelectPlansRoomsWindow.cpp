#include "ui/editor/SelectPlansRoomsWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TSelectPlansRoomsForm::TSelectPlansRoomsForm(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("SelectPlansRoomsWindow"));
    setWindowTitle(translate("Selecciona modo apertura"));
}
