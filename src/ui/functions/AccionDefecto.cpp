#include "ui/functions/AccionDefecto.h"

#include "core/ProjectState.h"
#include "functions/OfferedTypeValues.h"
#include "functions/SwipeActionsController.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RefusedMark.h"
#include "ui/common/RuleOutcomeDisplay.h"
#include "ui/functions/FixOrPutBackBox.h"
#include "ui/functions/SignIcon.h"
#include "ui/objectconfig/GroupAddressField.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QString directionName(int direction)
{
    return translate(direction == 0 ? QStringLiteral("deslizar arriba") : QStringLiteral("deslizar abajo"));
}

}  // namespace

TFormDefaultAction::TFormDefaultAction(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state), controller_(std::make_unique<SwipeActionsController>(state))
{
    setObjectName(QStringLiteral("AccionDefecto"));
    setWindowTitle(translate("Acción por defecto"));
    setModal(true);

    SpeedButton2 = named(new QToolButton(this), "SpeedButton2");
    SpeedButton2->setArrowType(Qt::LeftArrow);
    SpeedButton1 = named(new QToolButton(this), "SpeedButton1");
    SpeedButton1->setArrowType(Qt::RightArrow);
    LabelAction = named(new QLabel(this), "LabelAction");
    LabelAction->setAlignment(Qt::AlignCenter);
    auto* switchRow = new QHBoxLayout;
    switchRow->addWidget(SpeedButton2);
    switchRow->addWidget(LabelAction, 1);
    switchRow->addWidget(SpeedButton1);

    field_ = new GroupAddressField(QStringLiteral("Label_1"), QStringLiteral("LabeledEdit1"), this);
    field_->setDefaultCaption(QStringLiteral("Dirección de accionamiento"));
    field_->refillNamesFrom(state_);
    field_->setMinimumWidth(300);
    ComboBoxTipoDato = named(new QComboBox(this), "ComboBoxTipoDato");
    for (int i = 0; i < OfferedTypeValues::kCount; ++i)
        ComboBoxTipoDato->addItem(OfferedTypeValues::itemText(i));
    EditValorDato = named(new QLineEdit(QStringLiteral("0"), this), "EditValorDato");
    SpeedButton3 = named(new QToolButton(this), "SpeedButton3");
    SpeedButton3->setIcon(signIcon(this, true));
    SpeedButton3->setToolTip(translate("Añadir"));
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(ComboBoxTipoDato, 1);
    valueRow->addWidget(EditValorDato);
    valueRow->addWidget(SpeedButton3);

    MemoUp = named(new QPlainTextEdit(this), "MemoUp");
    MemoDown = named(new QPlainTextEdit(this), "MemoDown");
    for (QPlainTextEdit* memo : {MemoUp, MemoDown}) {
        memo->setMinimumHeight(220);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(8);
    outer->addLayout(switchRow);
    outer->addWidget(field_);
    outer->addLayout(valueRow);
    outer->addWidget(MemoUp, 1);
    outer->addWidget(MemoDown, 1);

    connect(SpeedButton1, &QToolButton::clicked, this, guarded(this, [this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &QToolButton::clicked, this, guarded(this, [this] { SpeedButton1Click(); }));
    connect(SpeedButton3, &QToolButton::clicked, this, guarded(this, [this] { SpeedButton3Click(); }));
    connect(EditValorDato, &QLineEdit::textEdited, this,
            guarded(this, [this](const QString& text) { EditValorDatoChange(text); }));
    // Another type limits the value text again for that type.
    connect(ComboBoxTipoDato, &QComboBox::currentIndexChanged, this,
            guarded(this, [this] { EditValorDatoChange(EditValorDato->text()); }));
    showDirection(0);
}

TFormDefaultAction::~TFormDefaultAction() = default;

void TFormDefaultAction::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    setWindowTitle(translate("Acción por defecto"));
    SpeedButton3->setToolTip(translate("Añadir"));
    {
        const QSignalBlocker blocker(ComboBoxTipoDato);
        ComboBoxTipoDato->setCurrentIndex(0);
    }
    field_->setAddress(0);
    field_->setRefused(false);
    EditValorDato->setText(QStringLiteral("0"));
    markRefused(EditValorDato, false);
    MemoUp->setPlainText(state_.swipeUpActions.join(QLatin1Char('\n')));
    MemoDown->setPlainText(state_.swipeDownActions.join(QLatin1Char('\n')));
    markRefused(MemoUp, false);
    markRefused(MemoDown, false);
    showDirection(0);
}

void TFormDefaultAction::showDirection(int direction)
{
    swipeDirection_ = direction;
    LabelAction->setText(directionName(direction));
    MemoUp->setVisible(direction == 0);
    MemoDown->setVisible(direction == 1);
}

void TFormDefaultAction::SpeedButton1Click()
{
    showDirection(swipeDirection_ == 0 ? 1 : 0);
}

void TFormDefaultAction::EditValorDatoChange(const QString& text)
{
    const QString checked =
        OfferedTypeValues::checkValueText(text, ComboBoxTipoDato->currentIndex(), OfferedTypeValues::Keys::ByType);
    if (checked != text) {
        EditValorDato->setText(checked);
        EditValorDato->setCursorPosition(int(checked.size()));
    }
}

void TFormDefaultAction::SpeedButton3Click()
{
    // The line is stored at once; lines typed by hand beside it still wait for the close.
    const auto direction = swipeDirection_ == 0 ? SwipeActionsController::Up : SwipeActionsController::Down;
    const SwipeActionsController::Line line =
        controller_->add(direction, field_->edit()->text(), field_->defaultCaption(), ComboBoxTipoDato->currentIndex(),
                         EditValorDato->text());
    field_->setRefused(false);
    markRefused(EditValorDato, false);
    if (line.refusal.refused) {
        showRuleOutcome(this, line.refusal);
        return;
    }
    QPlainTextEdit* memo = swipeDirection_ == 0 ? MemoUp : MemoDown;
    memo->appendPlainText(line.text);
}

QStringList TFormDefaultAction::memoLines(const QPlainTextEdit* memo) const
{
    return memo->toPlainText().split(QLatin1Char('\n'));
}

void TFormDefaultAction::done(int result)
{
    // The lists are stored when the window closes, each line checked first.
    const RuleOutcome outcome = controller_->store(memoLines(MemoUp), memoLines(MemoDown));
    if (!outcome.refused) {
        QDialog::done(result);
        return;
    }
    QPlainTextEdit* memo = outcome.control() == MemoUp->objectName() ? MemoUp : MemoDown;
    markRefused(memo, true);
    showDirection(memo == MemoUp ? 0 : 1);
    showFixOrPutBack(
        this, outcome.message, [memo] { memo->setFocus(); },
        [this, result] {
            // The lists as they were stored: the lines added with "+" are
            // there, nothing typed by hand is kept.
            MemoUp->setPlainText(state_.swipeUpActions.join(QLatin1Char('\n')));
            MemoDown->setPlainText(state_.swipeDownActions.join(QLatin1Char('\n')));
            markRefused(MemoUp, false);
            markRefused(MemoDown, false);
            QDialog::done(result);
        });
}
