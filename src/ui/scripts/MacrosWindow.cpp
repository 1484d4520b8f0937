#include "ui/scripts/MacrosWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormMacros::TFormMacros(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("MacrosWindow"));
    setWindowTitle(translate("Macros"));
}
