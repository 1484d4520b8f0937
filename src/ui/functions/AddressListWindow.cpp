#include "ui/functions/AddressListWindow.h"

#include "core/ProjectState.h"
#include "functions/AddressListController.h"
#include "functions/AddressListWindowNames.h"
#include "i18n/Translation.h"
#include "ui/common/GroupAddressField.h"
#include "ui/common/GuardedHandler.h"
#include "ui/functions/AddressListControls.h"
#include "ui/functions/SignIcon.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* signButton(QWidget* window, const char* name, bool plus, const char* hint)
{
    auto* button = new QToolButton(window);
    button->setObjectName(QLatin1String(name));
    button->setIcon(signIcon(window, plus));
    button->setToolTip(translate(QString::fromUtf8(hint)));
    return button;
}

}  // namespace

AddressListWindow::AddressListWindow(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state), controller_(std::make_unique<AddressListController>(state, 0))
{
    setObjectName(QLatin1String(AddressListWindowNames::kWindow));
    setModal(true);

    field_ = new GroupAddressField(QLatin1String(AddressListWindowNames::kAddressCombo),
                                   QLatin1String(AddressListWindowNames::kAddressEdit), this);
    field_->setDefaultCaption(QStringLiteral("Dirección Grupo"));
    field_->refillNamesFrom(state_);
    field_->setMinimumWidth(300);
    addButton_ = signButton(this, AddressListWindowNames::kAddButton, true, "Añadir");
    removeButton_ = signButton(this, AddressListWindowNames::kRemoveButton, false, "Eliminar");
    list_ = new QListWidget(this);
    list_->setObjectName(QLatin1String(AddressListWindowNames::kList));
    list_->setMinimumHeight(180);

    auto* entry = new QHBoxLayout;
    entry->setSpacing(8);
    entry->addWidget(field_, 1);
    entry->addWidget(addButton_);
    auto* lines = new QHBoxLayout;
    lines->setSpacing(8);
    lines->addWidget(list_, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(removeButton_);
    side->addStretch(1);
    lines->addLayout(side);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(8);
    outer->addLayout(entry);
    outer->addLayout(lines, 1);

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
        AddressListControls::refuse(this, outcome, nullptr, field_);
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
