#include "ui/device/RemoteDesktopWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TRemoteDesktopForm::TRemoteDesktopForm(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("RemoteDesktopWindow"));
    setWindowTitle(translate("Escritorio remoto"));
}
