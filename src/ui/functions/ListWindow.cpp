#include "ui/functions/ListWindow.h"

#include "core/ProjectState.h"

TFormList::TFormList(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("ListWindow"));
    setWindowTitle(QString());
}
