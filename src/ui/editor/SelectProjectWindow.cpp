#include "ui/editor/SelectProjectWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormSelectProject::TFormSelectProject(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("SelectProjectWindow"));
    setWindowTitle(translate("Nuevo Proyecto"));
}
