#include "ui/functions/AddressListControls.h"

#include "core/RuleOutcome.h"
#include "i18n/Translation.h"
#include "ui/common/GroupAddressField.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RuleOutcomeDisplay.h"
#include "ui/functions/SignIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* signButton(QWidget* window, const char* name, bool plus, const char* hint)
{
    auto* button = new QToolButton(window);
    button->setObjectName(QLatin1String(name));
    button->setIcon(signIcon(window, plus));
    button->setToolTip(translate(QString::fromUtf8(hint)));
    button->setAutoRaise(false);
    return button;
}

}  // namespace

AddressListControls AddressListControls::build(QWidget* window, const QString& captionKey,
                                               const AddressListNames& names, int listHeight)
{
    AddressListControls c;
    c.field = new GroupAddressField(QLatin1String(names.addressCombo), QLatin1String(names.addressEdit), window);
    c.field->setDefaultCaption(captionKey);
    c.field->setMinimumWidth(300);
    if (names.label) {
        c.label = new QLabel(translate(captionKey), window);
        c.label->setObjectName(QLatin1String(names.label));
        c.label->setBuddy(c.field->edit());
    }
    c.add = signButton(window, names.addButton, true, "Añadir");

    c.entryRow = new QHBoxLayout;
    c.entryRow->setSpacing(8);
    c.entryRow->addWidget(c.field, 1);
    c.entryRow->addWidget(c.add);

    c.list = new QListWidget(window);
    c.list->setObjectName(QLatin1String(names.list));
    c.list->setMinimumHeight(listHeight);
    c.remove = signButton(window, names.removeButton, false, "Eliminar");
    c.listRow = new QHBoxLayout;
    c.listRow->setSpacing(8);
    c.listRow->addWidget(c.list, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(c.remove);
    side->addStretch(1);
    c.listRow->addLayout(side);
    return c;
}

void AddressListControls::showLines(QListWidget* list, const QStringList& lines, int selection)
{
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(lines);
    list->setCurrentRow(selection);
    if (selection < 0)
        list->clearSelection();
}

void AddressListControls::refuse(QWidget* window, const RuleOutcome& outcome, GroupAddressField* field)
{
    // The mark of an earlier refusal goes; the outcome marks the control it blames now.
    field->setRefused(false);
    showRuleOutcome(window, outcome);
}
