#include "ui/editor/SelectPlansRoomsWindow.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"
#include "ui/editor/KindPictures.h"
#include "ui/editor/SelectPlansRoomsWindowNames.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kPictureSize(200, 140);

QToolButton* makeChoice(const char* name, const QString& text, DeviceKindPicture picture)
{
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setIcon(QIcon(kindPicture(picture, kPictureSize)));
    button->setIconSize(kPictureSize);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setCursor(Qt::PointingHandCursor);
    QFont font = button->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.1);
    button->setFont(font);
    return button;
}

}  // namespace

SelectPlansRoomsWindow::SelectPlansRoomsWindow(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state)
{
    setObjectName(QLatin1String(SelectPlansRoomsWindowNames::kWindow));
    setWindowTitle(translate("Selecciona modo apertura"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    questionLabel_ =
        new QLabel(translate("Selecciona si quieres abrir el proyecto como planos o como estancias"));
    questionLabel_->setObjectName(QLatin1String(SelectPlansRoomsWindowNames::kQuestion));
    questionLabel_->setWordWrap(true);
    questionLabel_->setAlignment(Qt::AlignCenter);
    QFont heading = questionLabel_->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    questionLabel_->setFont(heading);
    questionLabel_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setStyleSheet(QStringLiteral(
        "QToolButton { border: 1px solid #3A4048; border-radius: 10px; padding: 12px; background: #24272B; }"
        "QToolButton:hover { border-color: #4A6F96; background: rgba(74, 111, 150, 50); }"));

    plansButton_ = makeChoice(SelectPlansRoomsWindowNames::kPlansButton, translate("Planos"),
                              DeviceKindPicture::DoorPhone);
    roomsButton_ = makeChoice(SelectPlansRoomsWindowNames::kRoomsButton, translate("Estancias"),
                              DeviceKindPicture::DoorPhoneRooms);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(24);
    buttons->addWidget(plansButton_);
    buttons->addWidget(roomsButton_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 24);
    layout->setSpacing(20);
    layout->addWidget(questionLabel_);
    layout->addLayout(buttons, 1);
    setMinimumSize(651, 338);

    connect(plansButton_, &QToolButton::clicked, this, &SelectPlansRoomsWindow::choosePlans);
    connect(roomsButton_, &QToolButton::clicked, this, &SelectPlansRoomsWindow::chooseRooms);
}

void SelectPlansRoomsWindow::keyPressEvent(QKeyEvent* event)
{
    // One of the two modes must be chosen.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SelectPlansRoomsWindow::choose(bool rooms)
{
    state_.roomsMode = rooms;
    emit modeChosen();
    accept();
}

void SelectPlansRoomsWindow::choosePlans()
{
    choose(false);
}

void SelectPlansRoomsWindow::chooseRooms()
{
    choose(true);
}
