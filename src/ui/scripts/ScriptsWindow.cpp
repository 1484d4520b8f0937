#include "ui/scripts/ScriptsWindow.h"

#include "core/ProjectState.h"

TFormScripts::TFormScripts(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("ScriptsWindow"));
    setWindowTitle(QStringLiteral("Scripts"));  // the same in both languages
}
