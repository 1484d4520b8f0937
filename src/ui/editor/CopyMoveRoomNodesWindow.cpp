#include "ui/editor/CopyMoveRoomNodesWindow.h"

#include "core/ProjectState.h"
#include "core/TransparentColour.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/UserText.h"
#include "ui/editor/CopyMoveRoomNodesWindowNames.h"
#include "ui/editor/EditorIcons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

CopyMoveRoomNodesWindow::CopyMoveRoomNodesWindow(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state)
{
    setObjectName(QLatin1String(CopyMoveRoomNodesWindowNames::kWindow));
    setWindowTitle(QStringLiteral("Copy / Move Nodes"));  // never translated

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(8);
    commandLabel_ = new QLabel;
    commandLabel_->setObjectName(QLatin1String(CopyMoveRoomNodesWindowNames::kCommand));
    objectIcon_ = new QLabel;
    objectIcon_->setObjectName(QLatin1String(CopyMoveRoomNodesWindowNames::kObjectIcon));
    objectIcon_->setFixedSize(40, 40);
    objectIcon_->setScaledContents(true);
    objectLabel_ = new QLabel;
    markUserText(objectLabel_);  // the object's label
    objectLabel_->setObjectName(QLatin1String(CopyMoveRoomNodesWindowNames::kObjectLabel));
    toCaption_ = new QLabel;
    toCaption_->setObjectName(QLatin1String(CopyMoveRoomNodesWindowNames::kToCaption));
    // Typed text never chooses a room, so the list is a plain drop-down.
    roomList_ = new QComboBox;
    roomList_->setObjectName(QLatin1String(CopyMoveRoomNodesWindowNames::kRoomList));
    roomList_->setMinimumWidth(200);
    roomList_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    confirmButton_ = new QToolButton;
    confirmButton_->setObjectName(QLatin1String(CopyMoveRoomNodesWindowNames::kConfirmButton));
    confirmButton_->setIcon(editorIcon(QStringLiteral("next")));
    confirmButton_->setIconSize(QSize(32, 32));
    confirmButton_->setFixedSize(44, 41);
    confirmButton_->setProperty("accent", true);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{commandLabel_, objectIcon_, objectLabel_, toCaption_})
        row->addWidget(widget);
    row->addWidget(roomList_, 1);
    row->addWidget(confirmButton_);
    connect(confirmButton_, &QToolButton::clicked, this, guarded(this, [this] { confirm(); }));
    fill(true, {}, {}, {}, -1);
    resize(635, 124);
}

void CopyMoveRoomNodesWindow::fill(bool copy, const QImage& icon, const QString& label,
                                   const std::vector<RoomEntry>& rooms, int preselected)
{
    copyMoveIsCopy_ = copy ? 1 : 0;
    commandLabel_->setText(translate(copy ? "Copiar" : "Mover"));
    // As the object shows it on the plan: its transparent colour left out.
    objectIcon_->setPixmap(QPixmap::fromImage(TransparentColour::leftOut(icon)));
    objectLabel_->setText(label);
    toCaption_->setText(translate("a"));
    roomList_->clear();
    for (const RoomEntry& room : rooms)
        roomList_->addItem(room.name, room.roomIndex);
    roomList_->setCurrentIndex(preselected);
}

int CopyMoveRoomNodesWindow::chosenRoom() const
{
    const int entry = roomList_->currentIndex();
    return entry < 0 ? -1 : roomList_->itemData(entry).toInt();
}

void CopyMoveRoomNodesWindow::confirm()
{
    const int room = chosenRoom();
    if (room < 0 || state_.selectedObject < 0)
        return;
    if (copyMoveIsCopy_ != 0)
        emit copyRequested(room);
    else
        emit moveRequested(room);
}
