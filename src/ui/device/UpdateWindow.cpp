#include "ui/device/UpdateWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormUpdate::TFormUpdate(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("UpdateWindow"));
    setWindowTitle(translate("Actualización de firmware"));
}
