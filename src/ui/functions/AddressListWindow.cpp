#include "ui/functions/AddressListWindow.h"

#include "core/ProjectState.h"
#include "functions/AddressListController.h"
#include "functions/AddressListWindowNames.h"
#include "i18n/Translation.h"
#include "ui/common/GroupAddressField.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/UserText.h"
#include "ui/functions/AddressListControls.h"

#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr AddressListNames kControlNames{
    nullptr,                              AddressListWindowNames::kAddressCombo,
    AddressListWindowNames::kAddressEdit, AddressListWindowNames::kAddButton,
    AddressListWindowNames::kList,        AddressListWindowNames::kRemoveButton};

}  // namespace

AddressListWindow::AddressListWindow(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state), controller_(std::make_unique<AddressListController>(state, 0))
{
    setObjectName(QLatin1String(AddressListWindowNames::kWindow));
    markUserText(this);  // the title is the object's label
    setModal(true);

    AddressListControls controls =
        AddressListControls::build(this, QStringLiteral("Dirección Grupo"), kControlNames, 180);
    field_ = controls.field;
    field_->refillNamesFrom(state_);
    addButton_ = controls.add;
    removeButton_ = controls.remove;
    list_ = controls.list;
    setTabOrder(addButton_, removeButton_);  // the focus goes from the add button to the remove button

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(8);
    outer->addLayout(controls.entryRow);
    outer->addLayout(controls.listRow, 1);

    connect(addButton_, &QToolButton::clicked, this, guarded(this, [this] { addAddress(); }));
    connect(removeButton_, &QToolButton::clicked, this, guarded(this, [this] { removeSelected(); }));
    connect(field_->edit(), &QLineEdit::returnPressed, this, guarded(this, [this] { addAddress(); }));
}

AddressListWindow::~AddressListWindow() = default;

void AddressListWindow::prepare(int listNumber)
{
    controller_ = std::make_unique<AddressListController>(state_, listNumber);
    const int selected = state_.selectedObject;
    setWindowTitle(selected >= 0 && std::size_t(selected) < state_.objects.size()
                       ? state_.objects[std::size_t(selected)]->objectLabel
                       : QString());
    field_->setAddress(0);
    field_->setRefused(false);
    refreshAddressList();
}

int AddressListWindow::editAddressList(int listNumber)
{
    prepare(listNumber);
    return exec();
}

int AddressListWindow::listNumber() const
{
    return controller_->listNumber();
}

void AddressListWindow::refreshAddressList()
{
    AddressListControls::showLines(list_, controller_->lines(), -1);
    const bool editable = controller_->hasList();
    addButton_->setEnabled(editable);
    removeButton_->setEnabled(editable);
}

void AddressListWindow::addAddress()
{
    const RuleOutcome outcome = controller_->add(field_->edit()->text(), field_->defaultCaption());
    if (outcome.refused) {
        AddressListControls::refuse(this, outcome, field_);
        return;
    }
    field_->setRefused(false);
    refreshAddressList();
}

void AddressListWindow::removeSelected()
{
    if (controller_->remove(list_->currentRow()).changed)
        refreshAddressList();
}
