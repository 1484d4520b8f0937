#include "ui/functions/AlarmsWindow.h"

#include "core/ProjectState.h"
#include "functions/AlarmsWindowNames.h"
#include "i18n/Translation.h"
#include "ui/common/GroupAddressField.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RefusedMark.h"
#include "ui/functions/AddressListControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

AlarmsWindow::AlarmsWindow(ProjectState& state, QWidget* parent) : QDialog(parent), controller_(state)
{
    setObjectName(QLatin1String(AlarmsWindowNames::kWindow));
    setWindowTitle(translate("Configuración alarmas"));
    buildControls();
    address_->refillNamesFrom(state);
}

void AlarmsWindow::buildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(8);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(8);
    name_ = new QLineEdit(this);
    name_->setObjectName(QLatin1String(AlarmsWindowNames::kNameEdit));
    auto* nameLabel = new QLabel(translate("Nombre"), this);
    nameLabel->setObjectName(QLatin1String(AlarmsWindowNames::kNameLabel));
    nameLabel->setBuddy(name_);
    form->addRow(nameLabel, name_);

    AddressListControls controls = AddressListControls::build(this, AlarmsController::addressCaptionKey());
    address_ = controls.field;
    list_ = controls.list;
    form->addRow(controls.label, controls.entryRow);
    root->addLayout(form);
    root->addLayout(controls.listRow, 1);

    connect(name_, &QLineEdit::textEdited, this, guarded(this, [this](const QString& text) {
                const QString kept = controller_.editName(text);
                if (kept != text) {
                    const int caret = name_->cursorPosition() - int(text.size() - kept.size());
                    name_->setText(kept);
                    name_->setCursorPosition(std::max(0, caret));
                }
            }));
    connect(address_->edit(), &QLineEdit::textEdited, this,
            guarded(this, [this] { controller_.editAddress(address_->edit()->text()); }));
    connect(address_, &GroupAddressField::nameChosen, this,
            guarded(this, [this] { controller_.editAddress(address_->edit()->text()); }));
    connect(controls.add, &QToolButton::clicked, this, guarded(this, [this] { add(); }));
    connect(controls.remove, &QToolButton::clicked, this, guarded(this, [this] { remove(); }));
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { controller_.select(row); });
}

void AlarmsWindow::showEvent(QShowEvent* event)
{
    controller_.show();
    showEntry();
    showList();
    QDialog::showEvent(event);
    name_->setFocus();
}

void AlarmsWindow::showEntry()
{
    name_->setText(controller_.name());
    address_->setAddressText(controller_.addressText());
    address_->setRefused(false);
    markRefused(name_, false);
}

void AlarmsWindow::showList()
{
    AddressListControls::showLines(list_, controller_.lines(), controller_.selection());
}

void AlarmsWindow::add()
{
    const RuleOutcome outcome = controller_.add();
    if (outcome.refused) {
        AddressListControls::refuse(this, outcome, name_, address_);
        return;
    }
    showEntry();
    showList();
}

void AlarmsWindow::remove()
{
    if (controller_.remove().changed)
        showList();
}
