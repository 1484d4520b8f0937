#include "ui/editor/SelectProjectWindow.h"

#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "core/StartupAdvice.h"
#include "i18n/Translation.h"
#include "ui/editor/KindPictures.h"
#include "ui/editor/SelectProjectWindowNames.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kPictureSize(230, 190);

QToolButton* makeKindButton(const char* name, const QString& caption, DeviceKindPicture picture)
{
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setIcon(QIcon(kindPicture(picture, kPictureSize)));
    button->setIconSize(kPictureSize);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QFont font = button->font();
    font.setPointSizeF(font.pointSizeF() * 1.15);
    font.setBold(true);
    button->setFont(font);
    return button;
}

}  // namespace

void SelectProjectWindow::preparePictures()
{
    prepareKindPictures({{DeviceKindPicture::Lumiq, kPictureSize},
                         {DeviceKindPicture::PlanPanel, kPictureSize},
                         {DeviceKindPicture::DoorPhone, kPictureSize}});
}

SelectProjectWindow::SelectProjectWindow(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state)
{
    setObjectName(QLatin1String(SelectProjectWindowNames::kWindow));
    setWindowTitle(translate("Nuevo Proyecto"));
    // A choice must be made: no title-bar buttons; always on top of the editor.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setStyleSheet(QStringLiteral(
        "QToolButton { border: 1px solid transparent; border-radius: 10px; padding: 10px; }"
        "QToolButton:hover { border-color: #4A6F96; background: rgba(74, 111, 150, 40); }"
        "QToolButton:pressed { background: rgba(74, 111, 150, 80); }"
        "QCheckBox::indicator { width: 14px; height: 14px; border: 1px solid #80848A; border-radius: 3px;"
        "  background: #1F2125; }"
        "QCheckBox::indicator:checked { background: #FFAA33; border-color: #FFAA33; }"));

    headingLabel_ = new QLabel(translate("Seleccione el tipo de poyecto"));
    headingLabel_->setObjectName(QLatin1String(SelectProjectWindowNames::kHeading));
    QFont heading = headingLabel_->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.5);
    headingLabel_->setFont(heading);
    headingLabel_->setAlignment(Qt::AlignCenter);

    lumiqButton_ = makeKindButton(SelectProjectWindowNames::kLumiqButton, QStringLiteral("Lumiq"),
                                  DeviceKindPicture::Lumiq);
    planPanelButton_ = makeKindButton(SelectProjectWindowNames::kPlanPanelButton,
                                      QStringLiteral("ULKA - KABRIX"), DeviceKindPicture::PlanPanel);
    doorPhoneButton_ = makeKindButton(SelectProjectWindowNames::kDoorPhoneButton, QStringLiteral("YATU"),
                                      DeviceKindPicture::DoorPhone);

    doorPhonePlansButton_ = new QPushButton(translate("Planos"));
    doorPhonePlansButton_->setObjectName(QLatin1String(SelectProjectWindowNames::kDoorPhonePlansButton));
    doorPhoneRoomsButton_ = new QPushButton(translate("Estancias"));
    doorPhoneRoomsButton_->setObjectName(QLatin1String(SelectProjectWindowNames::kDoorPhoneRoomsButton));
    for (QPushButton* button : {doorPhonePlansButton_, doorPhoneRoomsButton_}) {
        button->setMinimumHeight(44);
        button->setCursor(Qt::PointingHandCursor);
    }
    doorPhoneChoice_ = new QWidget;
    auto* choiceLayout = new QVBoxLayout(doorPhoneChoice_);
    choiceLayout->setContentsMargins(24, 0, 24, 0);
    choiceLayout->addStretch();
    choiceLayout->addWidget(doorPhonePlansButton_);
    choiceLayout->addSpacing(12);
    choiceLayout->addWidget(doorPhoneRoomsButton_);
    choiceLayout->addStretch();

    auto* cards = new QHBoxLayout;
    cards->setSpacing(18);
    cards->addWidget(buildKindCard(lumiqButton_, nullptr));
    cards->addWidget(buildKindCard(planPanelButton_, nullptr));
    cards->addWidget(buildKindCard(doorPhoneButton_, doorPhoneChoice_));

    adviceCheck_ = new QCheckBox;
    adviceCheck_->setObjectName(QLatin1String(SelectProjectWindowNames::kAdviceCheck));
    adviceCaption_ = new QLabel(translate("No volver a mostrar este mensaje al inicio"));
    adviceCaption_->setObjectName(QLatin1String(SelectProjectWindowNames::kAdviceCaption));
    adviceCaption_->setBuddy(adviceCheck_);
    auto* advice = new QHBoxLayout;
    advice->addStretch();
    advice->addWidget(adviceCheck_);
    advice->addWidget(adviceCaption_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    layout->addWidget(headingLabel_);
    layout->addLayout(cards, 1);
    layout->addLayout(advice);
    setMinimumSize(932, 385);

    connect(lumiqButton_, &QToolButton::clicked, this, &SelectProjectWindow::chooseLumiq);
    connect(planPanelButton_, &QToolButton::clicked, this, &SelectProjectWindow::choosePlanPanel);
    connect(doorPhoneButton_, &QToolButton::clicked, this, &SelectProjectWindow::showDoorPhoneChoice);
    connect(doorPhonePlansButton_, &QPushButton::clicked, this, &SelectProjectWindow::chooseDoorPhonePlans);
    connect(doorPhoneRoomsButton_, &QPushButton::clicked, this, &SelectProjectWindow::chooseDoorPhoneRooms);
    hideDoorPhoneChoice();
}

QWidget* SelectProjectWindow::buildKindCard(QToolButton* picture, QWidget* below)
{
    if (!below)
        return picture;
    // The door-phone picture and the two buttons take turns in one place that
    // is as large as the larger of them from the start, so the dialog keeps
    // its size however often they swap.
    doorPhoneCard_ = new QStackedWidget;
    doorPhoneCard_->addWidget(picture);
    doorPhoneCard_->addWidget(below);
    return doorPhoneCard_;
}

void SelectProjectWindow::hideDoorPhoneChoice()
{
    doorPhoneCard_->setCurrentWidget(doorPhoneButton_);
    for (QPushButton* button : {doorPhonePlansButton_, doorPhoneRoomsButton_}) {
        button->setEnabled(false);
        button->hide();
    }
}

void SelectProjectWindow::showEvent(QShowEvent* event)
{
    // The title is the window's own (the language pass leaves it alone): it
    // takes the language in force at each showing.
    setWindowTitle(translate("Nuevo Proyecto"));
    adviceCheck_->setChecked(state_.showAdviceOnStartup != 1);
    QDialog::showEvent(event);
}

void SelectProjectWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape would leave New without a kind; a kind must be picked.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SelectProjectWindow::chooseLumiq()
{
    emit lumiqKindChosen();
    accept();
}

void SelectProjectWindow::choosePlanPanel()
{
    emit planKindChosen();
    accept();
}

void SelectProjectWindow::showDoorPhoneChoice()
{
    doorPhoneCard_->setCurrentWidget(doorPhoneChoice_);
    for (QPushButton* button : {doorPhonePlansButton_, doorPhoneRoomsButton_}) {
        button->setEnabled(true);
        button->show();
    }
}

void SelectProjectWindow::chooseDoorPhone(bool rooms)
{
    hideDoorPhoneChoice();
    state_.roomsMode = rooms;
    emit doorPhoneKindChosen();
    accept();
}

void SelectProjectWindow::chooseDoorPhonePlans()
{
    chooseDoorPhone(false);
}

void SelectProjectWindow::chooseDoorPhoneRooms()
{
    chooseDoorPhone(true);
}

void SelectProjectWindow::done(int result)
{
    // However the dialog closes, the check box decides the start-up advice;
    // a folder that cannot be written keeps the choice for this run only.
    state_.showAdviceOnStartup = adviceCheck_->isChecked() ? 0 : 1;
    writeShowAdviceOnStartup(appDir(), state_.showAdviceOnStartup);
    QDialog::done(result);
}
