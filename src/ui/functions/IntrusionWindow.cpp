#include "ui/functions/IntrusionWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormIntrusion::TFormIntrusion(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("IntrusionWindow"));
    setWindowTitle(translate("Intrusión"));
}
