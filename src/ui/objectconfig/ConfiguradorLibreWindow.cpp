#include "ui/objectconfig/ConfiguradorLibreWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormConfiguradorLibre::TFormConfiguradorLibre(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("ConfiguradorLibreWindow"));
    setWindowTitle(translate("Panel personalizado"));
}
