#include "ui/editor/CopyMoveRoomNodesWindow.h"

#include "core/ProjectState.h"
#include "core/TransparentColour.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/editor/EditorIcons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

TCopyMoveForm::TCopyMoveForm(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("CopyMoveRoomNodesWindow"));
    setWindowTitle(QStringLiteral("Copy / Move Nodes"));  // never translated

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(8);
    CommandLabel = new QLabel;
    CommandLabel->setObjectName(QStringLiteral("CommandLabel"));
    NodeImage = new QLabel;
    NodeImage->setObjectName(QStringLiteral("NodeImage"));
    NodeImage->setFixedSize(40, 40);
    NodeImage->setScaledContents(true);
    NodeName = new QLabel;
    NodeName->setObjectName(QStringLiteral("NodeName"));
    toLabel = new QLabel;
    toLabel->setObjectName(QStringLiteral("toLabel"));
    // Typed text never chooses a room, so the list is a plain drop-down.
    RoomsCombobox = new QComboBox;
    RoomsCombobox->setObjectName(QStringLiteral("RoomsCombobox"));
    RoomsCombobox->setMinimumWidth(200);
    RoomsCombobox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Image1 = new QToolButton;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setIcon(editorIcon(QStringLiteral("next")));
    Image1->setIconSize(QSize(32, 32));
    Image1->setFixedSize(44, 41);
    Image1->setProperty("accent", true);
    for (QWidget* widget : std::initializer_list<QWidget*>{CommandLabel, NodeImage, NodeName, toLabel})
        row->addWidget(widget);
    row->addWidget(RoomsCombobox, 1);
    row->addWidget(Image1);
    connect(Image1, &QToolButton::clicked, this, guarded(this, [this] { CopyMoveForm(); }));
    fill(true, {}, {}, {}, -1);
    resize(635, 124);
}

void TCopyMoveForm::fill(bool copy, const QImage& icon, const QString& label, const std::vector<RoomEntry>& rooms,
                         int preselected)
{
    copyMoveIsCopy_ = copy ? 1 : 0;
    CommandLabel->setText(translate(copy ? "Copiar" : "Mover"));
    // As the object shows it on the plan: its transparent colour left out.
    NodeImage->setPixmap(QPixmap::fromImage(TransparentColour::leftOut(icon)));
    NodeName->setText(label);
    toLabel->setText(translate("a"));
    RoomsCombobox->clear();
    for (const RoomEntry& room : rooms)
        RoomsCombobox->addItem(room.name, room.roomIndex);
    RoomsCombobox->setCurrentIndex(preselected);
}

int TCopyMoveForm::chosenRoom() const
{
    const int entry = RoomsCombobox->currentIndex();
    return entry < 0 ? -1 : RoomsCombobox->itemData(entry).toInt();
}

void TCopyMoveForm::CopyMoveForm()
{
    const int room = chosenRoom();
    if (room < 0 || state_.selectedObject < 0)
        return;
    if (copyMoveIsCopy_ != 0)
        emit copyRequested(room);
    else
        emit moveRequested(room);
}
