#include "ui/device/UpdateFinder.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormUpdateFinder::TFormUpdateFinder(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("UpdateFinder"));
    setWindowTitle(translate("Buscar actualizaciones"));
}
