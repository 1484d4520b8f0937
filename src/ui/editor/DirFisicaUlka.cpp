#include "ui/editor/DirFisicaUlka.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormDirFisicaUlka::TFormDirFisicaUlka(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("DirFisicaUlka"));
    setWindowTitle(translate("Dir. individual"));
}
