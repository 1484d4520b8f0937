#include "ui/editor/CopyMoveRoomNodesWindow.h"

#include "core/ProjectState.h"

TCopyMoveForm::TCopyMoveForm(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("CopyMoveRoomNodesWindow"));
    setWindowTitle(QStringLiteral("Copy / Move Nodes"));  // never translated
}
