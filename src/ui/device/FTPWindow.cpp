#include "ui/device/FTPWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormFTP::TFormFTP(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("FTPWindow"));
    setWindowTitle(translate("Volcar proyecto"));
}
