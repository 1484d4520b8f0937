#include "ui/functions/SwipeActionsWindow.h"

#include "core/ProjectState.h"
#include "functions/OfferedTypeValues.h"
#include "functions/SwipeActionsController.h"
#include "functions/SwipeActionsWindowNames.h"
#include "i18n/Translation.h"
#include "ui/common/GroupAddressField.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/KeptComboChoice.h"
#include "ui/common/Named.h"
#include "ui/common/RefusedMark.h"
#include "ui/common/RuleOutcomeDisplay.h"
#include "ui/functions/FixOrPutBackBox.h"
#include "ui/functions/SignIcon.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString directionName(int direction)
{
    return translate(direction == 0 ? QStringLiteral("deslizar arriba") : QStringLiteral("deslizar abajo"));
}

}  // namespace

SwipeActionsWindow::SwipeActionsWindow(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state), controller_(std::make_unique<SwipeActionsController>(state))
{
    setObjectName(QLatin1String(SwipeActionsWindowNames::kWindow));
    setWindowTitle(translate("Acción por defecto"));
    setModal(true);

    previousButton_ = named(new QToolButton(this), SwipeActionsWindowNames::kPreviousButton);
    previousButton_->setArrowType(Qt::LeftArrow);
    nextButton_ = named(new QToolButton(this), SwipeActionsWindowNames::kNextButton);
    nextButton_->setArrowType(Qt::RightArrow);
    directionLabel_ = named(new QLabel(this), SwipeActionsWindowNames::kDirectionLabel);
    directionLabel_->setAlignment(Qt::AlignCenter);
    auto* switchRow = new QHBoxLayout;
    switchRow->addWidget(previousButton_);
    switchRow->addWidget(directionLabel_, 1);
    switchRow->addWidget(nextButton_);

    field_ = new GroupAddressField(QLatin1String(SwipeActionsWindowNames::kAddressCombo),
                                   QLatin1String(SwipeActionsWindowNames::kAddressEdit), this);
    field_->setDefaultCaption(QStringLiteral("Dirección de accionamiento"));
    field_->refillNamesFrom(state_);
    field_->setMinimumWidth(300);
    typeCombo_ = named(new QComboBox(this), SwipeActionsWindowNames::kTypeCombo);
    for (int i = 0; i < OfferedTypeValues::kCount; ++i)
        typeCombo_->addItem(OfferedTypeValues::itemText(i));
    typeChoice_ = new KeptComboChoice(typeCombo_);
    valueEdit_ = named(new QLineEdit(QStringLiteral("0"), this), SwipeActionsWindowNames::kValueEdit);
    addButton_ = named(new QToolButton(this), SwipeActionsWindowNames::kAddButton);
    addButton_->setIcon(signIcon(this, true));
    addButton_->setToolTip(translate("Añadir"));
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(typeCombo_, 1);
    valueRow->addWidget(valueEdit_);
    valueRow->addWidget(addButton_);

    upLines_ = named(new QPlainTextEdit(this), SwipeActionsWindowNames::kUpLines);
    downLines_ = named(new QPlainTextEdit(this), SwipeActionsWindowNames::kDownLines);
    for (QPlainTextEdit* list : {upLines_, downLines_}) {
        list->setMinimumHeight(220);
        list->setLineWrapMode(QPlainTextEdit::NoWrap);
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(8);
    outer->addLayout(switchRow);
    outer->addWidget(field_);
    outer->addLayout(valueRow);
    outer->addWidget(upLines_, 1);
    outer->addWidget(downLines_, 1);

    connect(nextButton_, &QToolButton::clicked, this, guarded(this, [this] { switchDirection(); }));
    connect(previousButton_, &QToolButton::clicked, this, guarded(this, [this] { switchDirection(); }));
    connect(addButton_, &QToolButton::clicked, this, guarded(this, [this] { addLine(); }));
    connect(valueEdit_, &QLineEdit::textEdited, this,
            guarded(this, [this](const QString& text) { limitValue(text); }));
    // Another type limits the value text again for that type.
    connect(typeCombo_, &QComboBox::currentIndexChanged, this,
            guarded(this, [this] { limitValue(valueEdit_->text()); }));
    showDirection(0);
}

SwipeActionsWindow::~SwipeActionsWindow() = default;

void SwipeActionsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    setWindowTitle(translate("Acción por defecto"));
    addButton_->setToolTip(translate("Añadir"));
    typeChoice_->choose(0);
    markRefused(typeCombo_, false);
    field_->setAddress(0);
    field_->setRefused(false);
    valueEdit_->setText(QStringLiteral("0"));
    markRefused(valueEdit_, false);
    upLines_->setPlainText(state_.swipeUpActions.join(QLatin1Char('\n')));
    downLines_->setPlainText(state_.swipeDownActions.join(QLatin1Char('\n')));
    markRefused(upLines_, false);
    markRefused(downLines_, false);
    showDirection(0);
}

void SwipeActionsWindow::showDirection(int direction)
{
    swipeDirection_ = direction;
    directionLabel_->setText(directionName(direction));
    upLines_->setVisible(direction == 0);
    downLines_->setVisible(direction == 1);
}

void SwipeActionsWindow::switchDirection()
{
    showDirection(swipeDirection_ == 0 ? 1 : 0);
}

void SwipeActionsWindow::limitValue(const QString& text)
{
    const QString checked =
        OfferedTypeValues::checkValueText(text, typeCombo_->currentIndex(), OfferedTypeValues::Keys::ByType);
    if (checked != text) {
        valueEdit_->setText(checked);
        valueEdit_->setCursorPosition(int(checked.size()));
    }
}

void SwipeActionsWindow::addLine()
{
    // The line is stored at once; lines typed by hand beside it still wait for the close.
    const auto direction = swipeDirection_ == 0 ? SwipeActionsController::Up : SwipeActionsController::Down;
    const SwipeActionsController::Line line =
        controller_->add(direction, field_->edit()->text(), field_->defaultCaption(),
                         typeCombo_->currentIndex(), valueEdit_->text());
    field_->setRefused(false);
    markRefused(typeCombo_, false);
    markRefused(valueEdit_, false);
    if (line.refusal.refused) {
        showRuleOutcome(this, line.refusal);
        return;
    }
    QPlainTextEdit* list = swipeDirection_ == 0 ? upLines_ : downLines_;
    list->appendPlainText(line.text);
}

QStringList SwipeActionsWindow::linesOf(const QPlainTextEdit* list) const
{
    return list->toPlainText().split(QLatin1Char('\n'));
}

void SwipeActionsWindow::done(int result)
{
    // The lists are stored when the window closes, each line checked first.
    const RuleOutcome outcome = controller_->store(linesOf(upLines_), linesOf(downLines_));
    if (!outcome.refused) {
        QDialog::done(result);
        return;
    }
    QPlainTextEdit* list = outcome.control() == upLines_->objectName() ? upLines_ : downLines_;
    markRefused(list, true);
    showDirection(list == upLines_ ? 0 : 1);
    showFixOrPutBack(
        this, outcome.message, [list] { list->setFocus(); },
        [this, result] {
            // The lists as they were stored: the lines added with "+" are
            // there, nothing typed by hand is kept.
            upLines_->setPlainText(state_.swipeUpActions.join(QLatin1Char('\n')));
            downLines_->setPlainText(state_.swipeDownActions.join(QLatin1Char('\n')));
            markRefused(upLines_, false);
            markRefused(downLines_, false);
            QDialog::done(result);
        });
}
