#include "ui/functions/ListWindow.h"

#include "core/ProjectState.h"
#include "functions/AddressListController.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/functions/AddressListControls.h"
#include "ui/functions/SignIcon.h"
#include "ui/objectconfig/GroupAddressField.h"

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

TFormList::TFormList(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state), controller_(std::make_unique<AddressListController>(state, 0))
{
    setObjectName(QStringLiteral("ListWindow"));
    setModal(true);

    field_ = new GroupAddressField(QStringLiteral("cb_address"), QStringLiteral("edit_address"), this);
    field_->setDefaultCaption(QStringLiteral("Dirección Grupo"));
    field_->refillNamesFrom(state_);
    field_->setMinimumWidth(300);
    add = signButton(this, "add", true, "Añadir");
    remove = signButton(this, "remove", false, "Eliminar");
    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("list"));
    list->setMinimumHeight(180);

    auto* entry = new QHBoxLayout;
    entry->setSpacing(8);
    entry->addWidget(field_, 1);
    entry->addWidget(add);
    auto* lines = new QHBoxLayout;
    lines->setSpacing(8);
    lines->addWidget(list, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(remove);
    side->addStretch(1);
    lines->addLayout(side);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(8);
    outer->addLayout(entry);
    outer->addLayout(lines, 1);

    connect(add, &QToolButton::clicked, this, guarded(this, [this] { addClick(); }));
    connect(remove, &QToolButton::clicked, this, guarded(this, [this] { removeClick(); }));
    connect(field_->edit(), &QLineEdit::returnPressed, this, guarded(this, [this] { addClick(); }));
}

TFormList::~TFormList() = default;

void TFormList::prepare(int listNumber)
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

int TFormList::editAddressList(int listNumber)
{
    prepare(listNumber);
    return exec();
}

int TFormList::listNumber() const
{
    return controller_->listNumber();
}

void TFormList::refreshAddressList()
{
    AddressListControls::showLines(list, controller_->lines(), -1);
    const bool editable = controller_->hasList();
    add->setEnabled(editable);
    remove->setEnabled(editable);
}

void TFormList::addClick()
{
    const RuleOutcome outcome = controller_->add(field_->edit()->text(), field_->defaultCaption());
    if (outcome.refused) {
        AddressListControls::refuse(this, outcome, nullptr, field_);
        return;
    }
    field_->setRefused(false);
    refreshAddressList();
}

void TFormList::removeClick()
{
    if (controller_->remove(list->currentRow()).changed)
        refreshAddressList();
}
