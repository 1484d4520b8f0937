#include "ui/scripts/PollingWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormPolling::TFormPolling(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("PollingWindow"));
    setWindowTitle(translate("Polling"));
}
