#include "ui/functions/PresenceSimulationWindow.h"

#include "core/ProjectState.h"
#include "functions/PresenceSimulationWindowNames.h"
#include "i18n/Translation.h"
#include "ui/common/GroupAddressField.h"
#include "ui/common/GuardedHandler.h"
#include "ui/functions/AddressListControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

PresenceSimulationWindow::PresenceSimulationWindow(ProjectState& state, QWidget* parent)
    : QDialog(parent), controller_(state)
{
    setObjectName(QLatin1String(PresenceSimulationWindowNames::kWindow));
    setWindowTitle(translate("Simulación de presencia"));
    buildControls();
    address_->refillNamesFrom(state);
}

void PresenceSimulationWindow::buildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(8);

    AddressListControls controls =
        AddressListControls::build(this, PresenceSimulationController::addressCaptionKey());
    address_ = controls.field;
    list_ = controls.list;
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(8);
    form->addRow(controls.label, controls.entryRow);
    root->addLayout(form);
    root->addLayout(controls.listRow, 1);

    connect(address_->edit(), &QLineEdit::textEdited, this,
            guarded(this, [this] { controller_.editAddress(address_->edit()->text()); }));
    connect(address_, &GroupAddressField::nameChosen, this,
            guarded(this, [this] { controller_.editAddress(address_->edit()->text()); }));
    connect(controls.add, &QToolButton::clicked, this, guarded(this, [this] { add(); }));
    connect(controls.remove, &QToolButton::clicked, this, guarded(this, [this] { remove(); }));
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { controller_.select(row); });
}

void PresenceSimulationWindow::showEvent(QShowEvent* event)
{
    controller_.show();
    showEntry();
    showList();
    QDialog::showEvent(event);
    address_->edit()->setFocus();  // typing starts in the address, not in its caption
}

void PresenceSimulationWindow::showEntry()
{
    address_->setAddressText(controller_.addressText());
    address_->setRefused(false);
}

void PresenceSimulationWindow::showList()
{
    AddressListControls::showLines(list_, controller_.lines(), controller_.selection());
}

void PresenceSimulationWindow::add()
{
    const RuleOutcome outcome = controller_.add();
    if (outcome.refused) {
        AddressListControls::refuse(this, outcome, nullptr, address_);
        return;
    }
    showEntry();
    showList();
}

void PresenceSimulationWindow::remove()
{
    if (controller_.remove().changed)
        showList();
}
