#include "ui/functions/BusFilterWindow.h"

#include "core/ProjectState.h"
#include "functions/BusFilterWindowNames.h"
#include "i18n/Translation.h"
#include "ui/common/GroupAddressField.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RefusedMark.h"
#include "ui/common/RuleOutcomeDisplay.h"
#include "ui/functions/FixOrPutBackBox.h"
#include "ui/functions/SignIcon.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

BusFilterWindow::BusFilterWindow(ProjectState& state, QWidget* parent) : QDialog(parent), controller_(state)
{
    setObjectName(QLatin1String(BusFilterWindowNames::kWindow));
    setWindowTitle(translate("Filtrado"));
    buildControls();
    address_->refillNamesFrom(state);
}

void BusFilterWindow::buildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(8);

    address_ = new GroupAddressField(QLatin1String(BusFilterWindowNames::kAddressCombo),
                                     QLatin1String(BusFilterWindowNames::kAddressEdit), this);
    address_->setDefaultCaption(BusFilterController::addressCaptionKey());
    address_->setMinimumWidth(320);
    auto* addButton = new QToolButton(this);
    addButton->setObjectName(QLatin1String(BusFilterWindowNames::kAddButton));
    addButton->setIcon(signIcon(this, true));
    addButton->setToolTip(translate("Añadir"));
    auto* entry = new QHBoxLayout;
    entry->setSpacing(8);
    entry->addWidget(address_, 1);
    entry->addWidget(addButton);
    root->addLayout(entry);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QLatin1String(BusFilterWindowNames::kLines));
    memo_->setMinimumHeight(180);
    root->addWidget(memo_, 1);

    auto store = [this] { controller_.editAddress(address_->edit()->text()); };
    connect(address_->edit(), &QLineEdit::textEdited, this, guarded(this, store));
    connect(address_, &GroupAddressField::nameChosen, this, guarded(this, store));
    connect(address_->edit(), &QLineEdit::returnPressed, this, guarded(this, [this] { add(); }));
    connect(addButton, &QToolButton::clicked, this, guarded(this, [this] { add(); }));
    connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
        controller_.editMemo(memo_->toPlainText());
        markRefused(memo_, false);
    });
}

void BusFilterWindow::showEvent(QShowEvent* event)
{
    controller_.show();
    address_->setAddressText(controller_.addressText());
    address_->setRefused(false);
    showMemo();
    QDialog::showEvent(event);
    address_->edit()->setFocus();  // typing starts in the address, not in its caption
}

void BusFilterWindow::showMemo()
{
    const QSignalBlocker block(memo_);
    memo_->setPlainText(controller_.memoText());
    memo_->moveCursor(QTextCursor::End);
    markRefused(memo_, false);
}

void BusFilterWindow::add()
{
    const RuleOutcome outcome = controller_.add();
    address_->setRefused(false);
    if (outcome.refused) {
        showRuleOutcome(this, outcome);  // the refusal names the address
        return;
    }
    showMemo();
}

void BusFilterWindow::done(int result)
{
    const RuleOutcome outcome = controller_.close();
    if (!outcome.refused) {
        QDialog::done(result);
        return;
    }
    markRefused(memo_, true);
    showFixOrPutBack(
        this, outcome.message, [this] { memo_->setFocus(); },
        [this, result] {
            controller_.putBackStored();
            showMemo();
            QDialog::done(result);
        });
}
