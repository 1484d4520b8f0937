#include "ui/editor/PaletteWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

TFormPalette::TFormPalette(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("PaletteWindow"));
    setWindowTitle(translate("Palette"));
}
