#include "ui/editor/SelectProjectWindow.h"

#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "core/StartupAdvice.h"
#include "i18n/Translation.h"
#include "ui/editor/KindPictures.h"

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

void TFormSelectProject::preparePictures()
{
    prepareKindPictures({{DeviceKindPicture::Lumiq, kPictureSize},
                         {DeviceKindPicture::PlanPanel, kPictureSize},
                         {DeviceKindPicture::DoorPhone, kPictureSize}});
}

TFormSelectProject::TFormSelectProject(ProjectState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("SelectProjectWindow"));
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

    LabelTypeProject = new QLabel(translate("Seleccione el tipo de poyecto"));
    LabelTypeProject->setObjectName(QStringLiteral("LabelTypeProject"));
    QFont heading = LabelTypeProject->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.5);
    LabelTypeProject->setFont(heading);
    LabelTypeProject->setAlignment(Qt::AlignCenter);

    Image2 = makeKindButton("Image2", QStringLiteral("Lumiq"), DeviceKindPicture::Lumiq);
    Image3 = makeKindButton("Image3", QStringLiteral("ULKA - KABRIX"), DeviceKindPicture::PlanPanel);
    Image4 = makeKindButton("Image4", QStringLiteral("YATU"), DeviceKindPicture::DoorPhone);

    SelectPlansProject = new QPushButton(translate("Planos"));
    SelectPlansProject->setObjectName(QStringLiteral("SelectPlansProject"));
    SelectRoomsProject = new QPushButton(translate("Estancias"));
    SelectRoomsProject->setObjectName(QStringLiteral("SelectRoomsProject"));
    for (QPushButton* button : {SelectPlansProject, SelectRoomsProject}) {
        button->setMinimumHeight(44);
        button->setCursor(Qt::PointingHandCursor);
    }
    doorPhoneChoice_ = new QWidget;
    auto* choiceLayout = new QVBoxLayout(doorPhoneChoice_);
    choiceLayout->setContentsMargins(24, 0, 24, 0);
    choiceLayout->addStretch();
    choiceLayout->addWidget(SelectPlansProject);
    choiceLayout->addSpacing(12);
    choiceLayout->addWidget(SelectRoomsProject);
    choiceLayout->addStretch();

    auto* cards = new QHBoxLayout;
    cards->setSpacing(18);
    cards->addWidget(buildKindCard(Image2, nullptr));
    cards->addWidget(buildKindCard(Image3, nullptr));
    cards->addWidget(buildKindCard(Image4, doorPhoneChoice_));

    cb_show_advice = new QCheckBox;
    cb_show_advice->setObjectName(QStringLiteral("cb_show_advice"));
    l_show_advice = new QLabel(translate("No volver a mostrar este mensaje al inicio"));
    l_show_advice->setObjectName(QStringLiteral("l_show_advice"));
    l_show_advice->setBuddy(cb_show_advice);
    auto* advice = new QHBoxLayout;
    advice->addStretch();
    advice->addWidget(cb_show_advice);
    advice->addWidget(l_show_advice);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    layout->addWidget(LabelTypeProject);
    layout->addLayout(cards, 1);
    layout->addLayout(advice);
    setMinimumSize(932, 385);

    connect(Image2, &QToolButton::clicked, this, &TFormSelectProject::Image2Click);
    connect(Image3, &QToolButton::clicked, this, &TFormSelectProject::Image3Click);
    connect(Image4, &QToolButton::clicked, this, &TFormSelectProject::Image4Click);
    connect(SelectPlansProject, &QPushButton::clicked, this, &TFormSelectProject::SelectPlansProjectClick);
    connect(SelectRoomsProject, &QPushButton::clicked, this, &TFormSelectProject::SelectRoomsProjectClick);
    hideDoorPhoneChoice();
}

QWidget* TFormSelectProject::buildKindCard(QToolButton* picture, QWidget* below)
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

void TFormSelectProject::hideDoorPhoneChoice()
{
    doorPhoneCard_->setCurrentWidget(Image4);
    for (QPushButton* button : {SelectPlansProject, SelectRoomsProject}) {
        button->setEnabled(false);
        button->hide();
    }
}

void TFormSelectProject::showEvent(QShowEvent* event)
{
    // The title is the window's own (the language pass leaves it alone): it
    // takes the language in force at each showing.
    setWindowTitle(translate("Nuevo Proyecto"));
    cb_show_advice->setChecked(state_.showAdviceOnStartup != 1);
    QDialog::showEvent(event);
}

void TFormSelectProject::keyPressEvent(QKeyEvent* event)
{
    // Escape would leave New without a kind; a kind must be picked.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormSelectProject::Image2Click()
{
    emit lumiqKindChosen();
    accept();
}

void TFormSelectProject::Image3Click()
{
    emit planKindChosen();
    accept();
}

void TFormSelectProject::Image4Click()
{
    doorPhoneCard_->setCurrentWidget(doorPhoneChoice_);
    for (QPushButton* button : {SelectPlansProject, SelectRoomsProject}) {
        button->setEnabled(true);
        button->show();
    }
}

void TFormSelectProject::chooseDoorPhone(bool rooms)
{
    hideDoorPhoneChoice();
    state_.roomsMode = rooms;
    emit doorPhoneKindChosen();
    accept();
}

void TFormSelectProject::SelectPlansProjectClick()
{
    chooseDoorPhone(false);
}

void TFormSelectProject::SelectRoomsProjectClick()
{
    chooseDoorPhone(true);
}

void TFormSelectProject::done(int result)
{
    // However the dialog closes, the check box decides the start-up advice;
    // a folder that cannot be written keeps the choice for this run only.
    state_.showAdviceOnStartup = cb_show_advice->isChecked() ? 0 : 1;
    writeShowAdviceOnStartup(appDir(), state_.showAdviceOnStartup);
    QDialog::done(result);
}
