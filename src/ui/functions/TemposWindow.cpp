#include "ui/functions/TemposWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormTempos::TFormTempos(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("TemposWindow"));
    setWindowTitle(translate("Temporizaciones"));
}
