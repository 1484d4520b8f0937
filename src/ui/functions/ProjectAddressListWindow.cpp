/*
 * Builds and drives the address-list body that windows share. buildControls lays out any leading
 * rows, then the address entry and the list, and wires each control to the rules object. The
 * window keeps a pointer to that rules object. Every showing asks the rules to show, then redraws
 * the entry and the list from them. An add or remove goes through the rules and redraws only what
 * the outcome calls for. buildControls must run before the window is shown, because showEvent and
 * every handler call through rules_.
 */
#include "ui/functions/ProjectAddressListWindow.h"

#include "functions/AddressListControlsNames.h"
#include "functions/ProjectAddressListRules.h"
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

namespace {

constexpr AddressListNames kControlNames{
    AddressListControlsNames::kAddressLabel, AddressListControlsNames::kAddressCombo,
    AddressListControlsNames::kAddressEdit,  AddressListControlsNames::kAddButton,
    AddressListControlsNames::kList,         AddressListControlsNames::kRemoveButton};

}  // namespace

void ProjectAddressListWindow::buildControls(ProjectAddressListRules& rules, ProjectState& state,
                                             const QString& captionKey,
                                             const std::vector<FormRow>& leadingRows)
{
    // Stored first, because every handler connected below and showEvent call through it.
    rules_ = &rules;
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(8);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(8);
    for (const FormRow& row : leadingRows)
        form->addRow(row.first, row.second);
    AddressListControls controls = AddressListControls::build(this, captionKey, kControlNames, 160);
    address_ = controls.field;
    list_ = controls.list;
    form->addRow(controls.label, controls.entryRow);
    root->addLayout(form);
    root->addLayout(controls.listRow, 1);

    // Typing and choosing a name both pass the edit's current text to the rules, so the rules hold
    // the entry as it is shown.
    connect(address_->edit(), &QLineEdit::textEdited, this,
            guarded(this, [this] { rules_->editAddress(address_->edit()->text()); }));
    connect(address_, &GroupAddressField::nameChosen, this,
            guarded(this, [this] { rules_->editAddress(address_->edit()->text()); }));
    connect(controls.add, &QToolButton::clicked, this, guarded(this, [this] { add(); }));
    connect(controls.remove, &QToolButton::clicked, this, guarded(this, [this] { remove(); }));
    // A new selection only tells the rules; nothing is redrawn here.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { rules_->select(row); });
    address_->refillNamesFrom(state);
}

void ProjectAddressListWindow::showEvent(QShowEvent* event)
{
    // The rules are refreshed before the entry and the list read from them.
    rules_->show();
    showEntry();
    showList();
    QDialog::showEvent(event);
    firstField()->setFocus();
}

void ProjectAddressListWindow::showEntry()
{
    address_->setAddressText(rules_->addressText());
    address_->setRefused(false);
}

QWidget* ProjectAddressListWindow::firstField() const
{
    return address_->edit();  // typing starts in the address, not in its caption
}

void ProjectAddressListWindow::showList()
{
    AddressListControls::showLines(list_, rules_->lines(), rules_->selection());
}

void ProjectAddressListWindow::add()
{
    const RuleOutcome outcome = rules_->add();
    // On refusal the typed entry stays in place. Marks left on the subclass's own fields by an
    // earlier refusal are cleared before this refusal is shown.
    if (outcome.refused) {
        unmarkOwnFields();
        AddressListControls::refuse(this, outcome, address_);
        return;
    }
    // After a successful add, the entry is redrawn from the rules and then the list.
    showEntry();
    showList();
}

void ProjectAddressListWindow::remove()
{
    // The list is redrawn only when the rules report that the removal changed something; the entry
    // is left as it is.
    if (rules_->remove().changed)
        showList();
}
