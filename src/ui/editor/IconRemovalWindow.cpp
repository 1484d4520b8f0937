/*
 * Lays out the removal dialog over an IconPairRemoval: two framed boxes show a pair's on and off
 * pictures, and a combo box lists the pair names above a remove button. Each time the dialog is
 * shown, it retranslates its texts, refills the list from removal_ and shows the first pair.
 * Changing the selection shows that pair. A removal either shows removal_'s refusal or refills the
 * list and emits pairRemoved.
 */
#include "ui/editor/IconRemovalWindow.h"

#include "core/ProjectState.h"
#include "core/TransparentColour.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RuleOutcomeDisplay.h"
#include "ui/editor/ButtonPicture.h"
#include "ui/editor/IconRemovalWindowNames.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Side of each picture box; scaledContents stretches every pixmap to fill it.
constexpr int kBoxSize = 65;

QLabel* makeBox(const char* name, QWidget* parent)
{
    auto* box = new QLabel(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedSize(kBoxSize, kBoxSize);
    box->setScaledContents(true);
    box->setFrameShape(QFrame::Box);
    return box;
}

}  // namespace

// removal_ is built from the project state before the controls that read it.
IconRemovalWindow::IconRemovalWindow(ProjectState& state, QWidget* parent) : QDialog(parent), removal_(state)
{
    setObjectName(QLatin1String(IconRemovalWindowNames::kWindow));
    setWindowTitle(translate("Borrar icono"));
    buildControls();
}

void IconRemovalWindow::buildControls()
{
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(16);

    auto* pictures = new QGridLayout;
    pictures->setHorizontalSpacing(8);
    pictures->setVerticalSpacing(8);
    onCaption_ = new QLabel(QStringLiteral("on >"), this);
    onCaption_->setObjectName(QLatin1String(IconRemovalWindowNames::kOnCaption));
    offCaption_ = new QLabel(QStringLiteral("off >"), this);
    offCaption_->setObjectName(QLatin1String(IconRemovalWindowNames::kOffCaption));
    onPicture_ = makeBox(IconRemovalWindowNames::kOnPicture, this);
    offPicture_ = makeBox(IconRemovalWindowNames::kOffPicture, this);
    pictures->addWidget(onCaption_, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    pictures->addWidget(onPicture_, 0, 1);
    pictures->addWidget(offCaption_, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    pictures->addWidget(offPicture_, 1, 1);
    root->addLayout(pictures);

    auto* choice = new QVBoxLayout;
    choice->setSpacing(8);
    choiceCaption_ = new QLabel(translate("Seleccionar"), this);
    choiceCaption_->setObjectName(QLatin1String(IconRemovalWindowNames::kChoiceCaption));
    pairList_ = new QComboBox(this);
    pairList_->setObjectName(QLatin1String(IconRemovalWindowNames::kPairList));
    pairList_->setMinimumWidth(144);
    removeButton_ = new QPushButton(this);
    removeButton_->setObjectName(QLatin1String(IconRemovalWindowNames::kRemoveButton));
    removeButton_->setIconSize(QSize(144, 35));
    removeButton_->setFlat(true);
    removeButton_->setCursor(Qt::PointingHandCursor);
    choice->addStretch(1);
    choice->addWidget(choiceCaption_);
    choice->addWidget(pairList_);
    choice->addWidget(removeButton_);
    choice->addStretch(1);
    root->addLayout(choice, 1);

    connect(pairList_, &QComboBox::currentIndexChanged, this,
            guarded(this, [this](int index) { showPair(index); }));
    connect(removeButton_, &QPushButton::clicked, this, guarded(this, [this] { removeChosenPair(); }));
    setMinimumWidth(377);
}

void IconRemovalWindow::showEvent(QShowEvent* event)
{
    choiceCaption_->setText(translate("Seleccionar"));
    removeButton_->setToolTip(translate("Borrar"));
    removeButton_->setAccessibleName(translate("Borrar"));
    // The button text below depends on whether a picture could be set here, so this call must come
    // first.
    makeButtonPictureTransparent(removeButton_);
    // Without its picture the button still says what it does.
    removeButton_->setText(removeButton_->icon().isNull() ? translate("Borrar") : QString());
    listPairs();
    QDialog::showEvent(event);
}

void IconRemovalWindow::listPairs()
{
    {
        // Without the blocker, clear and addItems would emit currentIndexChanged and call showPair
        // in the middle of the refill; showPair runs once afterwards instead.
        const QSignalBlocker blocker(pairList_);
        pairList_->clear();
        pairList_->addItems(removal_.pairNames());
        // Selects index 0 when any pair exists. An empty list gives -1, which makes showPair empty
        // both boxes.
        pairList_->setCurrentIndex(pairList_->count() > 0 ? 0 : -1);
    }
    showPair(pairList_->currentIndex());
}

void IconRemovalWindow::showPair(int pair)
{
    // A picture that cannot be read (or the missing half of a pair) shows an
    // empty box; the others as the palette shows them, their transparent colour left out.
    const auto show = [](QLabel* box, const QImage& picture) {
        box->setPixmap(picture.isNull() ? QPixmap()
                                        : QPixmap::fromImage(TransparentColour::leftOut(picture)));
    };
    // A negative index stands for "no pair" and clears both boxes without asking removal_.
    show(offPicture_, pair >= 0 ? removal_.offPicture(pair) : QImage());
    show(onPicture_, pair >= 0 ? removal_.onPicture(pair) : QImage());
}

void IconRemovalWindow::removeChosenPair()
{
    // With nothing listed there is no pair to remove.
    if (pairList_->count() == 0)
        return;
    const RuleOutcome outcome = removal_.remove(pairList_->currentIndex());
    if (outcome.refused) {
        showRuleOutcome(this, outcome, IconRemovalWindowNames::kRefusalMessage);
        return;
    }
    // Refilling drops the removed pair and shows the new first one. The signal then lets the
    // palette rebuild its imported icons.
    listPairs();
    emit pairRemoved();
}
