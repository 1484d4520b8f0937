#include "ui/editor/SelectPlansRoomsWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"
#include "ui/editor/KindPictures.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* makeChoice(const char* name, const QString& text, DeviceKindPicture picture)
{
    auto* button = new QPushButton(QIcon(kindPicture(picture, QSize(150, 110))), text);
    button->setObjectName(QLatin1String(name));
    button->setIconSize(QSize(150, 110));
    button->setMinimumHeight(130);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

TSelectPlansRoomsForm::TSelectPlansRoomsForm(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("SelectPlansRoomsWindow"));
    setWindowTitle(translate("Selecciona modo apertura"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    SelectPlanRoomLabel =
        new QLabel(translate("Selecciona si quieres abrir el proyecto como planos o como estancias"));
    SelectPlanRoomLabel->setObjectName(QStringLiteral("SelectPlanRoomLabel"));
    SelectPlanRoomLabel->setWordWrap(true);
    SelectPlanRoomLabel->setAlignment(Qt::AlignCenter);
    QFont heading = SelectPlanRoomLabel->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    SelectPlanRoomLabel->setFont(heading);

    SelectPlansButton = makeChoice("SelectPlansButton", translate("Planos"), DeviceKindPicture::DoorPhone);
    SelectRoomsButton = makeChoice("SelectRoomsButton", translate("Estancias"), DeviceKindPicture::DoorPhoneRooms);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(24);
    buttons->addWidget(SelectPlansButton);
    buttons->addWidget(SelectRoomsButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 24);
    layout->setSpacing(20);
    layout->addWidget(SelectPlanRoomLabel);
    layout->addLayout(buttons, 1);
    setMinimumSize(651, 338);

    connect(SelectPlansButton, &QPushButton::clicked, this, &TSelectPlansRoomsForm::SelectPlansButtonClick);
    connect(SelectRoomsButton, &QPushButton::clicked, this, &TSelectPlansRoomsForm::SelectRoomsButtonClick);
}

void TSelectPlansRoomsForm::keyPressEvent(QKeyEvent* event)
{
    // One of the two modes must be chosen.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TSelectPlansRoomsForm::choose(bool rooms)
{
    state_.roomsMode = rooms;
    emit modeChosen();
    accept();
}

void TSelectPlansRoomsForm::SelectPlansButtonClick()
{
    choose(false);
}

void TSelectPlansRoomsForm::SelectRoomsButtonClick()
{
    choose(true);
}
